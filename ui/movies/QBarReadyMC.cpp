#include "ui/movies/QBarReadyMC.h"

#include <cmath>
#include <numbers>

#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

QBarReadyMC::QBarReadyMC() : MovieClip(TOTAL) {
    // An opaque plate across the bottom of the assist's face, so that the word reads the
    // same over any face; only the word pulses.
    place(1, TOTAL, "back", [] { return HudArt::rect(-24, -8, 48, 16, 0x000000, 1, HudArt::EDGE); });
    place(1, TOTAL, "txt", [] { return HudArt::text(48, 11, HudArt::ACCENT, rt::TextFormat::Align::Center, "READY"); })
        .at(-24, -8);
    const auto pulse = [this](double a) {
        if (auto txt = getChildByName("txt")) txt->alpha = a;
    };
    frame(1, [pulse] { pulse(1); });
    for (int f = 2; f <= TOTAL; ++f)
        frame(f, [pulse, f] { pulse(0.65 + 0.35 * std::cos(2 * std::numbers::pi * (f - 1) / TOTAL)); });
}

}  // namespace qarn::uimovies
