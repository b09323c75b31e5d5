#pragma once
// "snd_ghost_jump", the whoosh of the ghost step's screen.
#include "ui/movies/UISound.h"

namespace qarn::uimovies {

class GhostJumpSound : public UISound {
public:
    RT_CLASS("snd_ghost_jump")
    GhostJumpSound() : UISound("snd_ghost_jump") {}
};

}  // namespace qarn::uimovies
