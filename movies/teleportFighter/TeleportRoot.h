#pragma once
// The teleport fighter's root: the three hooks, frame 1 that stops, and the roster frame 2,
// which writes the six statistics, hands the character clip `mc` to the engine, registers
// the 57 attacks and raises `sealReady`.
//
// Fields other movies and the character clip read on it: the constant `FIGHTER_NAME`; the
// seal finisher's `sealReady` (raised once per loaded fighter, never again between rounds);
// the flags `AI` (set by the range clip once the computer opponent measured this fighter)
// and `qh` (the enhanced air skill is ready; the character clip clears it on its frame 1).
#include <vector>

#include "Attack.h"
#include "FighterRoot.h"

namespace teleportFighter {

struct TeleportRoot : kit::FighterRoot {
    RT_CLASS("teleportFighter::TeleportRoot")
    TeleportRoot();

    static constexpr const char* FIGHTER_NAME = "雾川·青屿-渡雾";
    // The attack table, in registration order.
    static const std::vector<kit::Attack>& attacks();
};

}  // namespace teleportFighter
