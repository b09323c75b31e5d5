#pragma once
// The colours of the finishers' full-screen scenes: the fighter's own ink, violet, cyan and
// ember, with a pale glare, the grey of rock and the blue of an open sky.
#include <cstdint>

#include "CinematicLook.h"

namespace cinematicFighter::finisherInk {

inline constexpr uint32_t night = CinematicLook::ink;
inline constexpr uint32_t cyan = CinematicLook::cyan;
inline constexpr uint32_t violet = CinematicLook::violet;
inline constexpr uint32_t ember = CinematicLook::ember;
inline constexpr uint32_t pale = 0xE4F6FF;
inline constexpr uint32_t ash = 0x40384A;
inline constexpr uint32_t sky = 0x1C2E58;

}  // namespace cinematicFighter::finisherInk
