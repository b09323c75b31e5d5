#pragma once
// The effect library's root: the library shows nothing itself, it only holds classes.
#include "rt/MovieClip.h"

namespace fx {

struct EffectLibraryRoot : rt::MovieClip {
    RT_CLASS("fx::EffectLibraryRoot")
};

}  // namespace fx
