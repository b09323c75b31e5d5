#pragma once
// What the knife fighter's two character clips share: the figure and move sketch of their
// form, the computer's range boxes, the hot key of the fighter's own side (key code 72 for
// "P1", 107 for "P2", read raw on the stage) that sends the clip to its switch move, the
// root's time-stop flag `timehalted`, the launches of the flourish `sfts` and the time stop
// `shiting`, and the engine's own labels laid over the stretches no script names.
#include <cstdint>
#include <string>

#include "CharacterClip.h"
#include "Child.h"
#include "FightScreenCalls.h"
#include "Launch.h"
#include "MoveSketch.h"
#include "OwnKeys.h"
#include "StageHotKey.h"

namespace knifeStopFighter {

class KnifeClip : public kit::CharacterClip {
public:
    static constexpr unsigned KEY_P1 = 72;
    static constexpr unsigned KEY_P2 = 107;

    // `switchLabel`: the move the hot key plays.
    KnifeClip(int totalFrames, const kit::SketchLook& look, uint32_t color, const std::string& switchLabel);

protected:
    // Frame 1: the hot key's handler on the stage, once the clip stands on the fight screen.
    kit::Step addHotKey();
    // The root's flag `timehalted` reads true (unset before the first stop: false).
    kit::Test timeHalted() const;
    kit::Step flourish() const;
    kit::Step timeStop() const;
    // The opponent is in a stagger (state 21): 50 HP back.
    kit::Step lifeSteal() const;
    // Each label as long as the engine shows it: the guard (it plays 3 frames on from its
    // first) and the held jump labels from `from`, then the get-up "击飞_起" playing to `to`,
    // where it returns to neutral.
    void guardJumpAndGetUp(int from, int to);
    // The stagger "被打" (the engine plays 7 frames on from its first), the held knock-down
    // labels (the fall "击飞_落" plays 2 on) from `from`, then the quick rise "起身" playing
    // to `to`, where it returns to neutral.
    void hurtAndRise(int from, int to);

    const kit::MoveSketch M;
    const kit::FightScreenCalls view{*this, fighter};
    // At the fighter's own place, off the opponent, without gravity.
    static const kit::Launch here;
    static const kit::Launch still;

private:
    const kit::OwnKeys keys_;
    kit::StageHotKey hotKey_;
};

}  // namespace knifeStopFighter
