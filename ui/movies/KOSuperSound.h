#pragma once
// "snd_ko_bs", the knock-out call after a super move.
#include "ui/movies/UISound.h"

namespace qarn::uimovies {

class KOSuperSound : public UISound {
public:
    RT_CLASS("snd_ko_bs")
    KOSuperSound();
};

}  // namespace qarn::uimovies
