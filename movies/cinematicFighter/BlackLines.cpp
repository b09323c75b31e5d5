/*
 * Builds the two bars from one drawing function and keeps both for the clip's full 40 frames. With
 * removes off, the overlay is not set to take itself away.
 */
#include "BlackLines.h"

#include "FinisherInk.h"
#include "rt/Sprite.h"

namespace cinematicFighter {

namespace {

constexpr int FRAMES = 40;
constexpr double BAR = 84;

rt::DisplayObjectPtr bar(double y) {
    auto s = rt::make<rt::Sprite>();
    s->graphics.beginFill(0x000000, 1);
    s->graphics.drawRect(0, y, 800, BAR);
    s->graphics.endFill();
    // The inner edge is y 81 for the top bar and 516 for the bottom one.
    const double edge = y == 0 ? BAR - 3 : y;
    s->graphics.beginFill(finisherInk::cyan, 0.8);
    s->graphics.drawRect(0, edge, 800, 3);
    s->graphics.endFill();
    return s;
}

}  // namespace

BlackLines::BlackLines() : OverlayClip({.frames = FRAMES, .removes = false}) {
    place(1, FRAMES, "top", [] { return bar(0); });
    place(1, FRAMES, "bottom", [] { return bar(600 - BAR); });
}

}  // namespace cinematicFighter
