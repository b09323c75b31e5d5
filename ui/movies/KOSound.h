#pragma once
// "snd_ko", the knock-out's call.
#include "ui/movies/UISound.h"

namespace qarn::uimovies {

class KOSound : public UISound {
public:
    RT_CLASS("snd_ko")
    KOSound();
};

}  // namespace qarn::uimovies
