/*
 * Maps a side to the hit box and clearing frame of its wall.
 */
#include "CrashWall.h"

namespace intangibleFighter {

CrashWall::CrashWall(WallSide side)
    : CrashWallClip({.hitBox = side == WallSide::Back ? "k12atm" : "k120atm", .clearsOn = side == WallSide::Back ? 36 : 37,
                     .color = 0xB9A7E8}) {}

}  // namespace intangibleFighter
