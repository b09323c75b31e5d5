/*
 * Builds a 56-frame banner whose frame scripts do all the animation: alpha rises from frame 2, and
 * frame 29 either ends the clip with COMPLETE or lets it run on to grow the "perfect" mark. A
 * caller has to set isPerfect after frame 1 has run, which clears it, and before frame 29 reads
 * it.
 */
#include "ui/movies/WinnerMC.h"

#include "rt/Event.h"
#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

WinnerMC::WinnerMC() : MovieClip(PERFECT_END) {
    place(1, PERFECT_END, "plate", [] { return HudArt::rect(0, 0, WIDTH, 56, HudArt::PANEL, 0.95, HudArt::ACCENT); });
    place(1, PERFECT_END, "txt", [] {
        return HudArt::text(WIDTH, 34, HudArt::TEXT, rt::TextFormat::Align::Center, "WIN");
    }).at(0, 4);
    place(30, PERFECT_END, "perfect", [] {
        return HudArt::text(WIDTH, 30, HudArt::ACCENT, rt::TextFormat::Align::Center, "PERFECT");
    }).at(0, 60);
    frame(1, [this] {
        isPerfect = false;
        alpha = 0;
    });
    for (int f = 2; f < BANNER_END; ++f) frame(f, [this, f] { alpha = double(f - 1) / (BANNER_END - 1); });
    frame(BANNER_END, [this] {
        alpha = 1;
        if (isPerfect) return;
        stop();
        dispatchEvent(rt::Event::COMPLETE);
    });
    // The mark's height goes from 1/27 on frame 30 to 26/27 on frame 55.
    for (int f = 30; f < PERFECT_END; ++f) {
        frame(f, [this, f] {
            if (auto mark = getChildByName("perfect")) mark->scaleY = double(f - 29) / (PERFECT_END - 29);
        });
    }
    frame(PERFECT_END, [this] {
        if (auto mark = getChildByName("perfect")) mark->scaleY = 1;
        stop();
        dispatchEvent(rt::Event::COMPLETE);
    });
}

}  // namespace qarn::uimovies
