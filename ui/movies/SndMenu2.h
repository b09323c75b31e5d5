#pragma once
// "snd_menu2", the confirm sound.
#include "ui/movies/UISound.h"

namespace qarn::uimovies {

class SndMenu2 : public UISound {
public:
    RT_CLASS("snd_menu2")
    SndMenu2() : UISound("snd_menu2") {}
};

}  // namespace qarn::uimovies
