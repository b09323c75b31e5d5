/*
 * Draws the vector pieces and captions that the screens are put together from. Every method is
 * static, and those returning a display object build a new one on each call, so calls share no
 * state. Small methods feed larger ones: button lays a centredCaption on a panel, panel is a plate
 * with set colours, plate traces its outline with chamfer, and headingPair goes through heading
 * and centredCaption to caption. floorBand, chamfer and cornerWedges draw into the caller's
 * graphics instead. backdrop, floorBand and vignette assume an 800 × 600 screen.
 */
#include "ui/movies/UIArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "rt/DropShadowFilter.h"
#include "rt/GlowFilter.h"

namespace qarn::uimovies {

// Works on red, green and blue one at a time and drops bits above the low 24.
uint32_t UIArt::shade(uint32_t color, double factor) {
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const double c = (color >> shift & 0xFF) / 255.0;
        // Above 1 the channel moves towards full by the part over 1, so even a zero channel
        // lightens: with 1.45, 0 becomes 115 and 128 becomes 185. With 0.5, 128 becomes 64. A
        // factor of 2 or more gives white.
        const double v = factor <= 1 ? c * factor : c + (1 - c) * (factor - 1);
        // Adding 0.5 before the cast rounds to the nearest value, as the cast alone would cut the
        // fraction off.
        out |= uint32_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5) << shift;
    }
    return out;
}

std::shared_ptr<rt::Shape> UIArt::backdrop() {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    g.beginGradientFill(rt::GradientType::Linear, {DEEP, NIGHT, 0x22284A}, {1, 1, 1}, {0, 150, 255},
                        rt::Graphics::gradientBox(800, FLOOR_TOP, std::numbers::pi / 2));
    g.drawRect(0, 0, 800, FLOOR_TOP);
    g.endFill();
    // A glow low in the middle, as of a light behind the floor's horizon.
    g.beginGradientFill(rt::GradientType::Radial, {0x3A4A8A, 0x3A4A8A}, {0.55, 0}, {0, 255},
                        rt::Graphics::gradientBox(900, 500, 0, -50, FLOOR_TOP - 300));
    // The glow's box is centred on (400, 490) and reaches down to 740, so this rectangle cuts it
    // off at the floor line.
    g.drawRect(0, 0, 800, FLOOR_TOP);
    g.endFill();
    floorBand(g, FLOOR_TOP, 0xA82A22, 0x4A0E0E);
    return shape;
}

// `top` must stay below 600, since the band's height is 600 - top.
void UIArt::floorBand(rt::Graphics& g, double top, uint32_t light, uint32_t dark, double alpha) {
    g.beginGradientFill(rt::GradientType::Linear, {light, dark}, {alpha, alpha}, {0, 255},
                        rt::Graphics::gradientBox(800, 600 - top, std::numbers::pi / 2, 0, top));
    g.drawRect(0, top, 800, 600 - top);
    g.endFill();
    // The gold line comes after the band so that it lies over it, and its 0.8 does not follow
    // `alpha`.
    g.beginFill(GOLD, 0.8);
    g.drawRect(0, top, 800, 2);
    g.endFill();
}

// Runs clockwise from the top edge back to its starting point. It begins no fill or line itself,
// so the caller must do that first. `cut` should be no more than half of the shorter side, or the
// cut corners cross each other.
void UIArt::chamfer(rt::Graphics& g, double x, double y, double w, double h, double cut) {
    g.moveTo(x + cut, y);
    g.lineTo(x + w - cut, y);
    g.lineTo(x + w, y + cut);
    g.lineTo(x + w, y + h - cut);
    g.lineTo(x + w - cut, y + h);
    g.lineTo(x + cut, y + h);
    g.lineTo(x, y + h - cut);
    g.lineTo(x, y + cut);
    g.lineTo(x + cut, y);
}

void UIArt::cornerWedges(rt::Graphics& g, double w, double h, double cut, uint32_t color) {
    // Each entry is a corner and the directions that lead inwards from it. For the bottom right
    // one, (w, h) with -1 and -1, the triangle joins (w, h), (w - cut, h) and (w, h - cut), which
    // is the piece chamfer leaves out there.
    for (auto [x, y, dx, dy] : {std::tuple{0.0, 0.0, 1.0, 1.0}, {w, 0.0, -1.0, 1.0}, {0.0, h, 1.0, -1.0},
                                {w, h, -1.0, -1.0}}) {
        g.beginFill(color);
        g.moveTo(x, y);
        g.lineTo(x + cut * dx, y);
        g.lineTo(x, y + cut * dy);
        g.lineTo(x, y);
        g.endFill();
    }
}

std::shared_ptr<rt::Shape> UIArt::panel(double x, double y, double w, double h, double alpha) {
    // The cut shrinks with small panels so that at least half of each side stays straight: a 100 ×
    // 30 panel gets 7.5 instead of 10.
    return plate(x, y, w, h, std::min({10.0, w / 4, h / 4}), 0x28344E, PANEL, GOLD, 2, alpha);
}

std::shared_ptr<rt::Shape> UIArt::plate(double x, double y, double w, double h, double cut, uint32_t top,
                                        uint32_t bottom, uint32_t rim, double rimWidth, double alpha) {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    if (rimWidth > 0) g.lineStyle(rimWidth, rim);
    g.beginGradientFill(rt::GradientType::Linear, {top, bottom}, {alpha, alpha}, {0, 255},
                        rt::Graphics::gradientBox(w, h, std::numbers::pi / 2, x, y));
    chamfer(g, x, y, w, h, cut);
    g.endFill();
    // Clears the line style, so later drawing in this shape does not take on the rim.
    g.lineStyle();
    return shape;
}

std::shared_ptr<rt::Shape> UIArt::rays(double cx, double cy, uint32_t color, double alpha, int count, double reach) {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    // Half a ray's angle. Rays and gaps are equally wide: 16 rays are 11.25 degrees each, one
    // every 22.5 degrees.
    const double half = std::numbers::pi / count / 2;
    for (int i = 0; i < count; ++i) {
        const double a = 2 * std::numbers::pi * i / count;
        // One fill a ray: rays of one fill that overlapped would cancel out.
        g.beginGradientFill(rt::GradientType::Radial, {color, color}, {alpha, 0}, {0, 255},
                            rt::Graphics::gradientBox(reach * 2, reach * 2, 0, cx - reach, cy - reach));
        g.moveTo(cx, cy);
        // Both outer corners lie `reach` from the centre, where the gradient has faded to 0, so
        // the rays show no hard end.
        g.lineTo(cx + reach * std::cos(a - half), cy + reach * std::sin(a - half));
        g.lineTo(cx + reach * std::cos(a + half), cy + reach * std::sin(a + half));
        g.lineTo(cx, cy);
        g.endFill();
    }
    return shape;
}

std::shared_ptr<rt::Shape> UIArt::vignette() {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    // The ellipse is centred on (400, 300) with radii 550 and 450, and stays clear up to 150/255
    // of the way out. The screen's corners, at about 0.99 of the way, get an alpha near 0.53; the
    // middle of the left and right edges gets about 0.19.
    g.beginGradientFill(rt::GradientType::Radial, {0x000000, 0x000000, 0x000000}, {0, 0, 0.55}, {0, 150, 255},
                        rt::Graphics::gradientBox(1100, 900, 0, -150, -150));
    g.drawRect(0, 0, 800, 600);
    g.endFill();
    return shape;
}

std::shared_ptr<rt::Shape> UIArt::corners(double x, double y, double w, double h, double length, double thickness,
                                          uint32_t color) {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    g.beginFill(color);
    for (auto [cx, cy, sx, sy] : {std::tuple{x, y, 1.0, 1.0}, {x + w, y, -1.0, 1.0}, {x, y + h, 1.0, -1.0},
                                  {x + w, y + h, -1.0, -1.0}}) {
        g.drawRect(sx > 0 ? cx : cx - length, sy > 0 ? cy : cy - thickness, length, thickness);
        // The upright arm starts past the flat one, so the two never overlap within the single
        // fill. For a 100 × 50 area at (0, 0), length 12 and thickness 3, the bottom right bracket
        // is 12 × 3 at (88, 47) and 3 × 9 at (97, 38).
        g.drawRect(sx > 0 ? cx : cx - thickness, sy > 0 ? cy + thickness : cy - length, thickness, length - thickness);
    }
    g.endFill();
    return shape;
}

std::shared_ptr<rt::Sprite> UIArt::headingPair(const std::string& text, const std::string& cn, double size,
                                               double cnSize, double gap, uint32_t color) {
    auto pair = std::make_shared<rt::Sprite>();
    pair->addChild(heading(text, size, color));
    auto line = heading(cn, cnSize, WHITE);
    // `gap` is measured from top to top, so it has to include the first line's height.
    line->y = gap;
    pair->addChild(line);
    return pair;
}

std::shared_ptr<rt::Sprite> UIArt::heading(const std::string& text, double size, uint32_t color) {
    auto holder = centredCaption(text, size, color);
    // The filters go on the holder, so the field inside stays a plain caption.
    holder->filters = {std::make_shared<rt::GlowFilter>(INK, 1, 4, 4, 8),
                       std::make_shared<rt::DropShadowFilter>(4, 60, 0x000000, 0.6, 4, 4, 1)};
    return holder;
}

rt::TextFieldPtr UIArt::caption(const std::string& text, double size, uint32_t color) {
    auto field = std::make_shared<rt::TextField>();
    field->setDefaultTextFormat(rt::TextFormat{.size = size, .color = color, .bold = true});
    field->setAutoSize(rt::TextField::AutoSize::Left);
    field->setText(text);
    field->selectable = false;
    // Keeps the caption from taking the pointer from whatever it lies on, such as a button's
    // panel.
    field->mouseEnabled = false;
    return field;
}

std::shared_ptr<rt::Sprite> UIArt::centredCaption(const std::string& text, double size, uint32_t color) {
    auto holder = std::make_shared<rt::Sprite>();
    auto field = caption(text, size, color);
    // A field 120 wide starts at -60. This is worked out once, so a text changed later is not
    // centred again.
    field->x = -field->width() / 2;
    holder->addChild(field);
    return holder;
}

std::shared_ptr<rt::Sprite> UIArt::button(const std::string& text, double w, double h, double size,
                                          uint32_t color) {
    auto holder = std::make_shared<rt::Sprite>();
    holder->addChild(panel(0, 0, w, h));
    auto label = centredCaption(text, size, color);
    // The label's origin is already its middle, so half the button's width is enough. Its y does
    // need the height: a label 24 high on a button 60 high goes to 18.
    label->x = w / 2;
    label->y = (h - label->height()) / 2;
    holder->addChild(label);
    return holder;
}

std::shared_ptr<rt::Shape> UIArt::keyCap(double w, double h, double depth, uint32_t top, uint32_t bottom,
                                          uint32_t rim, double rimWidth) {
    auto cap = std::make_shared<rt::Shape>();
    auto& g = cap->graphics;
    // Face and side are centred together, so the face's own middle is depth / 2 above the origin.
    // With w and h 40 and depth 6, the face spans -23 to 17 and the side -17 to 23, leaving 6 of
    // the side in view.
    const double x = -w / 2, y = -(h + depth) / 2, round = std::min(w, h) / 4;
    g.beginFill(shade(bottom, 0.35));
    g.drawRoundRect(x, y + depth, w, h, round, round);
    g.endFill();
    g.lineStyle(rimWidth, rim);
    g.beginGradientFill(rt::GradientType::Linear, {top, bottom}, {1, 1}, {0, 255},
                        rt::Graphics::gradientBox(w, h, std::numbers::pi / 2, x, y));
    g.drawRoundRect(x, y, w, h, round, round);
    g.endFill();
    g.lineStyle();
    return cap;
}

std::shared_ptr<rt::Shape> UIArt::box(double x, double y, double w, double h, uint32_t fill, double fillAlpha,
                                       double rimWidth, uint32_t rim) {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    if (rimWidth > 0) g.lineStyle(rimWidth, rim);
    g.beginFill(fill, fillAlpha);
    g.drawRect(x, y, w, h);
    g.endFill();
    return shape;
}

std::shared_ptr<rt::Shape> UIArt::frame(double x, double y, double w, double h, double thickness, uint32_t color) {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    g.beginFill(color);
    g.drawRect(x, y, w, thickness);
    g.drawRect(x, y + h - thickness, w, thickness);
    // The side bars leave out the corners that the top and bottom bars cover, so no parts of the
    // one fill overlap. `h` must be more than twice `thickness`.
    g.drawRect(x, y + thickness, thickness, h - 2 * thickness);
    g.drawRect(x + w - thickness, y + thickness, thickness, h - 2 * thickness);
    g.endFill();
    return shape;
}

std::shared_ptr<rt::Shape> UIArt::arrow(int dir, double size, uint32_t color) {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    const double s = size / 2;
    // The outline grows with the arrow but not below 1.5: size 24 gets 2, and sizes under 18 get
    // 1.5.
    g.lineStyle(std::max(1.5, size / 12), INK);
    g.beginGradientFill(rt::GradientType::Linear, {shade(color, 1.45), color, shade(color, 0.7)}, {1, 1, 1},
                        {0, 110, 255}, rt::Graphics::gradientBox(size, size, std::numbers::pi / 2, -s, -s));
    switch (dir) {
        case -1:
            g.moveTo(-s, 0);
            g.lineTo(s, -s);
            g.lineTo(s, s);
            break;
        case 1:
            g.moveTo(s, 0);
            g.lineTo(-s, -s);
            g.lineTo(-s, s);
            break;
        case -2:
            g.moveTo(0, -s);
            g.lineTo(s, s);
            g.lineTo(-s, s);
            break;
        // Any value other than -1, 1 and -2 points down, 0 included.
        default:
            g.moveTo(0, s);
            g.lineTo(s, -s);
            g.lineTo(-s, -s);
            break;
    }
    g.endFill();
    return shape;
}

}  // namespace qarn::uimovies
