#pragma once
// "player_pos_p1", the marker over player 1's fighter: a "1P" tag with a pointer, its tip at the
// clip's origin.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class PlayerPosP1MC : public rt::MovieClip {
public:
    RT_CLASS("player_pos_p1")
    PlayerPosP1MC();
};

}  // namespace qarn::uimovies
