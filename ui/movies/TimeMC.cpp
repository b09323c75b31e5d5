#include "ui/movies/TimeMC.h"

#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

TimeMC::TimeMC() : MovieClip(1) {
    place(1, 1, "plate", [] { return HudArt::rect(-32, -20, 64, 48, HudArt::PANEL, 0.9, HudArt::ACCENT); });
    place(1, 1, "wuxian", [] { return HudArt::text(64, 30, HudArt::ACCENT, rt::TextFormat::Align::Center, "∞"); })
        .at(-32, -19);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
