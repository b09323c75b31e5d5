#include "ui/movies/KOSuperSound.h"

namespace qarn::uimovies {

KOSuperSound::KOSuperSound() : UISound("snd_ko_bs") {}

}  // namespace qarn::uimovies
