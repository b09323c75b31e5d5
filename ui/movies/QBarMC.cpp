#include "ui/movies/QBarMC.h"

#include "rt/Event.h"
#include "rt/Sprite.h"
#include "ui/movies/HudArt.h"
#include "ui/movies/QBarBarMC.h"
#include "ui/movies/QBarFzqiMC.h"
#include "ui/movies/QBarReadyMC.h"

namespace qarn::uimovies {

QBarMC::QBarMC() : MovieClip(DESTORY) {
    label(FADIN, "fadin");
    label(FADIN_FIN, "fadin_fin");
    label(FADOUT, "fadout");
    label(FADOUT_FIN, "fadout_fin");
    label(DESTORY, "destory");
    const int last = DESTORY - 1;
    place(1, last, "panel", [] { return HudArt::rect(-4, -4, 158, 56, HudArt::PANEL, 0.75, HudArt::EDGE); });
    place(1, last, "facemc", [] {
        auto face = std::make_shared<rt::Sprite>();
        face->addChild(HudArt::rect(0, 0, 48, 48, 0x000000, 0.6, HudArt::EDGE));
        auto ct = std::make_shared<rt::Sprite>();
        ct->name = "ct";
        face->addChild(ct);
        return face;
    });
    place<QBarFzqiMC>(1, last, "fzqibar").at(52, 2);
    place<QBarBarMC>(1, last, "barmc").at(66, 10);
    place(1, last, "readymc", [] {
        auto ready = std::make_shared<rt::Sprite>();
        auto mc = std::make_shared<QBarReadyMC>();
        mc->name = "mc";
        ready->addChild(mc);
        mc->init();
        return ready;
    }).at(24, 40);
    frame(1, [this] {
        stop();
        alpha = 1;
    });
    for (int f = FADIN; f <= FADIN_FIN; ++f) frame(f, [this, f] { alpha = double(f - 1) / (FADIN_FIN - 1); });
    for (int f = FADOUT; f <= FADOUT_FIN; ++f)
        frame(f, [this, f] { alpha = double(FADOUT_FIN - f) / (FADOUT_FIN - FADOUT + 1); });
    for (int f : {FADIN_FIN, FADOUT_FIN}) {
        frame(f, [this, f] {
            alpha = f == FADIN_FIN ? 1 : 0;
            stop();
            dispatchEvent(rt::Event::COMPLETE);
        });
    }
}

}  // namespace qarn::uimovies
