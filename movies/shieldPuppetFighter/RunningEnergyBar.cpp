/*
 * Redraws a row of twelve stones on every painted frame, lighting more of them as the clip runs.
 * Clearing comes before the early return, so frame 1 and the frames from the leave frame on show
 * nothing.
 */
#include "RunningEnergyBar.h"

#include <algorithm>

#include "Palette.h"
#include "PuppetLook.h"

namespace shieldPuppetFighter {

namespace {

using Bar = kit::HudBarClip;
constexpr int kStones = 12;
constexpr double kGap = 2;
constexpr double kHeight = 5;
constexpr double kTop = Bar::hpBarHeight + 2;

}  // namespace

RunningEnergyBar::RunningEnergyBar(bool sixty) : HudBarClip(sixty ? 216 : 109, sixty ? 215 : 108, sixty ? 216 : 109) {}

void RunningEnergyBar::paintFrame(int frameNumber) {
    graphics.clear();
    if (frameNumber < 2 || frameNumber >= leaveFrame()) return;
    // Runs from 0 on frame 2 to 1 on the last painted frame. In the 216-frame form, frame 108
    // gives 106 / 212 = 0.5, and 0.5 * 12 + 0.5 is cut to 6 lit stones.
    const double run = double(frameNumber - 2) / std::max(1, leaveFrame() - 3);
    const double stone = (Bar::hpBarLength - kGap * (kStones - 1)) / kStones;
    const int lit = std::clamp(int(run * kStones + 0.5), 0, kStones);
    // The stones fill from the bar's inner end towards the screen's edge.
    for (int i = 0; i < kStones; ++i) {
        // Stone 0 ends at the anchor and each next one lies further left.
        const double left = Bar::hpBarAnchor - (i + 1) * stone - i * kGap;
        const bool on = i < lit;
        graphics.beginFill(on ? PuppetLook::jade : kit::Palette::shade(PuppetLook::rock, 0.5), on ? 1 : 0.6);
        graphics.drawRect(left, kTop, stone, kHeight);
        graphics.endFill();
    }
}

}  // namespace shieldPuppetFighter
