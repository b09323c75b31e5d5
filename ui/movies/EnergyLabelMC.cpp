/*
 * Shows the same "ENERGY" text in one of two colours, one per stopped frame. The box is 40 wide,
 * so x -20 centres it on the origin.
 */
#include "ui/movies/EnergyLabelMC.h"

#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

EnergyLabelMC::EnergyLabelMC() : MovieClip(2) {
    place(1, 1, "txt", [] {
        return HudArt::text(40, 9, HudArt::TEXT, rt::TextFormat::Align::Left, "ENERGY");
    }).at(-20, 0);
    place(2, 2, "txt", [] {
        return HudArt::text(40, 9, HudArt::ACCENT, rt::TextFormat::Align::Left, "ENERGY");
    }).at(-20, 0);
    frame(1, [this] { stop(); });
    frame(2, [this] { stop(); });
}

}  // namespace qarn::uimovies
