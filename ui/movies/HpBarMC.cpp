/*
 * Lays out the HP strip and runs its entry and exit. All parts stay from frame 1 to 46, and the
 * frame scripts only call slide(), which fades and lifts them together. Whoever plays "fadin" or
 * "fadout" learns of the end through the COMPLETE event.
 */
#include "ui/movies/HpBarMC.h"

#include "rt/Event.h"
#include "rt/Shape.h"
#include "ui/movies/EnergyBarMC.h"
#include "ui/movies/EnergyFillMC.h"
#include "ui/movies/HpBarBarMC.h"
#include "ui/movies/HpBarFaceGroupMC.h"
#include "ui/movies/HudArt.h"
#include "ui/movies/ScoreMC.h"
#include "ui/movies/TimeMC.h"
#include "ui/movies/WinMC.h"

namespace qarn::uimovies {

HpBarMC::HpBarMC() : MovieClip(DESTORY) {
    label(FADIN, "fadin");
    label(FADIN_FIN, "fadin_fin");
    label(FADOUT, "fadout");
    label(FADOUT_FIN, "fadout_fin");
    label(DESTORY, "destory");
    const int last = DESTORY - 1;
    // Comes to 99, so player 1's bar ends at 99 + 263 = 362, 38 left of the middle; player 2's
    // starts at 438.
    constexpr double barX = 400 - 38 - HpBarBarMC::ANCHOR;
    // Only a frame: the live bars lie under the flattened art, so it must not cover them.
    place(1, last, "band", [] {
        auto band = std::make_shared<rt::Shape>();
        const double left = barX - 4, width = 800 - 2 * left;
        band->graphics.beginFill(HudArt::PANEL, 0.85);
        band->graphics.drawRect(left, 8, width, 6);
        band->graphics.drawRect(left, 40, width, 4);
        band->graphics.endFill();
        band->graphics.lineStyle(1, HudArt::EDGE);
        band->graphics.drawRect(left, 8, width, 36);
        band->graphics.lineStyle();
        band->graphics.beginFill(HudArt::ACCENT);
        band->graphics.drawRect(left, 44, width, 2);
        band->graphics.endFill();
        return band;
    });
    place<HpBarBarMC>(1, last, "bar1").at(barX, 18);
    place<HpBarBarMC>(1, last, "bar2").at(800 - barX, 18).scale(-1, 1);
    place<TimeMC>(1, last, "timemc").at(400, 32);
    place<HpBarFaceGroupMC>(1, last, "face1").at(2, 6);
    place<HpBarFaceGroupMC>(1, last, "face2").at(798, 6).scale(-1, 1);
    // The energy rows end above y 56, where the gauges stand when the HUD puts them under
    // the strip (at y 60, scale 0.8, their panels reaching 4 units up).
    place<EnergyBarMC>(1, last, "energy1").at(barX + HpBarBarMC::ANCHOR - EnergyFillMC::LENGTH, ENERGY_Y);
    // The mirrored bar stands at x 588 and reaches left to 438, the inner end of the HP bar above
    // it.
    place<EnergyBarMC>(1, last, "energy2")
        .at(800 - barX - HpBarBarMC::ANCHOR + EnergyFillMC::LENGTH, ENERGY_Y)
        .scale(-1, 1);
    place<WinMC>(1, last, "win_p1").at(340, 72);
    place<WinMC>(1, last, "win_p2").at(444, 72);
    place<ScoreMC>(1, last, "scoremc").at(400, 84);
    frame(1, [this] {
        stop();
        slide(0);
    });
    // Goes from 23/24 on frame 2 to 0 on frame 25; the exit below goes from 1/21 to 1.
    for (int f = FADIN; f <= FADIN_FIN; ++f)
        frame(f, [this, f] { slide(double(FADIN_FIN - f) / (FADIN_FIN - FADIN + 1)); });
    for (int f = FADOUT; f <= FADOUT_FIN; ++f)
        frame(f, [this, f] { slide(double(f - FADOUT + 1) / (FADOUT_FIN - FADOUT + 1)); });
    for (int f : {FADIN_FIN, FADOUT_FIN}) {
        frame(f, [this, f] {
            slide(f == FADIN_FIN ? 0 : 1);
            // Stops before sending the event, so a listener that moves the clip on is not halted
            // afterwards.
            stop();
            dispatchEvent(rt::Event::COMPLETE);
        });
    }
}

// Halfway out, alpha is 0.5 and y is -15. Both are overwritten on each call, so the strip must
// rest at y 0 and a child's own alpha does not last through a slide.
void HpBarMC::slide(double out) {
    for (auto& child : children()) child->alpha = 1 - out;
    y = -60 * out * out;
}

}  // namespace qarn::uimovies
