#include "EnergyBarClip.h"

#include <algorithm>

#include "EnergyLook.h"
#include "Palette.h"

namespace energyBarFighter {

namespace {

using Bar = kit::HudBarClip;
// The charge's band: just under the HP bar's slot, inside the HUD strip, clear of the HP
// label that rides on the bar.
constexpr double kBand = 4;
constexpr double kLeft = Bar::hpBarAnchor - Bar::hpBarLength;
constexpr double kTop = Bar::hpBarHeight + 3;

}  // namespace

EnergyBarClip::EnergyBarClip(bool sixty) : HudBarClip(sixty ? 67 : 35, sixty ? 66 : 34, sixty ? 67 : 35) {}

void EnergyBarClip::paintFrame(int frameNumber) {
    graphics.clear();
    if (frameNumber < 2 || frameNumber >= leaveFrame()) return;
    const double run = double(frameNumber - 2) / std::max(1, leaveFrame() - 3);
    const double reach = Bar::hpBarLength * run;
    // The track, then the charge shaded from dark at its start to bright at its head.
    graphics.beginFill(kit::Palette::shade(EnergyLook::violet, 0.45), 0.6);
    graphics.drawRect(kLeft, kTop, Bar::hpBarLength, kBand);
    graphics.endFill();
    graphics.beginGradientFill(rt::GradientType::Linear, {EnergyLook::violet, kit::Palette::shade(EnergyLook::violet, 1.6)},
                               {0.9, 1}, {0, 255}, rt::Graphics::gradientBox(std::max(1.0, reach), kBand, 0, kLeft, kTop));
    graphics.drawRect(kLeft, kTop, reach, kBand);
    graphics.endFill();
    graphics.beginFill(0xF4ECFF, 1);
    graphics.drawRect(kLeft + std::max(0.0, reach - 6), kTop, std::min(6.0, reach), kBand);
    graphics.endFill();
}

}  // namespace energyBarFighter
