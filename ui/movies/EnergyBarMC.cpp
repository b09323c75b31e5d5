/*
 * Stacks a dark slot, the energy fill inside the holder `barmc`, and the label on one stopped
 * frame.
 */
#include "ui/movies/EnergyBarMC.h"

#include "rt/Sprite.h"
#include "ui/movies/EnergyFillMC.h"
#include "ui/movies/EnergyLabelMC.h"
#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

EnergyBarMC::EnergyBarMC() : MovieClip(1) {
    place(1, 1, "slot", [] {
        return HudArt::rect(-1, -1, EnergyFillMC::LENGTH + 2, EnergyFillMC::HEIGHT + 2, 0x000000, 0.7, HudArt::EDGE);
    });
    place(1, 1, "barmc", [] {
        auto barmc = std::make_shared<rt::Sprite>();
        auto bar = std::make_shared<EnergyFillMC>();
        bar->name = "bar";
        // The fill is drawn from -150 to 0, so x 150 lays it over the slot, and a smaller x scale
        // empties it from the left.
        bar->x = EnergyFillMC::LENGTH;
        barmc->addChild(bar);
        bar->init();
        return barmc;
    });
    place<EnergyLabelMC>(1, 1, "txtmc").at(-24, -3);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
