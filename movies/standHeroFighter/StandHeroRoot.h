#pragma once
// The stand fighter's root: the three hooks, a stop on frame 1 and its one form on frame
// 2, which registers the 27 attacks and the statistics, puts the stand's fields back and
// hands the character clip `mc` to the engine. It carries the short wrappers the clips
// call by name (`Attack`, `Zhao3`, `Move`, `AddAttacker`, `getAttribute`, ...) and the
// fighter-wide fields through which the character clip, the stand, the time stop, the
// hit sparks and the stage markers talk: `SP`, `SPstate`, `SPX`, `SPY`, `removeSP`,
// `walk`, `forHit`, `shakeX`, `shakeY`, `timeHalted` (read by opponents), `leftLine`,
// `rightLine`, `left_line`, `right_line`.
#include "ControllerWrappers.h"
#include "FighterRoot.h"
#include "StandLink.h"
#include "StandRootFields.h"

namespace standHeroFighter {

class StandHeroRoot : public kit::FighterRoot {
public:
    RT_CLASS("standHeroFighter::StandHeroRoot")
    StandHeroRoot();

private:
    kit::ControllerWrappers wrappers{*this, machine, fighter, effect};
    const kit::EngineRef me{[this] { return shared_from_this(); }, "the root"};
    kit::StandLink stand{me, machine};
    kit::StandRootFields fields{*this};
};

}  // namespace standHeroFighter
