/*
 * Plays the studio card over a black sheet, with each frame's look computed from its number and
 * nothing carried between frames. The constructor places the artwork once for the whole run and
 * gives every frame a script: frame 1 rests with the card hidden, frames 2 to 65 set the card's
 * alpha and the light's position, and frame 66 hides the card and reports completion. Since frame
 * 1 stops the clip, code outside has to start it from frame 2.
 */
#include "ui/movies/LogoMovieMC.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rt/Event.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

// Frames of the card's fade in (START up to FULL), the light's sweep over the crest (FULL
// to SWEPT) and the fade out (FADE up to END).
constexpr int FULL = 16;
constexpr int SWEPT = 40;
constexpr int FADE = 52;

// Each line is 400 wide from x 200, so its centred text sits in the middle of the 800-wide screen;
// y is the top of the field.
rt::TextFieldPtr cardLine(const char* text, double size, uint32_t color, double y, double spacing) {
    auto line = std::make_shared<rt::TextField>();
    rt::TextFormat format{.font = "黑体", .size = size, .color = color, .bold = true};
    format.align = rt::TextFormat::Align::Center;
    format.letterSpacing = spacing;
    line->setDefaultTextFormat(format);
    line->selectable = false;
    line->setWidth(400);
    line->setHeight(size * 1.6);
    line->setText(text);
    line->x = 200;
    line->y = y;
    return line;
}

// The studio's crest: a gold hexagon ring around a "K" of two blades, centred on (0, 0).
std::shared_ptr<rt::Shape> crest() {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    // Traces six corners 60 degrees apart, starting at the top; i = 6 repeats the first corner to
    // close the outline.
    const auto hexagon = [&g](double r) {
        for (int i = 0; i <= 6; ++i) {
            const double a = std::numbers::pi / 3 * i - std::numbers::pi / 2;
            if (i == 0) g.moveTo(r * std::cos(a), r * std::sin(a));
            else g.lineTo(r * std::cos(a), r * std::sin(a));
        }
    };
    g.lineStyle(3, UIArt::INK);
    g.beginGradientFill(rt::GradientType::Linear, {0xFFF0B0, 0xE8A020, 0x8A4A08}, {1, 1, 1}, {0, 120, 255},
                        rt::Graphics::gradientBox(140, 140, std::numbers::pi / 2, -70, -70));
    // Both outlines belong to one fill, so the area inside the smaller one stays open.
    hexagon(66);
    hexagon(52);
    g.endFill();
    g.beginGradientFill(rt::GradientType::Linear, {0xFFF0B0, 0xE8A020, 0x8A4A08}, {1, 1, 1}, {0, 120, 255},
                        rt::Graphics::gradientBox(80, 80, std::numbers::pi / 2, -40, -40));
    // The first outline is the letter's upright; the second is its two arms, symmetrical about y
    // 0, with the notch between them at (8, 0).
    g.moveTo(-22, -34);
    g.lineTo(-8, -34);
    g.lineTo(-8, 34);
    g.lineTo(-22, 34);
    g.lineTo(-22, -34);
    g.moveTo(-4, -2);
    g.lineTo(22, -36);
    g.lineTo(34, -36);
    g.lineTo(8, 0);
    g.lineTo(34, 36);
    g.lineTo(22, 36);
    g.lineTo(-4, 2);
    g.lineTo(-4, -2);
    g.endFill();
    g.lineStyle();
    return shape;
}

// A slanted band of light that sweeps across the crest.
std::shared_ptr<rt::Shape> shine() {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    g.beginGradientFill(rt::GradientType::Linear, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF}, {0, 0.45, 0}, {0, 128, 255},
                        rt::Graphics::gradientBox(40, 10, 0, -20, 0));
    g.moveTo(-10, -80);
    g.lineTo(20, -80);
    g.lineTo(10, 80);
    g.lineTo(-20, 80);
    g.lineTo(-10, -80);
    g.endFill();
    return shape;
}

}  // namespace

LogoMovieMC::LogoMovieMC() : MovieClip(END) {
    place(1, END, "backdrop", [] {
        auto backdrop = std::make_shared<rt::Shape>();
        backdrop->graphics.beginFill(0x000000);
        backdrop->graphics.drawRect(0, 0, 800, 600);
        backdrop->graphics.endFill();
        return backdrop;
    });
    // Everything that fades sits in this one sprite, so a single alpha moves the glow, the crest
    // and the text together while the black backdrop stays solid.
    place(1, END, "card", [] {
        auto card = std::make_shared<rt::Sprite>();
        auto glow = std::make_shared<rt::Shape>();
        glow->graphics.beginGradientFill(rt::GradientType::Radial, {0x4A3A20, 0x4A3A20}, {0.8, 0}, {0, 255},
                                         rt::Graphics::gradientBox(500, 400, 0, 150, 60));
        glow->graphics.drawRect(150, 60, 500, 400);
        glow->graphics.endFill();
        card->addChild(glow);
        auto mark = crest();
        mark->x = 400;
        mark->y = 220;
        card->addChild(mark);
        auto sweep = shine();
        sweep->name = "shine";
        sweep->x = 300;
        sweep->y = 220;
        // Hidden until the frame scripts show it.
        sweep->visible = false;
        card->addChild(sweep);
        card->addChild(cardLine("KORRIN", 40, 0xF4EEDC, 310, 12));
        card->addChild(cardLine("科林游戏工作室", 18, UIArt::GOLD, 372, 6));
        return card;
    });
    frame(1, [this] {
        stop();
        showCard(0);
    });
    for (int f = START; f < END; ++f) {
        frame(f, [this, f] {
            // The fade in takes 15 steps: frame 2 gives 1/15 and frame 16 gives 15/15.
            const double in = double(f - START + 1) / (FULL - START + 1);
            // The fade out counts down over 14 steps: 14/14 at frame 52, 7/14 at frame 59 and 1/14
            // at frame 65.
            const double out = double(END - f) / (END - FADE);
            // The smaller ratio wins and is capped at 1, which holds the card between the fades:
            // at frame 30 the ratios are 29/15 and 36/14, so alpha is 1.
            showCard(std::clamp(std::min(in, out), 0.0, 1.0));
            auto card = child<rt::DisplayObjectContainer>("card");
            if (auto sweep = card ? card->getChildByName("shine") : nullptr) {
                sweep->visible = f >= FULL && f <= SWEPT;
                // The light moves from x 320 at frame 16 to 480 at frame 40, crossing the crest's
                // centre at 400 on frame 28. Outside that span x is still computed, but the light
                // is hidden.
                sweep->x = 320 + 160.0 * (f - FULL) / (SWEPT - FULL);
            }
        });
    }
    // The event goes out last, so a listener that restarts the clip isn't undone by the stop()
    // here.
    frame(END, [this] {
        showCard(0);
        stop();
        dispatchEvent(rt::Event::COMPLETE);
    });
}

// At alpha 0 the card is also made invisible.
void LogoMovieMC::showCard(double alphaIn) {
    if (auto card = getChildByName("card")) {
        card->alpha = alphaIn;
        card->visible = alphaIn > 0;
    }
}

}  // namespace qarn::uimovies
