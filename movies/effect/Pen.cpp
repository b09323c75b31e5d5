/*
 * Turns shape requests into paths on the Graphics object that the Pen refers to but does not own.
 * Each shape returns before drawing when its alpha is zero or less, so a painter can fade a shape
 * out without a check of its own. Filled shapes open and end their own fill, and stroked shapes
 * reset the line style afterwards so that the next filled shape gets no outline. Nothing is
 * cleared here; the caller does that between frames.
 */
#include "Pen.h"

#include <cmath>
#include <numbers>

namespace fx {

namespace {

constexpr double kRad = std::numbers::pi / 180;

// A small fixed sequence of numbers in [-1, 1] so that drawings are the same every time.
double jitter(unsigned& seed) {
    // Unsigned overflow wraps, which keeps the sequence defined and repeatable. Bits 16 to 30 give
    // 0 to 32767, and dividing by 16383.5 and subtracting 1 maps that to -1 to 1. A seed of 1
    // gives 16838, or about 0.03.
    seed = seed * 1103515245u + 12345u;
    return static_cast<double>((seed >> 16) & 0x7FFF) / 16383.5 - 1;
}

}  // namespace

void Pen::glow(double cx, double cy, double r, uint32_t color, double alpha) { glowEllipse(cx, cy, r, r, color, alpha); }

void Pen::glowEllipse(double cx, double cy, double rx, double ry, uint32_t color, double alpha) {
    if (rx <= 0 || ry <= 0 || alpha <= 0) return;
    // The gradient box matches the ellipse's bounds, so the light reaches zero alpha just at the
    // edge. Stop 110 of 255 puts 45% of the alpha at about 43% of the radius.
    g_.beginGradientFill(rt::GradientType::Radial, {color, color, color}, {alpha, alpha * 0.45, 0}, {0, 110, 255},
                         rt::Graphics::gradientBox(rx * 2, ry * 2, 0, cx - rx, cy - ry));
    g_.drawEllipse(cx - rx, cy - ry, rx * 2, ry * 2);
    g_.endFill();
}

void Pen::star(double cx, double cy, int rays, double inner, double outer, double turn, uint32_t color, double alpha) {
    if (outer <= 0 || alpha <= 0) return;
    g_.beginFill(color, alpha);
    // Even corners lie on the outer radius and odd ones on the inner, so 4 rays give 8 corners 45
    // degrees apart. No line returns to the first corner; closing the outline is left to the fill.
    for (int i = 0; i < rays * 2; ++i) {
        double a = (turn + 180.0 * i / rays) * kRad;
        double r = i % 2 == 0 ? outer : inner;
        if (i == 0)
            g_.moveTo(cx + r * std::cos(a), cy + r * std::sin(a));
        else
            g_.lineTo(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    g_.endFill();
}

void Pen::ring(double cx, double cy, double r, double thickness, uint32_t color, double alpha) {
    ellipseRing(cx, cy, r, r, thickness, color, alpha);
}

void Pen::ellipseRing(double cx, double cy, double rx, double ry, double thickness, uint32_t color, double alpha) {
    if (rx <= 0 || ry <= 0 || alpha <= 0) return;
    g_.lineStyle(thickness, color, alpha);
    g_.drawEllipse(cx - rx, cy - ry, rx * 2, ry * 2);
    g_.endFill();
    g_.lineStyle();
}

void Pen::disc(double cx, double cy, double r, uint32_t color, double alpha) {
    if (r <= 0 || alpha <= 0) return;
    g_.beginFill(color, alpha);
    g_.drawCircle(cx, cy, r);
    g_.endFill();
}

void Pen::slash(double cx, double cy, double angle, double length, double width, uint32_t color, double alpha) {
    if (length <= 0 || alpha <= 0) return;
    double c = std::cos(angle * kRad), s = std::sin(angle * kRad);
    // Maps blade coordinates to the clip's: u runs along the angle, v across it.
    auto at = [&](double u, double v) { return std::pair{cx + u * c - v * s, cy + u * s + v * c}; };
    auto [x0, y0] = at(-length / 2, 0);
    auto [x1, y1] = at(length / 2, 0);
    // A quadratic curve rises only half as far as its control point. With width 10 the outer edge
    // peaks at 10 and the inner at 3, so the blade is 7 thick in the middle and pointed at both
    // ends.
    auto [ox, oy] = at(0, -width * 2);
    auto [ix, iy] = at(0, -width * 0.6);
    g_.beginFill(color, alpha);
    g_.moveTo(x0, y0);
    g_.curveTo(ox, oy, x1, y1);
    g_.curveTo(ix, iy, x0, y0);
    g_.endFill();
}

void Pen::arc(double cx, double cy, double r, double a0, double a1, double thickness, uint32_t color, double alpha) {
    if (r <= 0 || alpha <= 0) return;
    g_.lineStyle(thickness, color, alpha);
    const int steps = 16;
    // The inclusive bound gives 17 points for 16 segments, so both end angles are reached. From 0
    // to 90 degrees each step is 5.625; an a1 below a0 runs the other way.
    for (int i = 0; i <= steps; ++i) {
        double a = (a0 + (a1 - a0) * i / steps) * kRad;
        if (i == 0)
            g_.moveTo(cx + r * std::cos(a), cy + r * std::sin(a));
        else
            g_.lineTo(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    g_.endFill();
    g_.lineStyle();
}

void Pen::flame(double cx, double baseY, double width, double height, uint32_t color, double alpha) {
    if (height <= 0 || alpha <= 0) return;
    g_.beginFill(color, alpha);
    g_.moveTo(cx - width / 2, baseY);
    g_.curveTo(cx - width / 2, baseY - height * 0.6, cx, baseY - height);
    g_.curveTo(cx + width / 2, baseY - height * 0.6, cx + width / 2, baseY);
    // The base bulges below baseY by half the control offset: a width of 20 sags 3 units.
    g_.curveTo(cx, baseY + width * 0.3, cx - width / 2, baseY);
    g_.endFill();
}

void Pen::shard(double cx, double cy, double angle, double length, double width, uint32_t color, double alpha) {
    if (length <= 0 || alpha <= 0) return;
    double c = std::cos(angle * kRad), s = std::sin(angle * kRad);
    auto at = [&](double u, double v) { return std::pair{cx + u * c - v * s, cy + u * s + v * c}; };
    g_.beginFill(color, alpha);
    auto [x0, y0] = at(0, 0);
    // The widest point sits 35% along, so a shard of length 40 is widest at 14 and tapers longer
    // towards its tip.
    auto [x1, y1] = at(length * 0.35, -width / 2);
    auto [x2, y2] = at(length, 0);
    auto [x3, y3] = at(length * 0.35, width / 2);
    g_.moveTo(x0, y0);
    g_.lineTo(x1, y1);
    g_.lineTo(x2, y2);
    g_.lineTo(x3, y3);
    g_.endFill();
}

void Pen::bolt(double x0, double y0, double x1, double y1, int kinks, unsigned seed, double thickness, uint32_t color,
               double alpha) {
    if (alpha <= 0) return;
    double dx = x1 - x0, dy = y1 - y0;
    double len = std::hypot(dx, dy);
    // Coinciding end points have no direction, and the normal below would divide by zero.
    if (len <= 0) return;
    double nx = -dy / len, ny = dx / len;
    g_.lineStyle(thickness, color, alpha);
    g_.moveTo(x0, y0);
    // Only the inner points are shifted, by at most 18% of the length along the normal, so the
    // bolt meets both ends exactly. 5 kinks give 4 shifted points; 1 or fewer gives a straight
    // line. The seed is a by-value copy, so equal arguments redraw the same bolt.
    for (int i = 1; i < kinks; ++i) {
        double t = double(i) / kinks;
        double off = jitter(seed) * len * 0.18;
        g_.lineTo(x0 + dx * t + nx * off, y0 + dy * t + ny * off);
    }
    g_.lineTo(x1, y1);
    g_.endFill();
    g_.lineStyle();
}

void Pen::line(double x0, double y0, double x1, double y1, double thickness, uint32_t color, double alpha) {
    if (alpha <= 0) return;
    g_.lineStyle(thickness, color, alpha);
    g_.moveTo(x0, y0);
    g_.lineTo(x1, y1);
    g_.endFill();
    g_.lineStyle();
}

void Pen::rect(double x, double y, double w, double h, uint32_t color, double alpha) {
    if (alpha <= 0) return;
    g_.beginFill(color, alpha);
    g_.drawRect(x, y, w, h);
    g_.endFill();
}

}  // namespace fx
