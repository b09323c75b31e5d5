#pragma once
// "snd_gameover", the jingle of the game-over screen.
#include "ui/movies/UISound.h"

namespace qarn::uimovies {

class SndGameover : public UISound {
public:
    RT_CLASS("snd_gameover")
    SndGameover() : UISound("snd_gameover") {}
};

}  // namespace qarn::uimovies
