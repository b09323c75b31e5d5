#pragma once
// A sound decoded from the effect sound file of a name ("assets/sounds/effect/<name>.wav").
#include <string_view>

#include "FileSound.h"

namespace fx {

class EffectSound : public FileSound {
public:
    // A file that cannot be read or decoded is logged and gives a silent sound.
    explicit EffectSound(std::string_view name);
};

}  // namespace fx
