#include "SpiralRushSingleRoot.h"

#include "RootMovie.h"

namespace spiralRushSingle {

SpiralRushSingleRoot::SpiralRushSingleRoot()
    : SpiralRushRoot(false, {.skin = 0xC89070, .hair = 0x202020, .main = 0x303848, .second = 0x601818, .trim = 0xF06030,
                             .weapon = 0x8890A0, .glow = 0xFF7040}) {}

}  // namespace spiralRushSingle

RT_MOVIE(kit::RootMovie<spiralRushSingle::SpiralRushSingleRoot>)
