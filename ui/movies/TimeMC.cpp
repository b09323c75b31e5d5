/*
 * Builds the round clock's frame as a single stopped frame, with the mark placed after the plate.
 */
#include "ui/movies/TimeMC.h"

#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

TimeMC::TimeMC() : MovieClip(1) {
    place(1, 1, "plate", [] { return HudArt::hexagon(76, 50); }).at(0, 4);
    // Starting at -32, half of 64, centres the mark on the clip's origin.
    place(1, 1, "wuxian", [] { return HudArt::text(64, 30, HudArt::ACCENT, rt::TextFormat::Align::Center, "∞"); })
        .at(-32, -19);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
