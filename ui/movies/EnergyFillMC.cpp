/*
 * Holds the same strip in two colours, one per stopped frame; both share the name "fill", and the
 * position and size never differ.
 */
#include "ui/movies/EnergyFillMC.h"

#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

EnergyFillMC::EnergyFillMC() : MovieClip(2) {
    place(1, 1, "fill", [] { return HudArt::rect(-LENGTH, 0, LENGTH, HEIGHT, 0xF0E040); });
    place(2, 2, "fill", [] { return HudArt::rect(-LENGTH, 0, LENGTH, HEIGHT, HudArt::DAMAGE); });
    frame(1, [this] { stop(); });
    frame(2, [this] { stop(); });
}

}  // namespace qarn::uimovies
