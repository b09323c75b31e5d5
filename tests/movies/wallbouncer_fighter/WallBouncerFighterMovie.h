#pragma once
// The test fighter with the wall-bounce fighter's identity: its character clip `mc`
// carries the marker `IS_WALLBOUNCER` (true), set on each stage frame on the clip the root
// shows, which fighters that greet a wall fighter read.
#include "TestFighterRoot.h"
#include "rt/Listener.h"
#include "rt/Movie.h"

namespace wallbouncerfighter {

struct WallBouncerFighterRoot : testfighter::TestFighterRoot {
    RT_CLASS("test.wallbouncer::WallBouncerFighterRoot")
    WallBouncerFighterRoot();

private:
    rt::Listener mark;
};

struct WallBouncerFighterMovie : rt::Movie {
    WallBouncerFighterMovie();
};

}  // namespace wallbouncerfighter
