#pragma once
// Where things are in the canyon, in the movie's own coordinates; the art and the root's
// markers read the same values.
#include "StageRoot.h"

namespace canyon {

constexpr double kWidth = 1600;
constexpr double kBottom = 560;  // line_bottom
constexpr double kFloor = 480;   // the sand: the fighters' feet

// The fallen pillar right of the middle, lying across two stumps.
constexpr double kPillarX = 960;
constexpr double kPillarY = 350;
constexpr double kPillarWidth = 210;

inline const kit::StageLayout kLayout{.width = kWidth, .bottom = kBottom, .floor = kFloor, .left = 20,
                                      .right = kWidth - 20, .p1x = 600, .p2x = 1000,
                                      .platforms = {{kPillarX, kPillarY, kPillarWidth}}};

// Desert colours shared by the layers.
constexpr uint32_t kSand = 0xE8B878;
constexpr uint32_t kSandShade = 0xC89458;
constexpr uint32_t kRock = 0xC0683E;
constexpr uint32_t kRockLight = 0xD88A56;
constexpr uint32_t kRockDark = 0x8A4228;
constexpr uint32_t kCactus = 0x4E8A3C;
constexpr uint32_t kCactusDark = 0x35642A;
constexpr uint32_t kBone = 0xF0E6CC;

}  // namespace canyon
