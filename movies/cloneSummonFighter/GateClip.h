#pragma once
// The third special's falling gates ("dyg1" to "dyg5", launched with gravity): frame 1
// sets them falling at 20 px a frame with the landing label "floor", frames "loop" (3) to
// 5 repeat while they fall, and the landing plays on from "floor" (6). The four scripts:
//
// - the striking gate: its box "zh3atm" strikes as it comes down and lands;
// - the leading gate: in front of every sprite, a shake on landing, and the third special
//   kept closed from frame 1 to 210 (opened again then when the owner stands);
// - the holding gate: strikes like the striking gate; when the landing finds the opponent
//   hurt by "zh3" it holds the opponent at its child "mc" and raises the owner root's
//   `stoned`, which frame 69 lowers again;
// - the rear gate: behind every sprite.
#include "ClipCarry.h"
#include "CoolDownClip.h"

namespace cloneSummonFighter {

class GateClip : public kit::CoolDownClip {
public:
    enum class Kind { Striking, Leading, Holding, Rear };

    RT_CLASS("cloneSummonFighter::GateClip")
    explicit GateClip(Kind kind = Kind::Striking);

    static constexpr int LAND = 6;

private:
    static kit::CoolDown lockOf(Kind kind);
    kit::Step stoned(bool on) const;
    kit::Step toFront();

    kit::ClipCarry hold_{*this};
};

}  // namespace cloneSummonFighter
