/*
 * Configures a black veil of 12 frames at an alpha of 0.4.
 */
#include "TickVeil.h"

namespace kitpieces {

TickVeil::TickVeil() : TickOverlayClip({.frames = 12, .veil = 0x000000, .veilAlpha = 0.4}) {}

}  // namespace kitpieces
