/*
 * Runs the congratulation screen: frame 1 stands still without any of the parts, and from frame 2
 * on the fireworks, the rays and two headings appear, the headings growing into place. Scales,
 * alphas and sparks are computed from the frame number, so no state is kept between frames. The
 * fireworks are a nested clip with a timeline of their own, and the last frame stops the outer
 * clip and sends the completion event.
 */
#include "ui/movies/McCongratulations.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "rt/Event.h"
#include "rt/Shape.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

// Fireworks over the heading: bursts of sparks that open one after another and fade.
class Fireworks : public rt::MovieClip {
public:
    Fireworks() : MovieClip(McCongratulations::END) {
        for (int f = 1; f <= McCongratulations::END; ++f) frame(f, [this, f] { paint(f); });
    }

private:
    void paint(int f) {
        auto& g = graphics;
        // Drawings persist from frame to frame, so the last picture has to go before the next is
        // painted.
        g.clear();
        // Each entry is a burst's centre x, centre y, first frame and colour; the last one opens
        // on frame 30 and has faded out by frame 50.
        for (auto [x, y, start, color] : {std::tuple{180.0, 170.0, 2, UIArt::GOLD}, {620.0, 150.0, 9, UIArt::P1},
                                          {400.0, 90.0, 16, 0xFFFFFF}, {260.0, 420.0, 24, UIArt::P2},
                                          {560.0, 430.0, 30, UIArt::GOLD}}) {
            const int age = f - start;
            if (age < 0 || age > 20) continue;
            // The square root opens a burst quickly and then slows it: at age 5 the radius is
            // already 45 of 90, while the fade is still 0.75.
            const double r = 90 * std::sqrt(age / 20.0), fade = 1 - age / 20.0;
            for (int i = 0; i < 18; ++i) {
                const double a = 2 * std::numbers::pi * i / 18;
                g.beginFill(color, fade);
                // The age term makes the sparks sink, by 16 units at age 20, while they shrink
                // from radius 3.5 to 1.5.
                g.drawCircle(x + r * std::cos(a), y + r * std::sin(a) + age * 0.8, 3.5 - 2 * age / 20.0);
                g.endFill();
                g.lineStyle(1.5, color, fade * 0.5);
                g.moveTo(x + r * 0.6 * std::cos(a), y + r * 0.6 * std::sin(a) + age * 0.8);
                g.lineTo(x + r * std::cos(a), y + r * std::sin(a) + age * 0.8);
                // Cleared so that the next spark's circle isn't outlined in the style of this
                // tail.
                g.lineStyle();
            }
        }
    }
};

}  // namespace

McCongratulations::McCongratulations() : MovieClip(END) {
    place(2, END, "fireworks", [] { return rt::make<Fireworks>(); });
    place(2, END, "glow", [] { return UIArt::rays(400, 270, UIArt::GOLD, 0.18, 20, 420); });
    place(2, END, "title", [] { return UIArt::heading("CONGRATULATIONS!", 64, UIArt::GOLD); }).at(400, 220);
    place(2, END, "title_cn", [] { return UIArt::heading("恭喜通关！", 34, UIArt::WHITE); }).at(400, 314);
    frame(1, [this] { stop(); });
    for (int f = 2; f <= END; ++f) {
        frame(f, [this, f] {
            // Grows past its size and settles back within the first 15 frames.
            const double t = std::min(1.0, (f - 1) / 15.0);
            // The scale climbs to 1.15 at t = 0.7 and then eases back: frame 2 has t = 1/15 and a
            // scale of about 0.11, frame 16 has t = 1 and a scale of 1.
            const double s = t < 0.7 ? t / 0.7 * 1.15 : 1.15 - 0.15 * (t - 0.7) / 0.3;
            for (const char* part : {"title", "title_cn"}) {
                if (auto d = getChildByName(part)) {
                    d->scaleX = d->scaleY = s;
                    d->alpha = t;
                }
            }
            if (auto glow = getChildByName("glow")) glow->alpha = t;
        });
    }
    frame(END, [this] {
        stop();
        dispatchEvent(rt::Event::COMPLETE);
    });
}

}  // namespace qarn::uimovies
