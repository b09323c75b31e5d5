#pragma once
// "player_pos_p2", the marker over player 2's fighter: a "2P" tag with a pointer, its tip at the
// clip's origin.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class PlayerPosP2MC : public rt::MovieClip {
public:
    RT_CLASS("player_pos_p2")
    PlayerPosP2MC();
};

}  // namespace qarn::uimovies
