/*
 * Assembles one player's gauge block and fades it in and out along its timeline. Playing from
 * `FADIN` or `FADOUT` raises or lowers the whole block's alpha frame by frame, and each fade's
 * last frame stops and sends the completion event.
 */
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
    // The pieces end one frame early, which leaves the `DESTORY` frame empty.
    const int last = DESTORY - 1;
    // The panel starts at the block's origin: the HUD's placement under the strip (y 60)
    // is where its top edge lies, clear of the strip's energy row.
    place(1, last, "panel", [] { return HudArt::rect(-4, 0, 158, 56, HudArt::PANEL, 0.75, HudArt::EDGE); });
    place(1, last, "facemc", [] {
        auto face = std::make_shared<rt::Sprite>();
        face->addChild(HudArt::rect(0, 0, 48, 48, 0x000000, 0.6, HudArt::EDGE));
        auto ct = std::make_shared<rt::Sprite>();
        ct->name = "ct";
        face->addChild(ct);
        return face;
    }).at(0, 4);
    place<QBarFzqiMC>(1, last, "fzqibar").at(52, 6);
    place<QBarBarMC>(1, last, "barmc").at(66, 14);
    place(1, last, "readymc", [] {
        auto ready = std::make_shared<rt::Sprite>();
        auto mc = std::make_shared<QBarReadyMC>();
        mc->name = "mc";
        ready->addChild(mc);
        // Called only once the clip has its name and its parent.
        mc->init();
        return ready;
    }).at(24, 44);
    frame(1, [this] {
        stop();
        // Undoes the alpha of an earlier fade when the clip returns to frame 1.
        alpha = 1;
    });
    for (int f = FADIN; f <= FADIN_FIN; ++f) frame(f, [this, f] { alpha = double(f - 1) / (FADIN_FIN - 1); });
    for (int f = FADOUT; f <= FADOUT_FIN; ++f)
        frame(f, [this, f] { alpha = double(FADOUT_FIN - f) / (FADOUT_FIN - FADOUT + 1); });
    for (int f : {FADIN_FIN, FADOUT_FIN}) {
        frame(f, [this, f] {
            // Sets the exact end value, then stops before telling listeners, so that one may start
            // the clip again.
            alpha = f == FADIN_FIN ? 1 : 0;
            stop();
            dispatchEvent(rt::Event::COMPLETE);
        });
    }
}

}  // namespace qarn::uimovies
