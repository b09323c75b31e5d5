#pragma once
// A fighter's strike boxes, the hit boxes of its move art: each on a joint of the pose, at
// the fighter's own default size (a size given at the call wins). The vocabulary of its
// Moves file, so that no fighter writes its fists and feet again:
//
//   const kit::StrikeSet S{{.hand = {56, 44}, .knee = {56, 56}}};
//   {.poses = ..., .strikes = {S.fist("k1atm", 3, 5), S.foot("k2atm", 6, 9, 80, 60), S.knee("tk", 2, 4)}}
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
    };

    constexpr explicit StrikeSet(Sizes sizes) : sizes_(sizes) {}

    // A punch or palm on the front hand; a back fist; a kick on the front foot; a knee; a
    // blow of the weapon's tip. A width or height of 0 is the set's own.
    Strike fist(const char* id, int from, int to, double w = 0, double h = 0) const;
    Strike backFist(const char* id, int from, int to, double w = 0, double h = 0) const;
    Strike foot(const char* id, int from, int to, double w = 0, double h = 0) const;
    Strike knee(const char* id, int from, int to, double w = 0, double h = 0) const;
    Strike tip(const char* id, int from, int to, double w = 0, double h = 0) const;
    // A blade's or spear's edge: on the weapon's tip, a quarter of its width back along it.
    Strike blade(const char* id, int from, int to, double w = 0, double h = 0) const;
    // Both hands at once: a wide box a quarter of its width ahead of the hand (a push, a grab).
    Strike palms(const char* id, int from, int to, double w = 0, double h = 0) const;
    // A blow around the whole figure (a quake, a crushing hold): from the hip, 40 ahead.
    Strike around(const char* id, int from, int to, double w = 0, double h = 0) const;

private:
    static Strike on(Figure::Joint joint, const char* id, int from, int to, BoxSize size, double w, double h);

    Sizes sizes_;
};

}  // namespace kit
