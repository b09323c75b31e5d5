/*
 * Draws the gauge's slot one unit larger than its bar on each side, so the edge stays visible when
 * full.
 */
#include "ui/movies/QBarFzqiMC.h"

#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

QBarFzqiMC::QBarFzqiMC() : MovieClip(1) {
    place(1, 1, "slot", [] { return HudArt::rect(-1, -1, WIDTH + 2, HEIGHT + 2, 0x000000, 0.6, HudArt::EDGE); });
    place(1, 1, "barmc", [] { return HudArt::rect(0, 0, WIDTH, HEIGHT, HudArt::ACCENT); });
}

}  // namespace qarn::uimovies
