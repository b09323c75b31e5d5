#include "ui/movies/OverHitSound.h"

namespace qarn::uimovies {

OverHitSound::OverHitSound() : UISound("snd_over_hit") {}

}  // namespace qarn::uimovies
