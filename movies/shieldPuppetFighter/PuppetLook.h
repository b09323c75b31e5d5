#pragma once
// How the shield-puppet fighter looks: a tall, long-armed earth warden in a sandstone robe
// under jade plate, a crested helm over a dark face veil of stone paint and a long rock
// spear; his ridges, rushes and petrifying light are jade and ochre. The character clip,
// its attack clips, the energy bar and the face pictures draw this one figure and its
// colours.
#include <cstdint>

#include "MoveSketch.h"

namespace shieldPuppetFighter {

struct PuppetLook {
    static kit::SketchLook look();
    static kit::Figure figure() { return look().figure; }
    static constexpr uint32_t jade = 0x3FAF8A;
    static constexpr uint32_t ochre = 0xC8923A;
    static constexpr uint32_t rock = 0x8A7C68;
    // The after-image of the dash and the rush: orange.
    static constexpr int trailR = 255;
    static constexpr int trailG = 102;
    static constexpr int trailB = 0;
};

}  // namespace shieldPuppetFighter
