/*
 * Builds the base at the options' length, then lays the whole set on it.
 */
#include "EffectClip.h"

namespace kit {

EffectClip::EffectClip(const Effect& options) : AttackClip(options.frames) { lay(options); }

}  // namespace kit
