#pragma once
// A giant ally's time bar (the child "bar" of its character clip): stepped with the ally's
// animation ticks, its fill `bar` shrinks as the ally's time runs out; frame 301 sets the
// ally root's `hp` to 0 (the ally falls), and frame 303 goes back to 107, so every later
// pass sets it again.
#include "KitClip.h"

namespace giantFormFighter {

class TimeBar : public kit::KitClip {
public:
    RT_CLASS("giantFormFighter::TimeBar")
    TimeBar();

    static constexpr int FRAMES = 303;
    static constexpr double FULL = 100;
};

}  // namespace giantFormFighter
