#pragma once
// The summoned clone's root (the first form's child "dovrenik"): a fighter root of its own
// with the three hooks, made a fighter by the summon. Its set-up frame 2, reached only with
// a fighter controller, registers the clone's five attacks, sets its own hit counter `hp`
// to 100, gives the sprite speed 11, jump 15, weight 4, 1,000,000 HP and hand defence, and
// hands over the clone's character clip (the movie's "cloneMc"). The summon writes the
// clone's sprite into `main`.
#include "FighterRoot.h"

namespace cloneSummonFighter {

class CloneRoot : public kit::FighterRoot {
public:
    RT_CLASS("cloneSummonFighter::CloneRoot")
    CloneRoot();

    static constexpr double COUNTER = 100;
};

}  // namespace cloneSummonFighter
