/*
 * Fades one black 800 × 600 cover in and out by frame number. Each frame's script sets the cover's
 * alpha through showCover, so the look depends only on the frame the clip stands on.
 */
#include "ui/movies/TransMC.h"

#include "rt/Event.h"
#include "rt/Shape.h"

namespace qarn::uimovies {

TransMC::TransMC() : MovieClip(REVEALED) {
    label(FADIN, "fadin");
    label(COVERED, "stop");
    label(FADOUT, "fadout");
    label(REVEALED, "stop");
    place(1, REVEALED, "cover", [] {
        auto cover = std::make_shared<rt::Shape>();
        cover->graphics.beginFill(0x000000);
        cover->graphics.drawRect(0, 0, 800, 600);
        cover->graphics.endFill();
        return cover;
    });
    frame(1, [this] {
        stop();
        showCover(0);
    });
    // Counting from 1 makes frame 2 show 1/25 = 0.04 and frame 26 reach 25/25 = 1.
    for (int f = FADIN; f <= COVERED; ++f)
        frame(f, [this, f] { showCover(double(f - FADIN + 1) / (COVERED - FADIN + 1)); });
    // Frame 27 already shows 34/35, and frame 61 reaches 0.
    for (int f = FADOUT; f <= REVEALED; ++f)
        frame(f, [this, f] { showCover(double(REVEALED - f) / (REVEALED - FADOUT + 1)); });
    for (int f : {COVERED, REVEALED}) {
        frame(f, [this, f] {
            // The alpha is set before "complete" goes out, so listeners find the cover in its
            // final state.
            showCover(f == COVERED ? 1 : 0);
            stop();
            dispatchEvent(rt::Event::COMPLETE);
        });
    }
}

void TransMC::showCover(double alphaIn) {
    if (auto cover = getChildByName("cover")) {
        cover->alpha = alphaIn;
        // A fully clear cover is hidden altogether, not just drawn with alpha 0.
        cover->visible = alphaIn > 0;
    }
}

}  // namespace qarn::uimovies
