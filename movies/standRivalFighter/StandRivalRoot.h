#pragma once
// The rival stand fighter's root: the three hooks, frame 1 (a stop; the movie's own
// opponent logic switched off, `CWAI`) and its one form on frame 2, which registers the 33
// attacks and the statistics, puts the stand's fields back (the ring `vary` shown as the
// stand stood before) and hands the character clip `mc` to the engine. It carries the
// short wrappers the clips call by name (`Attack`, `Zhao2`, `Move`, `AddAttacker`,
// `getAttribute`, `BlackCurtain`, ...) and the fighter-wide fields through which the
// character clip, the stand, the knives and the stage markers talk: `SP`, `SPstate`,
// `SPX`, `SPY`, `removeSP`, `walk`, `forHit`, `shakeX`, `shakeY`, `timeHalted`,
// `leftLine`, `rightLine`, `left_line`, `right_line`.
#include "ControllerWrappers.h"
#include "FighterRoot.h"
#include "FlagField.h"
#include "StandLink.h"
#include "StandRootFields.h"

namespace standRivalFighter {

class StandRivalRoot : public kit::FighterRoot {
public:
    RT_CLASS("standRivalFighter::StandRivalRoot")
    StandRivalRoot();

private:
    void ownLogicMove();
    void ownLogicIdle();

    // While the movie's own opponent logic is on, `Move` also starts its walk after the
    // stand's rush and `Idle` in the air ends the air moves of the jump.
    kit::ControllerWrappers wrappers{*this, machine, fighter, effect,
                                     {.beforeMove = [this] { ownLogicMove(); }, .beforeIdle = [this] { ownLogicIdle(); }}};
    const kit::EngineRef me{[this] { return shared_from_this(); }, "the root"};
    kit::StandLink stand{me, machine};
    kit::FlagField cwai{*this, "CWAI"};
    kit::StandRootFields fields{*this};
};

}  // namespace standRivalFighter
