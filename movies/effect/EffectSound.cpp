/*
 * Maps a bare sound name to its .wav path for FileSound.
 */
#include "EffectSound.h"

#include <string>

namespace fx {

EffectSound::EffectSound(std::string_view name) : FileSound("assets/sounds/effect/" + std::string(name) + ".wav") {}

}  // namespace fx
