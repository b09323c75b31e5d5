#pragma once
// The test fighter with the rival stand fighter's identity: its character clip `mc`
// carries the marker `RIVAL_MARK` (true), set on each stage frame on the clip the root
// shows, which the hero stand fighter reads on its opponent.
#include "TestFighterRoot.h"
#include "rt/Listener.h"
#include "rt/Movie.h"

namespace rivalmarkfighter {

struct RivalMarkFighterRoot : testfighter::TestFighterRoot {
    RT_CLASS("test.rivalmark::RivalMarkFighterRoot")
    RivalMarkFighterRoot();

private:
    rt::Listener mark;
};

struct RivalMarkFighterMovie : rt::Movie {
    RivalMarkFighterMovie();
};

}  // namespace rivalmarkfighter
