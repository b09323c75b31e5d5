/*
 * Paints the touch controls' artwork in code: a name selects one table row, and the row's size,
 * colour and sign drive a vector drawing that is rendered into a transparent bitmap. Nothing is
 * cached, so asking twice for a name paints two bitmaps. Signs are laid out in fractions of half
 * the shorter side, so a row can change size without any change to the drawing code.
 */
#include "mob/screenpad/ScreenPadAsset.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "rt/Log.h"
#include "rt/Shape.h"

namespace qarn {

namespace {

// Placeholder artwork: a translucent disc or rounded plate in the button's colour with a
// white sign on it.
enum class Sign { Cross, Glow, Slash, Up, DoubleUp, Diamond, Chevrons, Ring, Square, Star, Bars, Close };

// One table row. The colour is 0xRRGGBB without opacity; draw() sets that itself, 0.75 for a plate
// and 0.9 at the middle of the glow.
struct Art {
    std::string_view name;
    int width, height;
    uint32_t color;
    Sign sign;
};

constexpr Art kArt[] = {
    {ScreenPadAsset::ARROW, 256, 256, 0x303848, Sign::Cross},
    {ScreenPadAsset::LIGHT, 96, 96, 0xFFF0A0, Sign::Glow},
    {ScreenPadAsset::ATTACK, 112, 112, 0xC03030, Sign::Slash},
    {ScreenPadAsset::JUMP, 112, 112, 0x3070C0, Sign::Up},
    {ScreenPadAsset::JUMP2, 112, 112, 0x3090A0, Sign::DoubleUp},
    {ScreenPadAsset::SKILL, 112, 112, 0x30A050, Sign::Diamond},
    {ScreenPadAsset::DASH, 112, 112, 0xC08020, Sign::Chevrons},
    {ScreenPadAsset::SPSKILL, 112, 112, 0x9030B0, Sign::Ring},
    {ScreenPadAsset::SPECIAL, 112, 112, 0x607080, Sign::Square},
    {ScreenPadAsset::WANJIE, 112, 112, 0xD0A020, Sign::Star},
    {ScreenPadAsset::PAUSE, 64, 64, 0x404040, Sign::Bars},
    {ScreenPadAsset::CANCEL, 96, 96, 0x804040, Sign::Close},
};

// Traces a closed outline in the current fill, ending with a line back to the first point. The
// list needs at least one point, because points[0] is read first.
void polygon(rt::Graphics& g, const std::vector<rt::Point>& points) {
    g.moveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) g.lineTo(points[i].x, points[i].y);
    g.lineTo(points[0].x, points[0].y);
}

// A triangle pointing up, centred on (cx, cy), `r` from centre to tip.
void upTriangle(rt::Graphics& g, double cx, double cy, double r) {
    polygon(g, {{cx, cy - r}, {cx + r, cy + r * 0.6}, {cx - r, cy + r * 0.6}});
}

// Every case works from the centre and from r, half the shorter side. On a 112 by 112 plate r is
// 56, so Up gets a radius of 25.2 and its tip lies at y = 30.8.
void drawSign(rt::Graphics& g, Sign sign, double w, double h) {
    double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    g.beginFill(0xFFFFFF, 0.9);
    switch (sign) {
        case Sign::Cross:
            for (int i = 0; i < 4; ++i) {
                // Angle 0 points up and grows clockwise, since x takes the sine and y the negated
                // cosine. On the 256 pixel pad r is 128: the first pass has its tip at (128, 25.6)
                // and its base at y = 57.6, reaching 19.2 to each side.
                double a = i * std::numbers::pi / 2;
                double tx = cx + std::sin(a) * r * 0.8, ty = cy - std::cos(a) * r * 0.8;
                double bx = cx + std::sin(a) * r * 0.55, by = cy - std::cos(a) * r * 0.55;
                double px = std::cos(a) * r * 0.15, py = std::sin(a) * r * 0.15;
                polygon(g, {{tx, ty}, {bx + px, by + py}, {bx - px, by - py}});
            }
            break;
        // draw() paints the glow without calling this function; the case only keeps the switch
        // complete.
        case Sign::Glow:
            break;
        case Sign::Slash:
            polygon(g, {{cx + r * 0.4, cy - r * 0.55},
                        {cx + r * 0.55, cy - r * 0.4},
                        {cx - r * 0.4, cy + r * 0.55},
                        {cx - r * 0.55, cy + r * 0.4}});
            break;
        case Sign::Up:
            upTriangle(g, cx, cy, r * 0.45);
            break;
        case Sign::DoubleUp:
            upTriangle(g, cx, cy - r * 0.2, r * 0.35);
            upTriangle(g, cx, cy + r * 0.3, r * 0.35);
            break;
        case Sign::Diamond:
            polygon(g, {{cx, cy - r * 0.5}, {cx + r * 0.5, cy}, {cx, cy + r * 0.5}, {cx - r * 0.5, cy}});
            break;
        case Sign::Chevrons:
            // The last point of each arrowhead notches its back. Tips lie 0.35 r beyond dx, so at
            // 0.05 r and 0.5 r right of the centre.
            for (double dx : {-0.3, 0.15})
                polygon(g, {{cx + r * dx, cy - r * 0.4},
                            {cx + r * (dx + 0.35), cy},
                            {cx + r * dx, cy + r * 0.4},
                            {cx + r * (dx + 0.12), cy}});
            break;
        case Sign::Ring:
            g.drawCircle(cx, cy, r * 0.5);
            g.drawCircle(cx, cy, r * 0.3);
            break;
        case Sign::Square:
            g.drawRect(cx - r * 0.35, cy - r * 0.35, r * 0.7, r * 0.7);
            break;
        case Sign::Star: {
            std::vector<rt::Point> points;
            for (int i = 0; i < 10; ++i) {
                // Ten corners 36 degrees apart alternate between the outer and the inner radius,
                // which gives five tips, the first one straight up.
                double a = i * std::numbers::pi / 5, k = i % 2 ? 0.22 : 0.55;
                points.push_back({cx + std::sin(a) * r * k, cy - std::cos(a) * r * k});
            }
            polygon(g, points);
            break;
        }
        case Sign::Bars:
            g.drawRect(cx - r * 0.4, cy - r * 0.45, r * 0.25, r * 0.9);
            g.drawRect(cx + r * 0.15, cy - r * 0.45, r * 0.25, r * 0.9);
            break;
        case Sign::Close:
            polygon(g, {{cx - r * 0.45, cy - r * 0.3},
                        {cx - r * 0.3, cy - r * 0.45},
                        {cx + r * 0.45, cy + r * 0.3},
                        {cx + r * 0.3, cy + r * 0.45}});
            polygon(g, {{cx + r * 0.3, cy - r * 0.45},
                        {cx + r * 0.45, cy - r * 0.3},
                        {cx - r * 0.3, cy + r * 0.45},
                        {cx - r * 0.45, cy + r * 0.3}});
            break;
    }
    g.endFill();
}

rt::BitmapDataPtr draw(const Art& art) {
    rt::Shape shape;
    auto& g = shape.graphics;
    double w = art.width, h = art.height;
    if (art.sign == Sign::Glow) {
        // The matrix scales the gradient with the picture and moves its centre to the middle. Both
        // stops share one colour and only the opacity falls, from 0.9 to 0, so the rim fades
        // without a change of tint.
        rt::Matrix box{w / 1638.4, 0, 0, h / 1638.4, w / 2, h / 2};
        g.beginGradientFill(rt::GradientType::Radial, {art.color, art.color}, {0.9, 0}, {0, 255}, box);
        g.drawRect(0, 0, w, h);
        g.endFill();
    } else {
        // The ellipse is inset by 2 pixels so that the outer half of the 3 pixel outline, 1.5
        // pixels, still fits inside the bitmap.
        g.lineStyle(3, 0xFFFFFF, 0.6);
        g.beginFill(art.color, 0.75);
        g.drawEllipse(2, 2, w - 4, h - 4);
        g.endFill();
        // Ends the outline; otherwise the sign would be stroked like the plate.
        g.lineStyle();
        drawSign(g, art.sign, w, h);
    }
    auto picture = rt::BitmapData::make(w, h, true, 0);
    picture->draw(shape);
    return picture;
}

}  // namespace

rt::BitmapDataPtr ScreenPadAsset::picture(std::string_view name) {
    for (const auto& art : kArt)
        if (art.name == name) return draw(art);
    rt::Log::trace("ScreenPadAsset.picture : no picture " + std::string(name));
    return nullptr;
}

}  // namespace qarn
