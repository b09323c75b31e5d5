#pragma once
// "snd_menu1", the option lists' and menus' move sound.
#include "ui/movies/UISound.h"

namespace qarn::uimovies {

class SndMenu1 : public UISound {
public:
    RT_CLASS("snd_menu1")
    SndMenu1() : UISound("snd_menu1") {}
};

}  // namespace qarn::uimovies
