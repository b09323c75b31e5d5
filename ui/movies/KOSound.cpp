#include "ui/movies/KOSound.h"

namespace qarn::uimovies {

KOSound::KOSound() : UISound("snd_ko") {}

}  // namespace qarn::uimovies
