#pragma once
// A wall of a wall crash that a character clip makes at the opponent when a launched
// opponent reaches a side of the stage still hurt (the intangible and the phasing
// fighters' `wall1`, `wall2`, `wall3`): frame 1 shakes the screen (3, 1) through the owner,
// goes onto the opponent behind every sprite, holds the owner root's `hwall` at 999 (one
// arming makes one wall) and shakes again (5, 2); frame `clearsOn` sets `hwall` back to 0.
// Its hit box `hitBox` knocks the opponent off the wall, once: it stands on frames 2 to 5
// (over the engine's 4-tick hit gap it would strike the opponent still on the wall again).
//
//   struct Wall1 : kit::CrashWallClip {
//       RT_CLASS("movie::Wall1")
//       Wall1() : CrashWallClip({.hitBox = "k12atm", .clearsOn = 36, .color = 0xB9A7E8}) {}
//   };
#include <cstdint>
#include <string>

#include "WallClip.h"

namespace kit {

struct CrashWall {
    std::string hitBox;
    int clearsOn = 36;
    uint32_t color = 0xE8E0D0;
};

class CrashWallClip : public WallClip {
public:
    explicit CrashWallClip(const CrashWall& wall);

private:
    Step crashMark(int value) const;
};

}  // namespace kit
