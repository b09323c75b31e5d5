/*
 * Gives the `UISound` base the path of its WAV file.
 */
#include "ui/movies/OverHitSound.h"

namespace qarn::uimovies {

OverHitSound::OverHitSound() : UISound("assets/sounds/ui/snd_over_hit.wav") {}

}  // namespace qarn::uimovies
