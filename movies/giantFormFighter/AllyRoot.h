#pragma once
// The root of one of the giant allies the stationary form calls (the first `old1`, the
// second `old2`, standing in that form's clip): a fighter root of its own with the three
// hooks, made a fighter by the summon. Until a fighter controller has come its frame 2
// does nothing and holds no clip; then it registers the ally's attacks ("zh1" and "zh12"
// for the first, "k1" for the second) and statistics (speed 6, jump 14, weight 6, hand
// guard; the second also 100 HP, the first keeps the engine's 1000) and hands over its
// character clip (AllyClip). The summon writes the ally's sprite into `main`; the ally's
// time bar and its life step keep the time-to-live `hp` here.
#include "FighterRoot.h"

namespace giantFormFighter {

class AllyRoot : public kit::FighterRoot {
public:
    RT_CLASS("giantFormFighter::AllyRoot")
    AllyRoot() : AllyRoot(true) {}
    explicit AllyRoot(bool first);
};

}  // namespace giantFormFighter
