/*
 * Lays out the cut-in as one fixed timeline of 283 frames: backdrop, fight effects and drawn marks
 * are all keyed to the same frame numbers, so moving a beat means moving its effect and its mark
 * together.
 */
#include "CutInScene.h"

#include "SummonColours.h"
#include "rt/Sprite.h"

namespace cloneSummonFighter {

using kit::Mark;

namespace {

// A band of the backdrop: a shaded strip across the screen.
rt::DisplayObjectPtr band(uint32_t colour, double y, double h, double alpha) {
    auto s = rt::make<rt::Sprite>();
    s->graphics.beginFill(colour, alpha);
    s->graphics.drawRect(0, y, 800, h);
    s->graphics.endFill();
    return s;
}

}  // namespace

CutInScene::CutInScene() : CutScene(283, {.pose = "被打", .marker = "XY"}) {
    // Four backdrop children stand below the copy's index 4.
    place(1, 283, "sky", [] { return band(colours::ink, 0, 600, 0.8); });
    // The strip starts at 420 and is 180 high, so it ends at 600, the lower edge of the sky strip.
    place(1, 283, "roots", [] { return band(colours::moss, 420, 180, 0.9); });
    place(1, 283, "canopy", [] { return band(colours::leaf, 0, 110, 0.7); });
    // An empty sprite that only gives a position. It is also the fourth child, which keeps index 4
    // free for the opponent's copy.
    place(1, 283, "XY", [] { return rt::make<rt::Sprite>(); }).at(420, 330);
    at(1, pauseMusic(), follow());
    at(2, followTicks());
    at(7, slowDown(1.5, 6 * 1000));
    at(39, shake(3, 3), shine());
    // This shake runs until the matching end on 168, so the two lines must move together.
    at(138, startShake(2, 2));
    at(168, endShake());
    at(173, shake(5, 5), shine());
    at(174, shake(5, 5));
    at(281, resumeMusic());
    at(283, end());
    art.mark({.kind = Mark::Kind::Petals, .from = 2, .to = 120, .x = 400, .y = 300, .size = 500, .color = colours::leaf});
    art.mark({.kind = Mark::Kind::Rock, .from = 39, .to = 170, .x = 200, .y = 560, .size = 260, .color = colours::wood});
    art.mark({.kind = Mark::Kind::Rock, .from = 45, .to = 170, .x = 640, .y = 560, .size = 240, .color = colours::wood});
    // The slash begins with the shake and flash of 173 and the blast with the second shake on 174,
    // both at the marker's x of 420.
    art.mark({.kind = Mark::Kind::Slash, .from = 173, .to = 190, .x = 420, .y = 300, .size = 700, .angle = 30, .color = colours::jade});
    art.mark({.kind = Mark::Kind::Blast, .from = 174, .to = 200, .x = 420, .y = 300, .size = 420, .color = colours::jade});
}

}  // namespace cloneSummonFighter
