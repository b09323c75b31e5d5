#pragma once
// The test fighter marked as both opponents the ink fighter greets: its character clip
// `mc` carries the markers `IS_Vorudan` and `IS_ORLENE_ALTER` (true), set on each stage
// frame on the clip the root shows.
#include "TestFighterRoot.h"
#include "rt/Listener.h"
#include "rt/Movie.h"

namespace markedfighter {

struct MarkedFighterRoot : testfighter::TestFighterRoot {
    RT_CLASS("test.marked::MarkedFighterRoot")
    MarkedFighterRoot();

private:
    rt::Listener mark;
};

struct MarkedFighterMovie : rt::Movie {
    MarkedFighterMovie();
};

}  // namespace markedfighter
