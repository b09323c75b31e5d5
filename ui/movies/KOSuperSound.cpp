/*
 * Hands UISound the wave file for the super knock-out call.
 */
#include "ui/movies/KOSuperSound.h"

namespace qarn::uimovies {

KOSuperSound::KOSuperSound() : UISound("assets/sounds/ui/snd_ko_bs.wav") {}

}  // namespace qarn::uimovies
