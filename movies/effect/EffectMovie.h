#pragma once
// The effect library: every effect symbol and effect sound class that the effect table
// names, and the super-move portrait panel. Loaded once at start-up; its class space is
// kept and its handle unloaded, and its classes go on building instances after that.
#include "rt/Movie.h"

namespace fx {

struct EffectMovie : rt::Movie {
    RT_CLASS("fx::EffectMovie")
    EffectMovie();
};

}  // namespace fx
