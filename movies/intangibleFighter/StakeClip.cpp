/*
 * Adds bark and leaf marks to the kit's wood stake. The bolt, running from up and left to down and
 * right, and the petals last until frame 31; a wider crack follows at 32 and smoke closes from 38.
 */
#include "StakeClip.h"

#include "IntangibleInk.h"
#include "IntangibleLook.h"

namespace intangibleFighter {

using kit::Mark;

StakeClip::StakeClip() {
    art.mark({.kind = Mark::Kind::Bolt, .from = 2, .to = 31, .x = -50, .y = -50, .size = 16, .color = Ink::bark, .toX = 20, .toY = 20});
    art.mark({.kind = Mark::Kind::Petals, .from = 2, .to = 31, .x = -30, .y = -30, .size = 40, .color = IntangibleLook::woodColor});
    art.underMark({.kind = Mark::Kind::Crack, .from = 6, .to = 24, .x = 0, .y = 0, .size = 80, .color = Ink::bark});
    art.underMark({.kind = Mark::Kind::Crack, .from = 32, .to = 35, .x = 0, .y = 0, .size = 110, .color = Ink::bark});
    art.mark({.kind = Mark::Kind::Smoke, .from = 38, .to = 45, .x = 0, .y = -20, .size = 50, .color = IntangibleLook::warpColor});
}

}  // namespace intangibleFighter
