#pragma once
// "snd_over_hit", the last hit's crack.
#include "ui/movies/UISound.h"

namespace qarn::uimovies {

class OverHitSound : public UISound {
public:
    RT_CLASS("snd_over_hit")
    OverHitSound();
};

}  // namespace qarn::uimovies
