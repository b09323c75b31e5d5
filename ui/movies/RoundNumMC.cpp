/*
 * Keeps one hidden rest frame ahead of five runs of SPAN frames; playing from a round's label
 * shows the clip, writes that number and scales it down until the run's last frame stops.
 */
#include "ui/movies/RoundNumMC.h"

#include <string>

#include "rt/TextField.h"
#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

RoundNumMC::RoundNumMC() : MovieClip(1 + 5 * SPAN) {
    place(1, 1 + 5 * SPAN, "num", [] { return HudArt::text(120, 64, HudArt::ACCENT); }).at(-60, -48);
    frame(1, [this] {
        stop();
        visible = false;
    });
    for (int r = 1; r <= 5; ++r) {
        // Round 3 covers frames 18 to 25.
        const int start = 2 + (r - 1) * SPAN;
        label(start, "r" + std::to_string(r));
        for (int f = start; f < start + SPAN; ++f) {
            frame(f, [this, r, step = f - start] {
                visible = true;
                if (auto num = child<rt::TextField>("num")) num->setText(std::to_string(r));
                // Runs from 1.8 at step 0 to 1.0 at step 7.
                scaleX = scaleY = 1.8 - 0.8 * step / (SPAN - 1);
                if (step == SPAN - 1) stop();
            });
        }
    }
}

}  // namespace qarn::uimovies
