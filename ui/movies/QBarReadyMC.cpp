#include "ui/movies/QBarReadyMC.h"

#include <cmath>
#include <numbers>

#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

QBarReadyMC::QBarReadyMC() : MovieClip(TOTAL) {
    place(1, TOTAL, "back", [] { return HudArt::rect(-24, -8, 48, 16, 0x000000, 0.55); });
    place(1, TOTAL, "txt", [] { return HudArt::text(48, 11, HudArt::ACCENT, rt::TextFormat::Align::Center, "READY"); })
        .at(-24, -8);
    frame(1, [this] { alpha = 1; });
    for (int f = 2; f <= TOTAL; ++f)
        frame(f, [this, f] { alpha = 0.65 + 0.35 * std::cos(2 * std::numbers::pi * (f - 1) / TOTAL); });
}

}  // namespace qarn::uimovies
