#pragma once
// What the warcaller's two character clips share: the timeline up to frame 287 (standing,
// the walk, the engine's labels, the dash, the air moves, the six-blow chain, the counter
// stance and its strike), the computer's range boxes, the attack clips both forms call
// (the air strike `ku`, the dragon `龙`, the brute `霍坦`, the fang `尖牙`), the launch of
// an attack clip at the fighter's own x and its own height with no gravity, and the steps
// the form tables name: the turn to face right, the walking slots. Both clips carry the identity marker
// `WARCALLER_MARK` (true, also by name), which no script reads.
//
// The two forms differ before frame 288 only in the dash's trail, the counter stance's
// exits and the counter strike's boxes (a `Differences`).
#include <array>
#include <cstdint>
#include <vector>

#include "CharacterClip.h"
#include "Child.h"
#include "Launch.h"
#include "MoveSketch.h"

namespace secondFormFighter {

class WarcallerClip : public kit::CharacterClip {
public:
    struct Differences {
        std::array<int, 3> trail;          // the dash's after-image colour offsets
        bool counterOpensSuper;            // the counter stance may also be left into "必杀2"
        std::vector<kit::Strike> counter;  // the counter strike's boxes
    };
    WarcallerClip(int totalFrames, const kit::SketchLook& look, uint32_t color, const Differences& d);

    static constexpr bool WARCALLER_MARK = true;

protected:
    // A blow of the greatsword: the whole blade from the hilt to just past the tip, so that
    // it lands from close by to the blade's reach (about 30 to 180 px ahead of the fighter).
    static kit::Strike blade(const char* id, int from, int to, double h = 80);
    // The fighter turned to face right.
    kit::Step faceRight() const;
    // Walking (left and right) opened.
    kit::Step walking() const;

    // An attack clip at the fighter's own x and at its own height in the clip, following
    // nothing, with no gravity.
    static const kit::Launch common;
    // An attack clip 125 px beyond the opponent along the facing, at the opponent's height.
    static const kit::Launch beyondTarget;

    static const kit::Child ku;
    static const kit::Child dragon;  // 龙
    static const kit::Child brute;   // 霍坦
    static const kit::Child fang;    // 尖牙

    const kit::MoveSketch M;
};

}  // namespace secondFormFighter
