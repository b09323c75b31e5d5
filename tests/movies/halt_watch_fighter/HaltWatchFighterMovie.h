#pragma once
// The test fighter watching its opponent's time stop as the rival stand fighter does: on each
// stage frame it reads the shared flag `timeHalted` on its opponent's root
// (`$fighter_ctrler.target`; a root without the field counts as false) and raises its own
// root field `sawTimeHalted` once the flag reads true.
#include "TestFighterRoot.h"
#include "rt/Listener.h"
#include "rt/Movie.h"

namespace haltwatchfighter {

struct HaltWatchFighterRoot : testfighter::TestFighterRoot {
    RT_CLASS("test.haltwatch::HaltWatchFighterRoot")
    HaltWatchFighterRoot();

private:
    rt::Listener watch;
};

struct HaltWatchFighterMovie : rt::Movie {
    HaltWatchFighterMovie();
};

}  // namespace haltwatchfighter
