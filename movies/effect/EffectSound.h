#pragma once
// A sound decoded from the effect sound file of a name ("assets/sounds/effect/<name>.wav").
// It needs nothing of the movie, so the library's sound classes keep working after the
// library's handle was unloaded.
#include <string_view>

#include "rt/Sound.h"

namespace fx {

class EffectSound : public rt::Sound {
public:
    // A file that cannot be read or decoded is logged and gives a silent sound.
    explicit EffectSound(std::string_view name);
};

}  // namespace fx
