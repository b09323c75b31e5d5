/*
 * Gives each of four frames its own medallion, so that the frame number alone chooses the badge:
 * the constructor passes it to the drawing function, which turns it into colour and text.
 */
#include "ui/movies/SeltwzMC.h"

#include <string>

#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

// A medallion of 28 × 28: a gold disc with the order number, or a blue one with the
// assist's mark.
std::shared_ptr<rt::Sprite> medallion(int f) {
    const bool assist = f == 4;
    auto badge = std::make_shared<rt::Sprite>();
    auto disc = std::make_shared<rt::Shape>();
    auto& g = disc->graphics;
    const uint32_t fill = assist ? UIArt::P2 : UIArt::GOLD;
    g.lineStyle(2.5, UIArt::INK);
    // The gradient's box spans -6 to 28, so its bright centre lies at (11, 11), up and left of the
    // disc's centre at (14, 14), like light falling from there.
    g.beginGradientFill(rt::GradientType::Radial, {UIArt::shade(fill, 1.5), fill, UIArt::shade(fill, 0.6)}, {1, 1, 1},
                        {0, 120, 255}, rt::Graphics::gradientBox(34, 34, 0, -6, -6));
    g.drawCircle(14, 14, 14);
    g.endFill();
    g.lineStyle(1, 0xFFFFFF, 0.6);
    g.drawCircle(14, 14, 10.5);
    g.lineStyle();
    badge->addChild(disc);
    auto text = UIArt::caption(assist ? "助" : std::to_string(f), 16, assist ? 0xFFFFFF : UIArt::INK);
    text->x = 14 - text->width() / 2;
    text->y = 14 - text->height() / 2;
    badge->addChild(text);
    return badge;
}

}  // namespace

SeltwzMC::SeltwzMC() : MovieClip(4) {
    for (int f = 1; f <= 4; ++f) place(f, f, "badge", [f] { return medallion(f); });
    // Only frame 1 stops by itself; whoever shows frames 2 to 4 has to hold the clip there.
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
