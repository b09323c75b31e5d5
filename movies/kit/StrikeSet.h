#pragma once
// A fighter's strike boxes, the hit boxes of its move art: each on a joint of the pose, at
// the fighter's own default size (a size given at the call wins) and, where its weapon or
// reach asks for it, its own offset. The vocabulary of its Moves file, so that no fighter
// writes its fists and feet again:
//
//   const kit::StrikeSet S{{.hand = {56, 44}, .knee = {56, 56}, .sweep = {150, 110}, .sweepDy = -10}};
//   {.poses = ..., .strikes = {S.fist("k1atm", 3, 5), S.foot("k2atm", 6, 9, 80, 60), S.sweep("k3atm", 5, 12, 140, 150, -30)}}
#include <optional>
#include <string>

#include "CharacterClip.h"

namespace kit {

struct BoxSize {
    double w;
    double h;
};

class StrikeSet {
public:
    struct Sizes {
        BoxSize hand{60, 50};
        BoxSize backHand{70, 60};
        BoxSize foot{60, 50};
        BoxSize knee{56, 56};
        BoxSize tip{90, 70};
        BoxSize blade{90, 60};
        BoxSize palms{110, 120};
        BoxSize around{220, 150};
        BoxSize sweep{150, 110};
        // Where the boxes sit off their joints. A blade's box this far back from the tip
        // along the weapon (none: a quarter of the box's width); a punch's this far ahead
        // of the hand and a kick's of the foot; a blow around the figure this far ahead of
        // the hip, and this far below it; a sweep's box from this far ahead of the hip, and
        // this far below it (a height given at the call wins for both).
        std::optional<double> bladeBack{};
        double handAhead = 0;
        double footAhead = 0;
        double aroundAhead = 40;
        double aroundDy = 0;
        double sweepGap = 0;
        double sweepDy = 0;
    };

    constexpr explicit StrikeSet(Sizes sizes) : sizes_(sizes) {}

    // A punch or palm on the front hand; a back fist; a kick on the front foot; a knee; a
    // blow of the weapon's tip. A width or height of 0 is the set's own.
    Strike fist(std::string id, int from, int to, double w = 0, double h = 0) const;
    Strike backFist(std::string id, int from, int to, double w = 0, double h = 0) const;
    Strike foot(std::string id, int from, int to, double w = 0, double h = 0) const;
    Strike knee(std::string id, int from, int to, double w = 0, double h = 0) const;
    Strike tip(std::string id, int from, int to, double w = 0, double h = 0) const;
    // A blade's or spear's edge: on the weapon's tip, back along it by the set's blade offset.
    Strike blade(std::string id, int from, int to, double w = 0, double h = 0) const;
    // Both hands at once: a wide box a quarter of its width ahead of the hand (a push, a grab).
    Strike palms(std::string id, int from, int to, double w = 0, double h = 0) const;
    // A blow around the whole figure (a quake, a crushing hold, a whirl): on the hip, the
    // set's distance ahead, `dy` below it (none: the set's).
    Strike around(std::string id, int from, int to, double w = 0, double h = 0, std::optional<double> dy = std::nullopt) const;
    // The arc a weapon sweeps in front of the body, where its tip is up, behind or below at
    // the blow's middle (an overhead, a back or a rising cut): the box reaches forward from
    // the set's gap ahead of the hip, `dy` below it (none: the set's).
    Strike sweep(std::string id, int from, int to, double w = 0, double h = 0, std::optional<double> dy = std::nullopt) const;

private:
    static Strike on(Figure::Joint joint, std::string id, int from, int to, BoxSize size, double w, double h);

    Sizes sizes_;
};

}  // namespace kit
