/*
 * Builds a looping-style lamp display from timeline calls alone: labels, children placed on frame
 * spans and scripts on the frames where a span begins.
 */
#include "app/SignalClip.h"

#include "rt/Shape.h"
#include "rt/TextField.h"

namespace {

// Drawn around its own origin: the housing reaches 26 each way and the light 20, leaving a rim of
// 6.
std::shared_ptr<rt::Shape> lamp(uint32_t colour) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics.beginFill(0x111111);
    s->graphics.drawRoundRect(-26, -26, 52, 52, 14, 14);
    s->graphics.beginFill(colour);
    s->graphics.drawCircle(0, 0, 20);
    s->graphics.endFill();
    return s;
}

std::shared_ptr<rt::TextField> caption() {
    auto t = std::make_shared<rt::TextField>();
    t->setDefaultTextFormat({.font = "WenQuanYi Micro Hei", .size = 18, .color = 0xFFFFFF});
    t->setAutoSize(rt::TextField::AutoSize::Left);
    return t;
}

}  // namespace

SignalClip::SignalClip() : MovieClip(90) {
    label(1, "红灯");
    label(31, "黄灯");
    label(61, "绿灯");
    place(1, 30, "lamp", [] { return lamp(0xE63946); });
    place(31, 60, "lamp", [] { return lamp(0xFFB703); });
    place(61, 90, "lamp", [] { return lamp(0x52B788); });
    place(1, 90, "caption", caption).at(34, -14);
    // These frames must match the starts of the labels and lamp spans above.
    for (int f : {1, 31, 61}) frame(f, [this] { child<rt::TextField>("caption")->setText(currentLabel()); });
}
