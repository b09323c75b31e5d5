/*
 * Plays a round-win mark as one of two nine-frame runs over a socket that stays on all 19 frames:
 * gold on 2 to 10, blue on 11 to 19.
 */
#include "ui/movies/WinMarkMC.h"

#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

WinMarkMC::WinMarkMC() : MovieClip(1 + 2 * SPAN) {
    place(1, 1 + 2 * SPAN, "socket", [] { return HudArt::rect(-6, -6, 12, 12, 0x000000, 0.6, HudArt::EDGE); });
    label(2, "in_velth");
    label(2 + SPAN, "in_ombrin");
    place(2, 1 + SPAN, "mark", [] { return HudArt::rect(-5, -5, 10, 10, HudArt::ACCENT); });
    // Both marks can share a name because their frame ranges never meet.
    place(2 + SPAN, 1 + 2 * SPAN, "mark", [] { return HudArt::rect(-5, -5, 10, 10, HudArt::QI); });
    frame(1, [this] { stop(); });
    for (int start : {2, 2 + SPAN}) {
        for (int f = start; f < start + SPAN; ++f) {
            frame(f, [this, f, start] {
                if (auto mark = getChildByName("mark"))
                    mark->scaleX = mark->scaleY = 2 - double(f - start) / (SPAN - 1);
                if (f == start + SPAN - 1) stop();
            });
        }
    }
}

}  // namespace qarn::uimovies
