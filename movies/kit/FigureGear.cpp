/*
 * Paints a figure's weapon and shield in separate passes, so that the body painter can put torso
 * and arms between them. The passes share nothing but the sketch, and each returns or does nothing
 * when the build lacks its piece. The shield pass is meant to be called twice, behind and over the
 * torso, and paints in just one of the two. Shapes are laid out from the hand along the weapon's
 * direction and its normal; those drawn with `fx::Pen` instead of the brush have their points and
 * lengths mapped first.
 */
#include "FigureGear.h"

#include <cmath>
#include <numbers>

#include "FigureSketch.h"
#include "Pen.h"

namespace kit {

namespace {

using P = rt::Point;
using J = Figure::Joint;
using W = Build::Weapon;
// Radians in one degree; dividing an `atan2` result by it gives degrees, so a quarter turn becomes
// 90.
constexpr double kRad = std::numbers::pi / 180;

P scaled(const P& p, double s) { return Brush::scaled(p, s); }

// A blade of the weapon colour from `from` to `tip`, `width` wide, with a bright edge.
void blade(FigureSketch& k, const P& from, const P& tip, double width) {
    P d = Brush::unit(tip - from), n = Brush::perp(d);
    const double len = (tip - from).length();
    // The two shoulders sit at different distances from the point: on a blade of length 100 they
    // are at 86 and 90, which gives it a slanted tip. It is also a little wider at the first
    // shoulder than at the hand.
    k.brush.shape({from + scaled(n, width * 0.5), tip - scaled(d, len * 0.14) + scaled(n, width * 0.6), tip,
                   tip - scaled(d, len * 0.1) - scaled(n, width * 0.5), from - scaled(n, width * 0.5)},
                  k.c.weapon, n, width * 3);
    k.brush.stroke(from + scaled(n, width * 0.3), Brush::lerp(from, tip, 0.5) + scaled(n, width * 0.38),
                   tip - scaled(d, len * 0.1) + scaled(n, width * 0.3), std::max(width * 0.18, 0.8),
                   Palette::shade(k.c.weapon, 1.6), 0.9);
}

// The shard is placed by its middle, so a blade of 0.6 weapon lengths is centred at 0.3 and starts
// at the hand. Its angle is measured between mapped points, which carries the placement's turning
// and mirroring into it.
void dagger(FigureSketch& k, const P& hand, const P& along) {
    P m = k.brush.map(hand + scaled(along, k.m.weaponLength * 0.3)), e = k.brush.map(hand + scaled(along, k.m.weaponLength * 0.6));
    fx::Pen(k.brush.graphics())
        .shard(m.x, m.y, std::atan2(e.y - m.y, e.x - m.x) / kRad, k.brush.len(k.m.weaponLength * 0.6), k.brush.len(4 * k.m.unit),
               k.c.weapon, 1);
}

}  // namespace

void FigureGear::backHand(FigureSketch& k) {
    if (k.b.weapon != W::Daggers) return;
    P hand = k.at(J::HandBack);
    // The skeleton has a weapon tip for the front hand only, so this dagger takes its direction
    // from the back arm's own angles, turned by 90.
    dagger(k, hand, Brush::dir(k.pose.armBack.upper + k.pose.armBack.bend + 90));
}

// The same position test runs in both calls, and the one whose `overTorso` matches it paints.
// Leaving out either call would make the shield vanish in some poses.
void FigureGear::shield(FigureSketch& k, bool overTorso) {
    if (!k.b.shield) return;
    P elbow = k.at(J::ElbowBack), hand = k.at(J::HandBack), hip = k.at(J::Hip);
    P f = k.front();
    // Measures how far the hand is from the hip along the figure's front, not along x, so a
    // mirrored or leaning figure gives the same answer. With hips 20 wide the arm counts as
    // forward beyond 8.
    const bool forward = (hand.x - hip.x) * f.x + (hand.y - hip.y) * f.y > k.m.hipW * 0.4;
    if (forward != overTorso) return;
    const double r = k.b.body.height * 0.17;
    P centre = Brush::lerp(elbow, hand, 0.6) + scaled(f, k.m.armW * 0.4);
    k.brush.oval(centre, k.up(), r, r * 0.42, k.c.metal);
    k.brush.oval(centre, k.up(), r * 0.78, r * 0.3, Palette::shade(k.c.main, 0.9), false);
    k.brush.oval(centre + scaled(f, r * 0.08), k.up(), r * 0.2, r * 0.12, k.c.trim);
}

// Cross sizes are multiples of `unit` and lengths come from the weapon length, so a body with a
// unit of 1.5 carries a plain blade 6.6 wide instead of 4.4. Daggers are left to the two dagger
// passes.
void FigureGear::frontHand(FigureSketch& k) {
    const auto& c = k.c;
    const double L = k.m.weaponLength, u = k.m.unit;
    P hand = k.at(J::HandFront), tip = k.at(J::WeaponTip);
    P wd = Brush::unit(tip - hand), n = Brush::perp(wd);
    switch (k.b.weapon) {
        case W::None:
        case W::Daggers:
            break;
        case W::Blade:
            blade(k, hand, tip, 4.4 * u);
            k.brush.limb(hand + scaled(n, 6 * u) + scaled(wd, u), hand - scaled(n, 6 * u) + scaled(wd, u), 3 * u, 3 * u, c.trim);
            break;
        case W::Greatsword:
            // The blade starts 3 units beyond the hand, and the guard, painted after it, covers
            // its root.
            blade(k, hand + scaled(wd, 3 * u), tip, 9 * u);
            k.brush.limb(hand + scaled(n, 10 * u) + scaled(wd, 2 * u), hand - scaled(n, 10 * u) + scaled(wd, 2 * u), 4 * u, 4 * u,
                         c.trim);
            k.brush.limb(hand - scaled(wd, 7 * u), hand + scaled(wd, 2 * u), 3.5 * u, 3.5 * u, Palette::shade(c.trim, 0.6));
            break;
        case W::Staff:
            // The shaft also runs back behind the hand by 0.45 of the weapon length, so the grip
            // falls well inside it, not at its end.
            k.brush.limb(hand - scaled(wd, L * 0.45), tip, 4.5 * u, 4.5 * u, c.weapon);
            k.brush.ball(tip, 4 * u, c.trim);
            break;
        case W::Spear: {
            // The shaft stops 0.12 of the length before the tip while the head begins 0.2 before
            // it, so the head, painted afterwards, hides the shaft's end.
            k.brush.limb(hand - scaled(wd, L * 0.45), tip - scaled(wd, L * 0.12), 3.6 * u, 3.6 * u, Palette::shade(c.trim, 0.7));
            P base = tip - scaled(wd, L * 0.2);
            k.brush.shape({base + scaled(n, 4 * u), tip, base - scaled(n, 4 * u), base - scaled(wd, 3 * u)}, c.weapon, n, 10 * u);
            k.brush.limb(base, base - scaled(wd, 8 * u) + scaled(n, 5 * u), 3 * u, 1.5 * u, c.glow);
            break;
        }
        case W::Axe: {
            k.brush.limb(hand - scaled(wd, 6 * u), tip, 4 * u, 4 * u, Palette::shade(c.trim, 0.7));
            P head = tip - scaled(wd, L * 0.12);
            // All the head's points lie on the haft or on the `n` side of it, which makes it a
            // single-bitted axe.
            k.brush.shape({head + scaled(wd, 6 * u), head + scaled(wd, 9 * u) + scaled(n, 14 * u), head + scaled(n, 17 * u),
                           head - scaled(wd, 9 * u) + scaled(n, 14 * u), head - scaled(wd, 6 * u)},
                          c.weapon, wd, 20 * u);
            break;
        }
        case W::Scythe: {
            k.brush.limb(hand - scaled(wd, L * 0.5), tip, 3.6 * u, 3.6 * u, Palette::shade(c.trim, 0.6));
            // With a length of 100 the blade's point lies 50 to the side of the tip and 35 back
            // towards the hand. Outer and inner curves both end there, so the blade narrows to a
            // point.
            P bend = tip + scaled(n, L * 0.28) - scaled(wd, L * 0.08), end = tip + scaled(n, L * 0.5) - scaled(wd, L * 0.35);
            k.brush.shadeFill(c.weapon, bend, wd, 12 * u, 1.5);
            k.brush.outline();
            k.brush.moveTo(tip + scaled(wd, 3 * u));
            k.brush.curveTo(bend + scaled(wd, 7 * u), end);
            k.brush.curveTo(bend - scaled(wd, 2 * u), tip - scaled(wd, 5 * u));
            k.brush.end();
            break;
        }
        case W::Claws:
            for (int i = -1; i <= 1; ++i) {
                // The direction is made unit length again after the sideways part is added, so the
                // outer claws, about 12 degrees off the middle one, are as long as it is.
                P d = Brush::unit(wd + scaled(n, 0.22 * i));
                P m = k.brush.map(hand), e = k.brush.map(hand + scaled(d, L));
                fx::Pen(k.brush.graphics())
                    .shard((m.x + e.x) / 2, (m.y + e.y) / 2, std::atan2(e.y - m.y, e.x - m.x) / kRad, k.brush.len(L),
                           k.brush.len(3 * u), c.weapon, 1);
            }
            break;
        case W::Hammer:
            k.brush.limb(hand - scaled(wd, 6 * u), tip, 4 * u, 4 * u, Palette::shade(c.trim, 0.7));
            k.brush.limb(tip - scaled(n, 11 * u), tip + scaled(n, 11 * u), 16 * u, 16 * u, c.weapon);
            break;
        case W::Orb: {
            P m = k.brush.map(hand + scaled(wd, 8 * u));
            fx::Pen pen(k.brush.graphics());
            // The halo's radius grows with the pose's glow, from 18 units at 0 to 28 at 1, while
            // the core keeps its size.
            pen.glow(m.x, m.y, k.brush.len((18 + 10 * k.pose.glow) * u), c.glow, 0.7);
            pen.disc(m.x, m.y, k.brush.len(6 * u), Palette::shade(c.glow, 1.4), 0.95);
            break;
        }
        case W::Fan: {
            const double r = L * 0.6;
            k.brush.shadeFill(c.weapon, hand + scaled(wd, r * 0.5), n, r, 1.2);
            k.brush.outline();
            k.brush.moveTo(hand);
            P prev = hand + scaled(Brush::unit(wd + scaled(n, 1.2)), r);
            k.brush.lineTo(prev);
            // The rim passes through sideways slopes 1.2, 0.6, 0, -0.6 and -1.2, about 50 degrees
            // to either side. Each control point is pushed outwards by 0.08 of the radius, so the
            // rim bulges between the ribs.
            for (int i = 1; i <= 4; ++i) {
                double t = 1.2 - 0.6 * i;
                P next = hand + scaled(Brush::unit(wd + scaled(n, t)), r);
                k.brush.curveTo(Brush::lerp(prev, next, 0.5) + scaled(Brush::unit(Brush::lerp(prev, next, 0.5) - hand), r * 0.08), next);
                prev = next;
            }
            k.brush.lineTo(hand);
            k.brush.end();
            // Ribs follow the three inner rim points, so these slopes must agree with the ones in
            // the loop above.
            for (double t : {0.6, 0.0, -0.6})
                k.brush.stroke(hand, hand + scaled(Brush::unit(wd + scaled(n, t)), r * 0.5),
                               hand + scaled(Brush::unit(wd + scaled(n, t)), r), 0.9 * u, c.trim);
            break;
        }
        case W::Bow: {
            const double half = L * 0.7;
            P top = hand + scaled(n, half) - scaled(wd, half * 0.15), bottom = hand - scaled(n, half) - scaled(wd, half * 0.15);
            // The string goes first, so the thicker stave covers its ends at the two tips they
            // share.
            k.brush.stroke(top, hand - scaled(wd, half * 0.35), bottom, 0.8 * u, Palette::shade(c.weapon, 1.4));
            k.brush.stroke(top, hand + scaled(wd, half * 0.55), bottom, 3.4 * u, c.weapon);
            break;
        }
    }
}

// Must run after the front arm is painted, since this dagger lies over the grip, while the other
// weapons lie under it.
void FigureGear::overFrontHand(FigureSketch& k) {
    if (k.b.weapon != W::Daggers) return;
    P hand = k.at(J::HandFront), tip = k.at(J::WeaponTip);
    dagger(k, hand, Brush::unit(tip - hand));
}

}  // namespace kit
