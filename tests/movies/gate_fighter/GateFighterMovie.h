#pragma once
// The test fighter with the gate fighter's identity: its root carries the constant
// `IS_GATE_FIGHTER`, on which the partner-choice assist writes `pairA` and `pairB` there.
#include "TestFighterRoot.h"
#include "rt/Movie.h"

namespace gatefighter {

struct GateFighterRoot : testfighter::TestFighterRoot {
    RT_CLASS("test.gate::GateFighterRoot")
    GateFighterRoot();
};

struct GateFighterMovie : rt::Movie {
    GateFighterMovie();
};

}  // namespace gatefighter
