#pragma once
// Draws a figure's parts in the figure's own space (x along its facing, y down) through a
// placement, in the one style of the game: every part a flat shape shaded across its
// width, lit from the front and above, with a dark outline. Limbs are tapered capsules,
// joints and heads balls, cloth any closed path.
#include <cstdint>
#include <initializer_list>

#include "Place.h"
#include "rt/Graphics.h"
#include "rt/Point.h"

namespace kit {

class Brush {
public:
    using P = rt::Point;

    Brush(rt::Graphics& g, const Place& place, uint32_t outline) : g_(g), place_(place), outline_(outline) {}

    P map(const P& p) const { return {place_.x + p.x * place_.scale * place_.facing, place_.y + p.y * place_.scale}; }
    double len(double v) const { return v * place_.scale; }
    double facing() const { return place_.facing; }
    rt::Graphics& graphics() { return g_; }

    // A shaded fill across `across` (a direction in figure space) centred on c, `width`
    // wide; `light` is how far the lit side is lightened.
    void shadeFill(uint32_t color, const P& c, const P& across, double width, double light = 1.3, double alpha = 1);
    void flatFill(uint32_t color, double alpha = 1);
    void outline(double thickness = 1.4);
    void end();

    void moveTo(const P& p);
    void lineTo(const P& p);
    void curveTo(const P& c, const P& p);

    // A closed shape through `points`, shaded across `across`, outlined.
    void shape(std::initializer_list<P> points, uint32_t color, const P& across, double width);
    // A limb from a to b, wa wide at a and wb at b, with rounded ends.
    void limb(const P& a, const P& b, double wa, double wb, uint32_t color);
    void ball(const P& c, double r, uint32_t color);
    // An ellipse turned along `axis`, rx along it and ry across, shaded and outlined.
    void oval(const P& c, const P& axis, double rx, double ry, uint32_t color, bool outlined = true);
    // A plain filled ellipse along the axes, no outline (eyes, shadows, lights).
    void dot(const P& c, double rx, double ry, uint32_t color, double alpha = 1);
    // A stroke from a over c to b (a brow, a mouth, a crease).
    void stroke(const P& a, const P& c, const P& b, double thickness, uint32_t color, double alpha = 1);

    // Vector helpers of figure space.
    static P dir(double degrees);  // 0 down, 90 forward, 180 up
    static P scaled(const P& p, double s) { return {p.x * s, p.y * s}; }
    static P perp(const P& d) { return {-d.y, d.x}; }
    static P unit(const P& d);
    static P lerp(const P& a, const P& b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

private:
    rt::Graphics& g_;
    Place place_;
    uint32_t outline_;
};

}  // namespace kit
