#pragma once
// The wall-crash symbol `wallne` of the first and second fighters: added as an attack
// clip by their wall-crash watch, its frame 1 puts it on the opponent; a crack of stone
// shows until the engine takes it at its second-to-last frame. It holds no hit box.
#include "AttackClip.h"

namespace trioFighter {

class WallneClip : public kit::AttackClip {
public:
    RT_CLASS("trioFighter::WallneClip")
    WallneClip();
};

}  // namespace trioFighter
