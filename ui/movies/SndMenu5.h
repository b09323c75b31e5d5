#pragma once
// "snd_menu5", the chime of the title menu opening.
#include "ui/movies/UISound.h"

namespace qarn::uimovies {

class SndMenu5 : public UISound {
public:
    RT_CLASS("snd_menu5")
    SndMenu5() : UISound("snd_menu5") {}
};

}  // namespace qarn::uimovies
