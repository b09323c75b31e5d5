#pragma once
// A wall of the wall crash (`wall1`, `wall2`), made by the character clip when an opponent
// blasted by "k11" or "k10" reaches a side of the stage still hurt: it shakes the screen,
// goes onto the opponent behind every sprite, marks the crash in the owner root's `hwall`
// (999, so one arming makes one wall) until its frame 36 (`wall1`) or 37 (`wall2`), and
// knocks the opponent down off the wall: "k12atm" against the fighter's facing, "k120atm"
// along it.
#include "WallClip.h"

namespace intangibleFighter {

enum class WallSide { Back, Front };

class CrashWall : public kit::WallClip {
public:
    RT_CLASS("intangibleFighter::CrashWall")
    CrashWall() : CrashWall(WallSide::Back) {}
    explicit CrashWall(WallSide side);

private:
    kit::Step crashMark(int value) const;
};

// One side as a symbol class of its own (`wall1`, `wall2`).
template <WallSide S>
struct CrashWallOf : CrashWall {
    CrashWallOf() : CrashWall(S) {}
};

}  // namespace intangibleFighter
