#pragma once
// The fixture fighter's root: the wrappers (a count of `Move` calls in `moves` run before
// each), the stand's fields put back by each form, the hero's form on frame 2 and the
// rival's on frame 3.
#include "ControllerWrappers.h"
#include "FighterRoot.h"
#include "NumberField.h"
#include "StandLink.h"

namespace kitStand {

class StandHostRoot : public kit::FighterRoot {
public:
    RT_CLASS("kitStand::StandHostRoot")
    StandHostRoot();

private:
    kit::NumberField moves{*this, "moves", 0};
    kit::ControllerWrappers wrappers{*this, machine, fighter, effect, {.beforeMove = moves.add(1)}};
    const kit::EngineRef me{[this] { return shared_from_this(); }, "the root"};
    kit::StandLink stand{me, machine};
};

}  // namespace kitStand
