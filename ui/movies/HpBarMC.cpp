#include "ui/movies/HpBarMC.h"

#include "rt/Event.h"
#include "ui/movies/HpBarBarMC.h"
#include "ui/movies/HudArt.h"
#include "ui/movies/TimeMC.h"

namespace qarn::uimovies {

HpBarMC::HpBarMC() : MovieClip(DESTORY) {
    label(FADIN, "fadin");
    label(FADIN_FIN, "fadin_fin");
    label(FADOUT, "fadout");
    label(FADOUT_FIN, "fadout_fin");
    label(DESTORY, "destory");
    const int last = DESTORY - 1;
    constexpr double barX = 400 - 38 - HpBarBarMC::ANCHOR;
    place(1, last, "band", [] {
        auto band = HudArt::rect(barX - 4, 14, 800 - 2 * (barX - 4), 34, HudArt::PANEL, 0.8, HudArt::EDGE);
        band->graphics.beginFill(HudArt::ACCENT);
        band->graphics.drawRect(barX - 4, 46, 800 - 2 * (barX - 4), 2);
        band->graphics.endFill();
        return band;
    });
    place<HpBarBarMC>(1, last, "bar1").at(barX, 22);
    place<HpBarBarMC>(1, last, "bar2").at(800 - barX, 22).scale(-1, 1);
    place<TimeMC>(1, last, "timemc").at(400, 36);
    frame(1, [this] {
        stop();
        slide(0);
    });
    for (int f = FADIN; f <= FADIN_FIN; ++f)
        frame(f, [this, f] { slide(double(FADIN_FIN - f) / (FADIN_FIN - FADIN + 1)); });
    for (int f = FADOUT; f <= FADOUT_FIN; ++f)
        frame(f, [this, f] { slide(double(f - FADOUT + 1) / (FADOUT_FIN - FADOUT + 1)); });
    for (int f : {FADIN_FIN, FADOUT_FIN}) {
        frame(f, [this, f] {
            slide(f == FADIN_FIN ? 0 : 1);
            stop();
            dispatchEvent(rt::Event::COMPLETE);
        });
    }
}

void HpBarMC::slide(double out) {
    for (auto& child : children()) child->alpha = 1 - out;
    y = -60 * out * out;
}

}  // namespace qarn::uimovies
