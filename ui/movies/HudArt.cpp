/*
 * Draws the HUD's shared pieces as vector shapes and text fields; each call returns a new object
 * for the caller to place. The functions keep no state, and the shading and ink colour come from
 * UIArt. The rectangle is drawn at the coordinates given, while the band and the hexagon are drawn
 * around (0, 0) and so are positioned by their centre.
 */
#include "ui/movies/HudArt.h"

#include <algorithm>
#include <numbers>
#include <string>

#include "rt/DropShadowFilter.h"
#include "rt/GlowFilter.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

std::shared_ptr<rt::Shape> HudArt::rect(double x, double y, double w, double h, uint32_t color, double alpha,
                                        int64_t edge) {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    // The edge is a signed 64-bit value so that -1, no outline, stays distinct from every 32-bit
    // colour, black included.
    if (edge >= 0) g.lineStyle(1, uint32_t(edge));
    // The gradient box stays at least 1 wide and high even when the rectangle is empty, as for a
    // bar at w = 0.
    g.beginGradientFill(rt::GradientType::Linear, {UIArt::shade(color, 1.3), color, UIArt::shade(color, 0.72)},
                        {alpha, alpha, alpha}, {0, 110, 255},
                        rt::Graphics::gradientBox(std::max(w, 1.0), std::max(h, 1.0), std::numbers::pi / 2, x, y));
    g.drawRect(x, y, w, h);
    g.endFill();
    return shape;
}

std::shared_ptr<rt::TextField> HudArt::text(double w, double size, uint32_t color, rt::TextFormat::Align align,
                                            std::string_view value) {
    auto txt = std::make_shared<rt::TextField>();
    rt::TextFormat format{.font = "黑体", .size = size, .color = color, .bold = true};
    format.align = align;
    txt->setDefaultTextFormat(format);
    txt->selectable = false;
    txt->setWidth(w);
    txt->setHeight(size * 1.5);
    txt->setText(std::string(value));
    txt->filters = {std::make_shared<rt::GlowFilter>(UIArt::INK, 0.9, 3, 3, size >= 28 ? 6 : 3)};
    if (size >= 28) txt->filters.push_back(std::make_shared<rt::DropShadowFilter>(4, 60, 0x000000, 0.5, 4, 4, 1));
    return txt;
}

std::shared_ptr<rt::Shape> HudArt::band(double w, double h, double alpha) {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    // Alpha climbs over the first 70/255 of the width, holds until 185/255 and falls to zero
    // again.
    g.beginGradientFill(rt::GradientType::Linear, {0x000000, 0x000000, 0x000000, 0x000000}, {0, alpha, alpha, 0},
                        {0, 70, 185, 255}, rt::Graphics::gradientBox(w, h, 0, -w / 2, -h / 2));
    g.drawRect(-w / 2, -h / 2, w, h);
    g.endFill();
    // Both lines lie inside the band: for h = 100 they start at y -50 and y 48, each 2 high.
    for (double y : {-h / 2, h / 2 - 2}) {
        g.beginGradientFill(rt::GradientType::Linear, {ACCENT, ACCENT, ACCENT}, {0, 0.9, 0}, {0, 128, 255},
                            rt::Graphics::gradientBox(w, 2, 0, -w / 2, y));
        g.drawRect(-w / 2, y, w, 2);
        g.endFill();
    }
    return shape;
}

std::shared_ptr<rt::Shape> HudArt::hexagon(double w, double h) {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    // The slanted corners are set in by 0.55 of half the height: h = 40 gives 11. The width must
    // exceed twice that, or the ends of the top edge cross over.
    const double cut = h / 2 * 0.55;
    g.lineStyle(2, ACCENT);
    g.beginGradientFill(rt::GradientType::Linear, {0x2A3A5C, PANEL, 0x05080E}, {0.95, 0.95, 0.95}, {0, 120, 255},
                        rt::Graphics::gradientBox(w, h, std::numbers::pi / 2, -w / 2, -h / 2));
    g.moveTo(-w / 2 + cut, -h / 2);
    g.lineTo(w / 2 - cut, -h / 2);
    g.lineTo(w / 2, 0);
    g.lineTo(w / 2 - cut, h / 2);
    g.lineTo(-w / 2 + cut, h / 2);
    g.lineTo(-w / 2, 0);
    g.lineTo(-w / 2 + cut, -h / 2);
    g.endFill();
    g.lineStyle();
    return shape;
}

}  // namespace qarn::uimovies
