/*
 * Shows a level from 0 to 3 through one text field shared by four frames, each of which stops and
 * writes its own number.
 */
#include "ui/movies/QBarLevelMC.h"

#include <string>

#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

QBarLevelMC::QBarLevelMC() : MovieClip(4) {
    place(1, 4, "digit", [] { return HudArt::text(24, 24, HudArt::ACCENT); }).at(-12, -18);
    for (int level = 0; level <= 3; ++level) {
        frame(level + 1, [this, level] {
            stop();
            if (auto digit = child<rt::TextField>("digit")) {
                digit->setText(std::to_string(level));
                // Level 0 is dimmed to half.
                digit->alpha = level == 0 ? 0.5 : 1;
            }
        });
    }
}

}  // namespace qarn::uimovies
