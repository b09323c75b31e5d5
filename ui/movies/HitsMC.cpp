/*
 * Runs the combo counter as a timeline whose frame scripts set visibility, opacity and the
 * number's scale.
 */
#include "ui/movies/HitsMC.h"

#include "rt/Sprite.h"
#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

HitsMC::HitsMC() : MovieClip(TOTAL) {
    label(FADIN, "fadin");
    label(UPDATE, "update");
    label(FADOUT, "fadout");
    place(1, TOTAL, "ct", [] { return std::make_shared<rt::Sprite>(); });
    place(1, TOTAL, "label", [] {
        return HudArt::text(90, 22, HudArt::TEXT, rt::TextFormat::Align::Left, "HITS");
    }).at(50, 40);
    frame(1, [this] {
        stop();
        visible = false;
        alpha = 1;
        pop(1);
    });
    for (int f = FADIN; f < SHOWN; ++f) frame(f, [this] { visible = false; });
    // The number shrinks from 1.5 on frame 10 to 1 on frame 20.
    for (int f = SHOWN; f <= 20; ++f) {
        frame(f, [this, f] {
            visible = true;
            alpha = 1;
            pop(1 + 0.5 * (20 - f) / 10.0);
            if (f == 20) stop();
        });
    }
    // Starts at 1.35 and is back to 1 by frame 29. Setting alpha again lets a new hit interrupt
    // the fade.
    for (int f = UPDATE; f <= 38; ++f) {
        frame(f, [this, f] {
            visible = true;
            alpha = 1;
            pop(f < 30 ? 1 + 0.35 * (29 - f) / 8.0 : 1);
            if (f == 38) stop();
        });
    }
    // Fades from 1 on frame 39 to 1/17 on frame 55; frame 1 then hides the clip and restores
    // alpha.
    for (int f = FADOUT; f < TOTAL; ++f) frame(f, [this, f] { alpha = double(TOTAL - f) / (TOTAL - FADOUT); });
    frame(TOTAL, [this] { gotoAndStop(1); });
}

void HitsMC::pop(double scale) {
    if (auto ct = getChildByName("ct")) {
        ct->scaleX = scale;
        ct->scaleY = scale;
    }
}

}  // namespace qarn::uimovies
