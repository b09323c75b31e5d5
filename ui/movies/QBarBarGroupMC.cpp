/*
 * Lays out a dark back, three bars of equal size and a highlight on one frame; nothing here scales
 * or hides them.
 */
#include "ui/movies/QBarBarGroupMC.h"

#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

QBarBarGroupMC::QBarBarGroupMC() : MovieClip(1) {
    place(1, 1, "back", [] { return HudArt::rect(0, 0, WIDTH, HEIGHT, 0x000000, 0.6, HudArt::EDGE); });
    place(1, 1, "bar1", [] { return HudArt::rect(0, 0, WIDTH, HEIGHT, 0x1F6FC0); });
    place(1, 1, "bar2", [] { return HudArt::rect(0, 0, WIDTH, HEIGHT, HudArt::QI); });
    place(1, 1, "bar3", [] { return HudArt::rect(0, 0, WIDTH, HEIGHT, 0x9FE0FF); });
    // Two units larger on each side than the bars: 60 × 14 around 56 × 10.
    place(1, 1, "bar4", [] { return HudArt::rect(-2, -2, WIDTH + 4, HEIGHT + 4, HudArt::ACCENT, 0.45); });
}

}  // namespace qarn::uimovies
