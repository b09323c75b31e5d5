/*
 * Paints one frame of an effect from nothing but the mark's fields and the frame number. No state
 * is kept between frames, so they can be painted in any order and repeat exactly. The frame
 * becomes a progress t and a fade, and the branch for the kind scales its shapes by size and moves
 * them by t. Later shapes lie over earlier ones, so the glows and dark strokes generally come
 * first.
 */
#include "Mark.h"

#include <cmath>
#include <numbers>

#include "Palette.h"
#include "Pen.h"

namespace kit {

namespace {

constexpr double kRad = std::numbers::pi / 180;

}  // namespace

void Mark::paint(rt::Graphics& g, int f) const {
    if (f < from || f > to) return;
    // Runs from 0 on the first frame to 1 on the last: from 10 to 14, frame 12 gives 0.5. A mark
    // of a single frame takes 1, which avoids dividing by zero.
    double t = to > from ? static_cast<double>(f - from) / (to - from) : 1.0;
    // Falls slowly at first and then fast: 0.75 at half time, 0 on the last frame. Terms added to
    // it below keep a stroke from reaching zero width.
    double fade = 1 - t * t;
    fx::Pen pen(g);
    uint32_t light = Palette::shade(color, 1.6), deep = Palette::shade(color, 0.6);
    switch (kind) {
        case Kind::Slash: {
            // A crescent that sweeps through its arc and thins out.
            double sweep = angle - 60 + 120 * std::min(t * 1.6, 1.0);
            pen.arc(x, y, size, angle - 70, sweep, 9 * fade + 1, deep, 0.55 * fade);
            pen.arc(x, y, size, angle - 60, sweep, 4 * fade + 1, light, 0.95 * fade);
            break;
        }
        case Kind::Blast:
            // The three shapes spread at different rates: over the mark's life the glow goes from
            // 0.6 to 1.6 of size, the star's points from 0.5 to 1.2 and the ring from 0.4 to 1.3.
            pen.glow(x, y, size * (0.6 + t), color, 0.8 * fade);
            pen.star(x, y, 8, size * 0.2 * (1 + t), size * (0.5 + 0.7 * t), angle + 20 * t, light, 0.9 * fade);
            pen.ring(x, y, size * (0.4 + 0.9 * t), 3 * fade + 1, light, 0.8 * fade);
            break;
        case Kind::Bolt:
            // Both strokes take the same seed, so the thin light one runs along the thick dark
            // one; the seed changes with the frame, which makes the bolt flicker.
            pen.bolt(x, y, toX, toY, 6, static_cast<unsigned>(f * 7919), 6, deep, 0.6 * fade + 0.2);
            pen.bolt(x, y, toX, toY, 6, static_cast<unsigned>(f * 7919), 2.5, light, 0.95);
            pen.glow(toX, toY, size * 0.5, color, 0.6 * fade);
            break;
        case Kind::Ring:
            // Much wider than high, so that it reads as lying on the ground: at size 40 the two
            // extents go from 12 and 3.2 to 52 and 10.4.
            pen.ellipseRing(x, y, size * (0.3 + t), size * (0.08 + 0.18 * t), 5 * fade + 1, light, 0.9 * fade);
            pen.glowEllipse(x, y, size * (0.4 + t), size * 0.2, color, 0.5 * fade);
            break;
        case Kind::Crack:
            for (int i = 0; i < 5; ++i) {
                double a = (i - 2) * 0.5;
                // The cracks reach full length at a third of the time; the outermost get 0.7 of
                // the middle one's length.
                double len = size * (0.4 + 0.6 * std::min(t * 3, 1.0)) * (1 - std::abs(i - 2) * 0.15);
                // The cosine is positive for these angles, so the sign sends the first two cracks
                // left and the others right. The seed depends on i alone, which keeps each crack's
                // shape from frame to frame.
                pen.bolt(x, y, x + std::cos(a) * len * (i < 2 ? -1 : 1), y + std::abs(std::sin(a)) * 6, 3,
                         static_cast<unsigned>(i * 31 + 7), 3, deep, fade);
            }
            for (int i = 0; i < 6; ++i) {
                double dx = (i - 2.5) * size * 0.25 * (0.5 + t);
                // A thrown stone's parabola, negative being up: the factor in t peaks near 0.41 at
                // t = 0.58 and is back to 0.2 at the end.
                double dy = -size * (1.4 * t - 1.2 * t * t) * (0.6 + 0.15 * (i % 3));
                pen.shard(x + dx, y + dy - 4, angle + i * 50 + 200 * t, size * 0.22, size * 0.09, color, fade);
            }
            break;
        case Kind::Aura:
            // Driven by the frame number and not by t or fade, so the aura holds its strength up
            // to its last frame. The ring widens and fades over about 14 frames, then starts
            // again.
            pen.glowEllipse(x, y, size * (0.9 + 0.1 * std::sin(f * 0.6)), size * 1.3, color, 0.45);
            pen.ellipseRing(x, y, size * (0.6 + 0.4 * std::fmod(f * 0.07, 1.0)), size * 0.9, 2, light,
                            0.6 * (1 - std::fmod(f * 0.07, 1.0)));
            break;
        case Kind::Flame:
            pen.glow(x, y - size * 0.4, size * 0.8, color, 0.5 * fade);
            for (int i = -1; i <= 1; ++i)
                pen.flame(x + i * size * 0.3, y, size * 0.45, size * (0.9 + 0.25 * std::sin(f * 0.9 + i)), i == 0 ? light : color,
                          0.9 * fade + 0.1);
            break;
        case Kind::Orb: {
            // A straight flight at even speed, without fading. The tail covers 0.15 of the whole
            // path: from x = 0 to 200, at half time the orb is at 100 and its tail ends at 70.
            double ox = x + (toX - x) * t, oy = y + (toY - y) * t;
            pen.glow(ox, oy, size, color, 0.75);
            pen.disc(ox, oy, size * 0.35, light, 0.95);
            pen.line(ox, oy, ox - (toX - x) * 0.15, oy - (toY - y) * 0.15, size * 0.3, color, 0.4);
            break;
        }
        case Kind::Rock: {
            // A pillar of stone rising from the ground and crumbling.
            double rise = std::min(t * 3, 1.0);
            double hgt = size * rise;
            // The box follows the pillar's current height; the added 1 keeps it from being flat on
            // the first frame, when hgt is 0.
            g.beginGradientFill(rt::GradientType::Linear, {light, color, deep}, {fade, fade, fade}, {0, 110, 255},
                                rt::Graphics::gradientBox(size * 0.5, hgt + 1, 0, x - size * 0.25, y - hgt));
            g.moveTo(x - size * 0.28, y);
            g.lineTo(x - size * 0.16, y - hgt * 0.8);
            g.lineTo(x + size * 0.02, y - hgt);
            g.lineTo(x + size * 0.2, y - hgt * 0.7);
            g.lineTo(x + size * 0.3, y);
            g.endFill();
            break;
        }
        case Kind::Wind:
            // Three curls turning about the point, thinning as the gust passes.
            for (int i = 0; i < 3; ++i) {
                // Three radii a third of a turn apart, all turning 240 degrees over the mark's
                // life.
                double r = size * (0.35 + 0.2 * i) * (0.7 + 0.5 * t), a0 = angle + 120 * i + 240 * t;
                pen.arc(x, y, r, a0, a0 + 150, 4 * fade + 1, i == 1 ? light : color, 0.85 * fade);
            }
            for (int i = 0; i < 3; ++i) {
                // The streaks cross from 0.6 of size left of the point to 0.6 right of it, each
                // set 8 further right than the one above.
                double ly = y + (i - 1) * size * 0.3, lx = x - size * (0.6 - t * 1.2) + i * 8;
                pen.line(lx, ly, lx + size * 0.6, ly, 2 * fade + 0.5, light, 0.6 * fade);
            }
            break;
        case Kind::Splash: {
            // A crown of water thrown up, its drops flying out and falling.
            pen.ellipseRing(x, y, size * (0.3 + 0.8 * t), size * (0.1 + 0.15 * t), 3 * fade + 1, light, 0.8 * fade);
            pen.star(x, y, 7, size * 0.15, size * (0.3 + 0.4 * std::min(t * 2, 1.0)), 180 + angle, color, 0.7 * fade);
            for (int i = 0; i < 7; ++i) {
                // The angles go from -160 to -22 degrees, all upward since y grows downward.
                double a = (-160 + i * 23) * kRad, v = size * (0.6 + 0.15 * (i % 3));
                // The squared term pulls the drops down: the middle one (i = 3, almost straight
                // up) is back near its starting height at t = 0.5 and ends about 0.6 of size below
                // it.
                double dx = std::cos(a) * v * t, dy = std::sin(a) * v * t + size * 1.2 * t * t;
                pen.disc(x + dx, y + dy, size * 0.06 * (1.2 - t * 0.5), i % 2 ? light : color, 0.9 * fade);
            }
            break;
        }
        case Kind::Shards:
            // Shards of ice or crystal bursting out from the point.
            pen.glow(x, y, size * 0.6, color, 0.5 * fade);
            for (int i = 0; i < 7; ++i) {
                double a = angle + i * 360.0 / 7 + 11 * (i % 2), reach = size * (0.2 + 0.6 * std::min(t * 2.5, 1.0));
                // The position needs radians, while the shard itself is turned by the same angle
                // in degrees, so each points outward.
                double sx = x + std::cos(a * kRad) * reach, sy = y + std::sin(a * kRad) * reach;
                pen.shard(sx, sy, a, size * (0.35 + 0.1 * (i % 3)), size * 0.1, i % 2 ? light : color, fade);
            }
            break;
        case Kind::Smoke:
            // Puffs rising and spreading, thinning out.
            for (int i = 0; i < 5; ++i) {
                double rise = size * (0.15 + 0.9 * t) * (0.5 + 0.25 * (i % 3)), spread = (i - 2) * size * 0.3 * (0.6 + t);
                // Later puffs are smaller, down to 0.68 of the first, so the cloud looks uneven.
                double r = size * (0.25 + 0.3 * t) * (1 - 0.08 * i);
                pen.glow(x + spread, y - rise, r * 1.4, deep, 0.35 * fade);
                pen.disc(x + spread, y - rise, r, Palette::mix(color, 0x909090, 0.4), 0.45 * fade);
            }
            break;
        case Kind::Spark:
            // Crackling arcs of electricity out of a bright core.
            pen.glow(x, y, size * 0.7, color, 0.7 * fade);
            for (int i = 0; i < 5; ++i) {
                // The remainder is taken in integers and then halved, giving 0, 0.5 or 1, so an
                // arc reaches 0.5, 0.65 or 0.8 of size. The 37 degrees per frame make the arcs
                // jump about.
                double a = (angle + i * 72 + f * 37) * kRad, r = size * (0.5 + 0.3 * ((f + i) % 3) / 2.0);
                unsigned seed = static_cast<unsigned>(f * 131 + i * 17);
                pen.bolt(x, y, x + std::cos(a) * r, y + std::sin(a) * r, 4, seed, 2.5, light, 0.95 * fade);
            }
            pen.disc(x, y, size * 0.12, 0xFFFFFF, 0.9 * fade);
            break;
        case Kind::Petals:
            // Petals or leaves blown out from the point, drifting down and turning.
            for (int i = 0; i < 9; ++i) {
                double a = (angle + i * 40) * kRad, v = size * (0.5 + 0.12 * (i % 4));
                // The upward and downward throw is flattened to 0.6, and the squared term lets the
                // petals sink.
                double px = x + std::cos(a) * v * t, py = y + std::sin(a) * v * t * 0.6 + size * 0.5 * t * t;
                pen.shard(px, py, angle + i * 53 + 400 * t, size * 0.2, size * 0.09, i % 3 ? color : light, 0.95 * fade);
            }
            break;
        case Kind::Shadow:
            // Dark tendrils clawing up out of the ground.
            pen.glowEllipse(x, y, size * 0.9, size * 0.25, deep, 0.7 * fade);
            for (int i = 0; i < 5; ++i) {
                double bx = x + (i - 2) * size * 0.25, hgt = size * (0.5 + 0.2 * (i % 3)) * std::min(t * 2.5, 1.0);
                // The radius is half the height and the centre lies halfway up, so each arc runs
                // between the ground and hgt. Odd ones bulge left and even ones right, each
                // shifted the other way to stay near its root.
                pen.arc(bx + size * 0.2 * ((i % 2) ? 1 : -1), y - hgt * 0.5, hgt * 0.5, (i % 2) ? 90 : -90, (i % 2) ? 270 : 90,
                        size * 0.07 * fade + 1, deep, 0.9 * fade);
            }
            break;
    }
}

}  // namespace kit
