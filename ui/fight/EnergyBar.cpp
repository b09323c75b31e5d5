/*
 * Draws a fighter's energy as a horizontally scaled fill. render picks one mode from the energy
 * ratio, hands it to the bar and label parts, then eases the fill; without a fighter or a positive
 * maximum it leaves the clip as it was.
 */
#include "ui/fight/EnergyBar.h"

#include <cmath>

#include "rt/ScriptError.h"

namespace qarn {

namespace {

rt::MovieClipPtr fillOf(const rt::MovieClip& mc) {
    auto barmc = mc.child<rt::DisplayObjectContainer>("barmc");
    auto bar = barmc ? barmc->child<rt::MovieClip>("bar") : nullptr;
    if (!bar) throw rt::ScriptError("EnergyBar: the energy bar clip " + mc.name + " has no barmc.bar");
    return bar;
}

// Tolerates a null txtmc so that the constructor body can report it, as the members are
// initialised before that check.
rt::MovieClipPtr labelFlashOf(const rt::MovieClipPtr& txtmc) {
    return txtmc ? txtmc->child<rt::MovieClip>("mc") : nullptr;
}

}  // namespace

EnergyBar::EnergyBar(rt::MovieClipPtr mc)
    : mc_(std::move(mc)), txtmc_(mc_->child<rt::MovieClip>("txtmc")), bar_(fillOf(*mc_)), label_(labelFlashOf(txtmc_)) {
    if (!txtmc_) throw rt::ScriptError("EnergyBar: the energy bar clip " + mc_->name + " has no txtmc");
}

void EnergyBar::setFighter(const FighterMainPtr& fighter) {
    fighter_ = fighter;
    if (!fighter || !fighter->data) return;
    if (fighter->data->comicType == 0) txtmc_->gotoAndStop(1);
    if (fighter->data->comicType == 1) txtmc_->gotoAndStop(2);
}

void EnergyBar::setDirect(int direct) { txtmc_->scaleX = direct > 0 ? 1 : -1; }

void EnergyBar::render() {
    if (!fighter_ || fighter_->energyMax <= 0) return;
    const double target = fighter_->energy / fighter_->energyMax;
    // Overload is tested first, so it wins over flashing even at low energy.
    const auto mode = fighter_->energyOverLoad ? EnergyBarPart::Mode::Overload
                      : target < 0.3           ? EnergyBarPart::Mode::Flash
                                               : EnergyBarPart::Mode::Normal;
    bar_.setMode(mode);
    label_.setMode(mode);

    auto& fill = *bar_.clip();
    const double d = target - fill.scaleX;
    // Covers 40 % of the gap per call: from 1 towards 0.5 it goes to 0.8, then 0.68. Within 0.01
    // it snaps to the target.
    fill.scaleX = std::abs(d) < 0.01 ? target : fill.scaleX + d * 0.4;
    bar_.render();
    label_.render();
}

}  // namespace qarn
