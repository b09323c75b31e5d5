/*
 * Draws shaded parts into a Graphics, taking points in figure space and mapping them through the
 * placement, which moves, scales and mirrors them. An outlined part sets its fill, then its line,
 * then its path, and finishes with end. That last call matters to the next part, because the line
 * style stays on the Graphics until it is cleared.
 */
#include "Brush.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Palette.h"

namespace kit {

namespace {

constexpr double kRad = std::numbers::pi / 180;

}  // namespace

Brush::P Brush::dir(double degrees) { return {std::sin(degrees * kRad), std::cos(degrees * kRad)}; }

Brush::P Brush::unit(const P& d) {
    double l = d.length();
    // A vector of no length becomes "up" instead of dividing by zero, so a limb whose two ends
    // meet still has a direction.
    return l > 0 ? scaled(d, 1 / l) : P{0, -1};
}

void Brush::shadeFill(uint32_t color, const P& c, const P& across, double width, double light, double alpha) {
    // Only the angle of `across` counts, so it is mirrored with the facing but not scaled. The lit
    // colour comes first along it: a limb pointing down has across (-1, 0), which lights its
    // front.
    P a = unit(P{across.x * place_.facing, across.y});
    P m = map(c);
    double w = std::max(len(width), 1.0);
    g_.beginGradientFill(rt::GradientType::Linear, {Palette::shade(color, light), color, Palette::shade(color, 0.62)},
                         {alpha, alpha, alpha}, {0, 110, 255},
                         rt::Graphics::gradientBox(w, w, std::atan2(a.y, a.x), m.x - w / 2, m.y - w / 2));
}

void Brush::flatFill(uint32_t color, double alpha) { g_.beginFill(color, alpha); }

void Brush::outline(double thickness) { g_.lineStyle(std::max(len(thickness), 0.8), outline_, 0.9); }

void Brush::end() {
    // Without this reset a following dot, which sets no line style, would be drawn with the
    // outline.
    g_.endFill();
    g_.lineStyle();
}

void Brush::moveTo(const P& p) {
    P q = map(p);
    g_.moveTo(q.x, q.y);
}

void Brush::lineTo(const P& p) {
    P q = map(p);
    g_.lineTo(q.x, q.y);
}

void Brush::curveTo(const P& c, const P& p) {
    P qc = map(c), q = map(p);
    g_.curveTo(qc.x, qc.y, q.x, q.y);
}

void Brush::shape(std::initializer_list<P> points, uint32_t color, const P& across, double width) {
    // Fewer than three points enclose nothing, and an empty list would break the division and the
    // first point below.
    if (points.size() < 3) return;
    P centre{0, 0};
    for (const P& p : points) centre = centre + p;
    centre = scaled(centre, 1.0 / points.size());
    shadeFill(color, centre, across, width);
    outline();
    moveTo(*points.begin());
    for (auto it = points.begin() + 1; it != points.end(); ++it) lineTo(*it);
    // The last edge is drawn explicitly so that the outline runs along it too.
    lineTo(*points.begin());
    end();
}

void Brush::limb(const P& a, const P& b, double wa, double wb, uint32_t color) {
    P d = unit(b - a), n = perp(d);
    shadeFill(color, scaled(a + b, 0.5), n, std::max(wa, wb) * 1.3);
    outline();
    moveTo(a + scaled(n, wa / 2));
    lineTo(b + scaled(n, wb / 2));
    // A quadratic curve reaches half way to its control point, so an end 10 wide bulges 3.75
    // beyond b.
    curveTo(b + scaled(d, wb * 0.75), b - scaled(n, wb / 2));
    lineTo(a - scaled(n, wa / 2));
    curveTo(a - scaled(d, wa * 0.75), a + scaled(n, wa / 2));
    end();
}

void Brush::ball(const P& c, double r, uint32_t color) {
    P m = map(c);
    double rr = len(r);
    g_.beginGradientFill(rt::GradientType::Radial, {Palette::shade(color, 1.35), color, Palette::shade(color, 0.6)}, {1, 1, 1},
                         {0, 120, 255},
                         rt::Graphics::gradientBox(rr * 2.4, rr * 2.4, 0, m.x - rr * 1.5 + rr * 0.3 * place_.facing, m.y - rr * 1.5));
    outline();
    g_.drawCircle(m.x, m.y, rr);
    end();
}

void Brush::oval(const P& c, const P& axis, double rx, double ry, uint32_t color, bool outlined) {
    // Eight quadratic arcs; the control points sit on the bounding octagon.
    P u = unit(axis), v = perp(u);
    auto at = [&](double a, double k) {
        return c + scaled(u, std::cos(a * kRad) * rx * k) + scaled(v, std::sin(a * kRad) * ry * k);
    };
    // About 1.082, where the tangents of points 45 degrees apart meet, so neighbouring arcs join
    // without a corner.
    const double k = 1 / std::cos(22.5 * kRad);
    shadeFill(color, c, v, std::max(rx, ry) * 2.2);
    if (outlined) outline();
    moveTo(at(0, 1));
    // The first arc ends at 45 degrees with its control at 22.5; the eighth ends at 360 and closes
    // the path.
    for (int i = 1; i <= 8; ++i) curveTo(at(i * 45 - 22.5, k), at(i * 45, 1));
    end();
}

void Brush::dot(const P& c, double rx, double ry, uint32_t color, double alpha) {
    P m = map(c);
    g_.beginFill(color, alpha);
    // drawEllipse takes the corner and the full size, hence the radii subtracted and doubled.
    g_.drawEllipse(m.x - len(rx), m.y - len(ry), len(rx) * 2, len(ry) * 2);
    g_.endFill();
}

void Brush::stroke(const P& a, const P& c, const P& b, double thickness, uint32_t color, double alpha) {
    g_.lineStyle(std::max(len(thickness), 0.6), color, alpha);
    moveTo(a);
    curveTo(c, b);
    end();
}

}  // namespace kit
