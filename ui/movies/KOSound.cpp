/*
 * Passes the knock-out call's wave file to the UISound base.
 */
#include "ui/movies/KOSound.h"

namespace qarn::uimovies {

KOSound::KOSound() : UISound("assets/sounds/ui/snd_ko.wav") {}

}  // namespace qarn::uimovies
