/*
 * Reuses the whole timeline of SpiralRushRoot with a different figure. Passing false drops the
 * second spin's blast and hit box, so only the "atm1" boxes can strike. The glow given here also
 * colours the rush's wind, and the spear keeps the length of 80, so the shared poses and boxes
 * still suit it.
 */
#include "SpiralRushSingleRoot.h"

#include "RootMovie.h"

namespace spiralRushSingle {

SpiralRushSingleRoot::SpiralRushSingleRoot()
    : SpiralRushRoot(false, {{.body = {.height = 126, .bulk = 1.2, .shoulders = 1.2}, .face = {.brows = kit::Face::Brows::Slanted, .beard = kit::Face::Beard::Short},
                              .hair = kit::Build::Hair::Mohawk,
                              .costume = {.lower = kit::Costume::Lower::Hakama, .sleeves = kit::Costume::Sleeves::Bare,
                                          .armour = kit::Costume::Armour::Plate, .belt = kit::Costume::Belt::Sash,
                                          .collar = kit::Costume::Collar::Fur, .cape = 0.35},
                              .weapon = kit::Build::Weapon::Spear, .weaponLength = 80},
                             {.skin = 0xC89070, .hair = 0x202020, .main = 0x303848, .second = 0x601818, .trim = 0xF06030,
                              .weapon = 0x8890A0, .glow = 0xFF7040, .metal = 0x5A5048}}) {}

}  // namespace spiralRushSingle

RT_MOVIE(kit::RootMovie<spiralRushSingle::SpiralRushSingleRoot>)
