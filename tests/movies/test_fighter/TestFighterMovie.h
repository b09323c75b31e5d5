#pragma once
// The test fighter: a root with the three fighter hooks and two forms (frame 2, and frame
// 3 reached by transforming), a character clip with every label of the contract, its
// range boxes, an attack clip and a bullet clip.
#include "rt/Movie.h"

namespace testfighter {

struct TestFighterMovie : rt::Movie {
    RT_CLASS("test.fighter::TestFighterMovie")
    TestFighterMovie();
};

}  // namespace testfighter
