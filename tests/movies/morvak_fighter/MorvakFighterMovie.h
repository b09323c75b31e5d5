#pragma once
// The test fighter whose character clip carries a true `MORVAK`, the marker the shield
// fighter's neutral reset looks for on its opponent's clip. The root raises it on the
// clip it holds as `mc`, on every stage frame (a new form's clip carries it too).
#include "TestFighterRoot.h"
#include "rt/Listener.h"
#include "rt/Movie.h"

namespace morvakfighter {

struct MorvakFighterRoot : testfighter::TestFighterRoot {
    RT_CLASS("test.morvak::MorvakFighterRoot")
    MorvakFighterRoot();

private:
    rt::Listener mark;
};

struct MorvakFighterMovie : rt::Movie {
    MorvakFighterMovie();
};

}  // namespace morvakfighter
