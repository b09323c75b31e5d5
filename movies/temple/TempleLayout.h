#pragma once
// Where things are in the temple court, in the movie's own coordinates; the art and the
// root's markers read the same values.
#include "StageRoot.h"

namespace temple {

constexpr double kWidth = 1600;
constexpr double kBottom = 560;  // line_bottom
constexpr double kFloor = 480;   // the court's paving: the fighters' feet

// The gate in the middle, its balcony the platform.
constexpr double kGateX = 800;   // the gate's middle
constexpr double kBalconyY = 320;
constexpr double kBalconyWidth = 220;

inline const kit::StageLayout kLayout{.width = kWidth, .bottom = kBottom, .floor = kFloor, .left = 20,
                                      .right = kWidth - 20, .p1x = 600, .p2x = 1000,
                                      .platforms = {{kGateX - kBalconyWidth / 2, kBalconyY, kBalconyWidth}}};

// Warm colours shared by the layers.
constexpr uint32_t kPillar = 0xB8322A;
constexpr uint32_t kPillarDark = 0x7E1E1A;
constexpr uint32_t kRoof = 0x2E3A4A;
constexpr uint32_t kRoofLight = 0x46576C;
constexpr uint32_t kGold = 0xE0A83A;
constexpr uint32_t kStone = 0x9A9084;
constexpr uint32_t kStoneDark = 0x6E665C;
constexpr uint32_t kBlossom = 0xF4A8C0;
constexpr uint32_t kBlossomDeep = 0xE0789A;

}  // namespace temple
