/*
 * Shows the root's bone stock as a row of pips. The frame scripts pick the two-frame loop for the
 * stock, and `paintFrame` works the count back out of the frame number, draws it and then places
 * the gauge. Both directions rely on the same rule: the loop for n bones starts at frame 2n + 1.
 */
#include "BoneGauge.h"

#include <algorithm>

#include "DodgeLook.h"
#include "FightSteps.h"
#include "Palette.h"
#include "rt/Stage.h"

namespace dodgeFighter {

BoneGauge::BoneGauge() : KitClip(16) {
    for (int count = 0; count <= pips; ++count) label(2 * count + 1, std::to_string(2 * count + 1));
    for (int f = 2; f <= 16; f += 2)
        at(f, [this] {
            // Clamping keeps the jump on a label that exists: a stock of 9 counts as 7 and goes to
            // "15", and a negative one goes to "1".
            const int count = std::clamp(parent()->get("gutou").toInt(), 0, pips);
            gotoAndPlay(rt::Value(std::to_string(2 * count + 1)));
        });
}

void BoneGauge::keepInView() {
    // The root stands in the fight's player layer, two layers under the fight screen.
    auto root = parent();
    // Each step up allows for a missing parent, so a gauge that is not yet attached ends up
    // hidden.
    auto player = root ? root->parent() : nullptr;
    auto game = player ? player->parent() : nullptr;
    auto screen = game ? game->parent() : nullptr;
    auto fight = kit::fight::screen();
    visible = fight && screen && screen.get() == fight.get();
    if (!visible) return;
    // Goes back to the home position before measuring; otherwise the last push down would be
    // measured too and the gauge would not return when the fighter lands.
    x = homeX;
    y = homeY;
    const auto bandBottom = kit::fight::hudBandBottom();
    auto stage = this->stage();
    if (!bandBottom || !stage) return;
    const double band = *bandBottom;
    const double top = getBounds(stage.get()).y;
    if (top >= band) return;
    // The root's scale on the stage turns the stage distance into the root's units.
    const double unit = root->localToGlobal({0, 1}).y - root->localToGlobal({0, 0}).y;
    // With the top at 40, the band ending at 60 and a root scale of 2, the gauge moves down (60 -
    // 40) / 2 = 10 units. The test also avoids dividing by a zero scale.
    if (unit > 0) y += (band - top) / unit;
}

void BoneGauge::paintFrame(int frameNumber) {
    // Whole-number division gives both frames of a loop the same count: 5 and 6 both light 2 pips.
    const int lit = (frameNumber - 1) / 2;
    graphics.clear();
    graphics.beginFill(0x10121C, 0.55);
    graphics.drawRoundRect(-4, -6, pips * 9 + 6, 12, 6, 6);
    graphics.endFill();
    for (int i = 0; i < pips; ++i) {
        const bool on = i < lit;
        graphics.lineStyle(1, 0x10121C, 1);
        graphics.beginFill(on ? DodgeLook::boneColor : kit::Palette::shade(DodgeLook::boneColor, 0.35), on ? 1 : 0.7);
        graphics.drawEllipse(i * 9, -3, 7, 6);
        graphics.endFill();
    }
    // Comes after the drawing because the placement measures the gauge's bounds.
    keepInView();
}

}  // namespace dodgeFighter
