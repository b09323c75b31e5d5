#pragma once
// The summoning fighter's movie: its root of two forms, the two forms' character clips,
// the clone's character clip and the movie's small clips, its voices, and the clips the
// character clips place by instance name (the clone's root, the cut-ins, the attack and
// effect clips), which `cloneSummonSymbols` registers with `linked`. A character clip
// places such a child through kit::linkedChild: it is built from the symbol
// "cloneSummonFighter::<name>" of this movie, and is simply absent while no clip is
// registered under that name.
//
// Names the clips place or make: the first form's "dovrenik" (the clone's root, whose
// character clip is "cloneMc", registered here), "cbsvideo2", the attack and effect clips
// it launches ("tz", "tzd", "k1d", "k1tx", "k2d", "zz1"-"zz3", "ct", "dianbu", "qi",
// "k3tx", "k4st", "k4d", "smoke1", "sqm", "dragon", "shu", "dyg1"-"dyg5", "mr", "fs",
// "za", "lhys1", "mr2", "jl", "hzj", "gdwi", "gdi", "bstx"), the hit spark "hitEE", the
// cut-scenes "Aoyi" and "Caidan" and the overlay "Wankai"; the golem form's "keng",
// "keng2", "hc", "hc2", "gold", "shou" and "back"; the clone clip's bar "bar". The wall-push
// clip "wj", the dimming-end clip and the clone's exit marker are this movie's own.
#include <string>

#include "LinkedMovie.h"
#include "rt/DisplayObject.h"

namespace cloneSummonFighter {

class CloneSummonFighterMovie : public kit::LinkedMovie {
public:
    CloneSummonFighterMovie();

    // Registers a symbol under its own class name (a cut-scene made by code).
    template <class T>
    void own() {
        symbol<T>();
    }
};

// Registers the movie's attack, effect, cut-in and clone-root clips (`linked`, `own`).
void cloneSummonSymbols(CloneSummonFighterMovie& movie);

}  // namespace cloneSummonFighter
