/*
 * Builds a progress strip from a framing plate, a gradient bar and two status lines that start
 * without text. The bar begins at zero horizontal scale, so the strip looks empty until code
 * outside scales it.
 */
#include "ui/movies/LoadingBarMC.h"

#include <memory>
#include <numbers>

#include "rt/GlowFilter.h"
#include "rt/Shape.h"
#include "rt/TextField.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

// A centred status line across the bar, in the given font or the default one, outlined dark.
std::shared_ptr<rt::TextField> statusLine(const char* font, double size, uint32_t color) {
    auto txt = std::make_shared<rt::TextField>();
    rt::TextFormat format{.size = size, .color = color};
    // A null font leaves the text format's own default in place.
    if (font) format.font = font;
    format.align = rt::TextFormat::Align::Center;
    txt->setDefaultTextFormat(format);
    txt->selectable = false;
    txt->setWidth(LoadingBarMC::WIDTH);
    txt->setHeight(size + 10);
    txt->filters = {std::make_shared<rt::GlowFilter>(0x000000, 0.9, 3, 3, 3)};
    return txt;
}

}  // namespace

LoadingBarMC::LoadingBarMC() : MovieClip(1) {
    // The frame reaches 4 units past the bar on every side, 408 × 22 in all.
    place(1, 1, "frame", [] { return UIArt::plate(-4, -4, WIDTH + 8, HEIGHT + 8, 5, 0x0A0E1A, 0x1A2238, UIArt::GOLD, 1.5); });
    // Drawn at full width and then scaled to nothing: a scaleX of 0.25 shows 100 of the 400 units.
    // The vertical scale stays 1, so only the length changes.
    place(1, 1, "bar", [] {
        auto bar = std::make_shared<rt::Shape>();
        auto& g = bar->graphics;
        g.beginGradientFill(rt::GradientType::Linear, {0xFFF0A0, 0xF0A020, 0xB85A10}, {1, 1, 1}, {0, 120, 255},
                            rt::Graphics::gradientBox(WIDTH, HEIGHT, std::numbers::pi / 2));
        g.drawRect(0, 0, WIDTH, HEIGHT);
        g.endFill();
        g.beginFill(0xFFFFFF, 0.35);
        g.drawRect(0, 2, WIDTH, 3);
        g.endFill();
        return bar;
    }).scale(0, 1);
    place(1, 1, "txt", [] { return statusLine("黑体", 16, 0xFFFFFF); }).at(0, HEIGHT + 10);
    place(1, 1, "txt_en", [] { return statusLine(nullptr, 13, 0xB8C4D0); }).at(0, HEIGHT + 34);
}

}  // namespace qarn::uimovies
