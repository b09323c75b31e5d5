/*
 * Turns a build's proportions into lengths once, at construction, and then turns each pose into
 * joint points and painted shapes. The skeleton is the hub: joint, bodyBounds and paintBody each
 * start from it, so they agree on where the body stands. Its points are in the figure's own units,
 * with y growing downward and the ground at 0; the place adds position, scale and facing
 * afterwards. Painting passes one shared sketch through the limb painters and the cloth, gear and
 * head code, and the order of those calls alone decides what covers what.
 */
#include "Figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "FigureCloth.h"
#include "FigureGear.h"
#include "FigureHead.h"
#include "FigureSketch.h"
#include "Pen.h"
#include "Portrait.h"

namespace kit {

namespace {

using P = rt::Point;
using J = Figure::Joint;
constexpr double kRad = std::numbers::pi / 180;
constexpr double kAverageHeight = 110;

P dir(double degrees) { return Brush::dir(degrees); }
P scaled(const P& p, double s) { return Brush::scaled(p, s); }

Figure::Measures measure(const Body& body, double weaponLength) {
    // Shares of the height: the head's diameter, neck, torso, legs and the soles; the
    // lengths are scaled so that they add up to the height, whatever the shape.
    const double headD = 0.2 * body.head, neck = 0.035, torso = 0.30, legs = 0.44 * body.legs, sole = 0.025;
    // With head and legs at 1 the shares add up to 1, so a height of 110 gives a torso of 33 and a
    // thigh of 24.2. With legs at 1.2 the sum is 1.088 and the torso shrinks to about 30.3: longer
    // legs shorten the rest, and the height stays.
    const double k = body.height / (headD + neck + torso + legs + sole);
    // Widths follow the height alone and not the shares, so a large head or long legs do not make
    // the limbs thicker. A body of 110 has a unit of 1.
    const double u = body.height / kAverageHeight, bulk = body.bulk;
    Figure::Measures m{};
    m.headR = headD / 2 * k;
    m.neck = neck * k;
    m.torso = torso * k;
    m.thigh = m.shin = legs / 2 * k;
    m.footH = sole * k;
    // The arms are not part of the sum above, so their factor lengthens them without changing the
    // height.
    m.upperArm = 0.19 * body.arms * k;
    m.foreArm = 0.175 * body.arms * k;
    // Powers below 1 make bulk widen the body less than in proportion, and each part differently:
    // a bulk of 2 makes the arms about 1.8 times as wide, the hips only about 1.5 times.
    m.armW = 7.5 * u * std::pow(bulk, 0.85);
    m.legW = 9 * u * std::pow(bulk, 0.8);
    m.shoulderW = 24 * u * body.shoulders * std::pow(bulk, 0.8);
    m.hipW = 17 * u * body.hips * std::pow(bulk, 0.6);
    m.handR = 4.6 * u * (0.75 + 0.25 * bulk);
    m.footL = 12 * u * (0.85 + 0.15 * bulk);
    m.weaponLength = weaponLength * u;
    m.unit = u;
    return m;
}

P rotated(const P& p, const P& about, double degrees) {
    // As y grows downward, a positive angle turns clockwise on the screen: a point to the right of
    // the centre goes below it at 90 degrees.
    const double a = degrees * kRad, cs = std::cos(a), sn = std::sin(a);
    const P d = p - about;
    return about + P{d.x * cs - d.y * sn, d.x * sn + d.y * cs};
}

// The lowest points of the body in a pose and how far below each joint the body reaches.
template <class F>
void forGroundPoints(const Figure::Skeleton& s, const Figure::Measures& m, bool fours, F&& f) {
    auto at = [&s](J j) { return s[static_cast<size_t>(j)]; };
    f(at(J::FootFront), m.footH);
    f(at(J::FootBack), m.footH);
    f(at(J::KneeFront), m.legW * 0.5);
    f(at(J::KneeBack), m.legW * 0.5);
    f(at(J::Hip), m.hipW * 0.4);
    f(at(J::Shoulder), m.armW * 0.6);
    f(at(J::Head), m.headR);
    // Hands count only for a body on all fours. On two legs, an arm or weapon that reaches below
    // the feet does not lift the figure off the ground.
    if (fours) {
        f(at(J::HandFront), m.footH);
        f(at(J::HandBack), m.footH);
    }
}

// A foot (or a paw) at the end of a limb: heel behind the ankle, toes forward of it, the
// sole across the limb's end.
void paintFoot(FigureSketch& k, const P& knee, const P& ankle, uint32_t color, bool paw) {
    const auto& m = k.m;
    // For a limb pointing straight down, the toes point to +x. A shin that points upward would
    // turn them backward, hence the flip; the margin of 0.2 keeps the foot from jumping over while
    // the shin is about level. Paws are left to follow their limb.
    P d = Brush::unit(ankle - knee), t{d.y, -d.x};
    if (t.x < -0.2 && !paw) t = scaled(t, -1);  // toes forward, also with the leg swung back
    const double L = paw ? m.footL * 0.8 : m.footL, H = m.footH * (paw ? 1.6 : 1.2) + m.legW * 0.25;
    // Outline points are given from the ankle, in foot lengths along the sole and foot heights
    // down the limb; a negative length lies toward the heel.
    auto at = [&](double along, double down) { return ankle + scaled(t, along * L) + scaled(d, down * H); };
    k.brush.shadeFill(color, at(0.25, 0.4), d, H * 2, 1.25);
    k.brush.outline();
    k.brush.moveTo(at(-0.28, -0.7));
    k.brush.curveTo(at(-0.42, 0.9), at(-0.05, 1));
    k.brush.lineTo(at(0.62, 1));
    k.brush.curveTo(at(0.95, 0.95), at(0.72, 0.2));
    k.brush.curveTo(at(0.45, -0.45), at(0.05, -0.8));
    k.brush.lineTo(at(-0.28, -0.7));
    k.brush.end();
    if (paw)
        for (double a : {0.35, 0.55}) k.brush.stroke(at(a, 0.55), at(a + 0.03, 0.8), at(a, 1), 1, k.c.outline, 0.8);
}

// A hand at the wrist: a mitten along the forearm with its thumb, a fist or open.
void paintHand(FigureSketch& k, const P& elbow, const P& wrist, uint32_t color) {
    // Runs from 0 for a fist to 1 for an open hand, and is held to that range. Opening stretches
    // the palm from 1.0 to 1.45 hand radii and thins it from 0.85 to 0.7, while its centre moves
    // outward so that it still begins near the wrist.
    const double r = k.m.handR, open = std::clamp(k.pose.open, 0.0, 1.0);
    P d = Brush::unit(wrist - elbow), n = Brush::perp(d);
    P c = wrist + scaled(d, r * (0.55 + 0.35 * open));
    k.brush.oval(c, d, r * (1.0 + 0.45 * open), r * (0.85 - 0.15 * open), color);
    P thumb = wrist + scaled(d, r * 0.35) + scaled(n, r * (0.7 + 0.35 * open));
    k.brush.oval(thumb, Brush::unit(d + scaled(n, 0.6 + open)), r * 0.5, r * 0.3, color);
}

// The tone of the limbs on the far side, which sets them apart from the near ones in the same
// colours.
uint32_t back(uint32_t color) { return Palette::shade(color, 0.72); }

void paintLeg(FigureSketch& k, bool front) {
    const auto& b = k.b;
    const auto& m = k.m;
    const auto& c = k.c;
    using L = Costume::Lower;
    // The skeleton has a single hip joint; the two legs are drawn from points a fifth of the hip
    // width before and behind it, so that they do not start on top of each other.
    P hip = k.at(J::Hip) + scaled(k.front(), m.hipW * (front ? 0.2 : -0.2));
    P knee = k.at(front ? J::KneeFront : J::KneeBack), ankle = k.at(front ? J::FootFront : J::FootBack);
    auto tone = [front](uint32_t col) { return front ? col : back(col); };
    const bool shortLeg = b.costume.lower == L::Shorts;
    uint32_t thigh = tone(c.second), shin = tone(shortLeg ? c.skin : c.second);
    k.brush.limb(hip, knee, m.legW * 1.3, m.legW * 1.05, thigh);
    k.stripes(hip, knee, m.legW * 1.2, 2);
    k.brush.limb(knee, ankle, m.legW * 1.05, m.legW * 0.85, shin);
    k.stripes(knee, ankle, m.legW, 2);
    // Starts about a third of the way down the shin and is wider than it, so that it covers the
    // shin already drawn.
    if (b.costume.boots) k.brush.limb(Brush::lerp(knee, ankle, 0.35), ankle, m.legW * 1.12, m.legW * 0.95, tone(c.leather));
    if (b.costume.armour == Costume::Armour::Plate) {
        k.brush.limb(Brush::lerp(knee, ankle, 0.15), Brush::lerp(knee, ankle, 0.8), m.legW * 1.2, m.legW * 1.0, tone(c.metal));
        // Painted after both parts of the leg and the shin plate, so that it covers where they
        // meet.
        k.brush.ball(knee, m.legW * 0.6, tone(c.metal));
    }
    // Bare feet and paws come before boots in this choice: a body on all fours has skin-coloured
    // feet even when its costume has boots.
    uint32_t foot = b.costume.barefoot || b.body.fours ? c.skin : b.costume.boots ? c.leather : Palette::shade(c.leather, 0.55);
    paintFoot(k, knee, ankle, tone(foot), b.body.fours);
}

void paintArm(FigureSketch& k, bool front) {
    const auto& b = k.b;
    const auto& m = k.m;
    const auto& c = k.c;
    using S = Costume::Sleeves;
    P shoulder = k.at(J::Shoulder);
    P elbow = k.at(front ? J::ElbowFront : J::ElbowBack), wrist = k.at(front ? J::HandFront : J::HandBack);
    auto tone = [front](uint32_t col) { return front ? col : back(col); };
    const S sleeves = b.costume.sleeves;
    // The upper arm shows skin only when bare, the forearm unless the sleeve is full or wide; any
    // other sleeve thus ends at the elbow.
    uint32_t upper = tone(sleeves == S::Bare ? c.skin : c.main), fore = tone(sleeves == S::Full || sleeves == S::Wide ? c.main : c.skin);
    const double w = m.armW * (front ? 1.05 : 1.0);
    k.brush.limb(shoulder, elbow, w, w * 0.88, upper);
    k.stripes(shoulder, elbow, w, 1);
    if (b.costume.armour != Costume::Armour::None) {
        // A pauldron over the shoulder, rimmed with the trim.
        const bool plate = b.costume.armour == Costume::Armour::Plate;
        P along = Brush::unit(elbow - shoulder);
        P c0 = shoulder + Brush::scaled(along, w * 0.35);
        k.brush.oval(c0, along, w * (plate ? 1.15 : 0.9), w * (plate ? 1.0 : 0.8), tone(c.metal));
        k.brush.stroke(c0 + Brush::scaled(Brush::perp(along), w * 0.7), c0 + Brush::scaled(along, w * (plate ? 1.2 : 0.95)),
                       c0 - Brush::scaled(Brush::perp(along), w * 0.7), std::max(w * 0.16, 1.0), tone(c.trim));
    }
    k.brush.limb(elbow, wrist, w * 0.88, w * 0.72, fore);
    k.stripes(elbow, wrist, w * 0.8, 1);
    if (b.costume.armour != Costume::Armour::None)
        k.brush.limb(Brush::lerp(elbow, wrist, 0.3), Brush::lerp(elbow, wrist, 0.92), w * 1.0, w * 0.9, tone(c.metal));
    // Goes over the forearm but before the hand, so that the hand shows in front of the sleeve's
    // opening.
    if (sleeves == S::Wide) FigureCloth::wideSleeve(k, elbow, wrist, tone(c.main));
    if (b.body.fours)
        paintFoot(k, elbow, wrist, tone(c.skin), true);
    else
        paintHand(k, elbow, wrist, tone(b.costume.gloves ? c.leather : c.skin));
}

void paintTorso(FigureSketch& k) {
    const auto& b = k.b;
    const auto& m = k.m;
    const auto& c = k.c;
    P hip = k.at(J::Hip), neck = k.at(J::Neck), u = k.up(), f = k.front();
    // Places a point by its share of the torso's length above the hip and its distance forward, so
    // the outline leans and turns with the body. The distance is in figure units, not a share.
    auto on = [&](double along, double fwd) { return hip + scaled(u, along * m.torso) + scaled(f, fwd); };
    // The belly enters only the front edge of the outline; the back keeps its line. At 1 it adds
    // 0.3 of the shoulder width.
    const double sw = m.shoulderW / 2, hw = m.hipW / 2, belly = b.body.belly * m.shoulderW * 0.3;
    P hipF = on(0, hw), hipB = on(0, -hw);
    P waistF = on(0.4, hw * 0.9 + belly), chestF = on(0.75, sw * 0.95), shoulderF = neck + scaled(f, sw * 0.6) - scaled(u, 2);
    P shoulderB = neck - scaled(f, sw * 0.85) - scaled(u, 2), backB = on(0.55, -sw * 0.8), waistB = on(0.2, -hw * 0.95);
    k.brush.shadeFill(c.main, on(0.5, 0), f, m.shoulderW * 1.2);
    k.brush.outline();
    // The outline runs from the back of the hip under the body, up the front, over the shoulders
    // and down the back. It has to end on its starting point to close.
    k.brush.moveTo(hipB);
    k.brush.curveTo(on(-0.06, 0), hipF);
    k.brush.curveTo(on(0.2, hw + belly * 1.1), waistF);
    k.brush.curveTo(on(0.62, sw + belly * 0.4), chestF);
    k.brush.curveTo(on(0.95, sw * 0.9), shoulderF);
    k.brush.curveTo(neck + scaled(u, m.armW * 0.45), shoulderB);
    k.brush.curveTo(on(0.78, -sw * 1.05), backB);
    k.brush.curveTo(on(0.35, -sw * 0.6), waistB);
    k.brush.curveTo(on(0.05, -hw * 1.05), hipB);
    k.brush.end();
    if (b.costume.stripes)
        for (double a : {0.35, 0.6}) k.stripes(on(a, -sw * 0.7), on(a + 0.05, sw * 0.5), m.armW, 1);
    if (b.costume.armour == Costume::Armour::Plate) {
        // The breastplate: chest to waist, a ridge down its middle.
        k.brush.shadeFill(c.metal, on(0.6, sw * 0.3), f, m.shoulderW, 1.45);
        k.brush.outline();
        k.brush.moveTo(on(0.3, -sw * 0.45));
        // The plate takes the belly into account as the torso does, so that it follows the bulge
        // and does not cut through it.
        k.brush.curveTo(on(0.3, hw + belly), on(0.35, hw * 0.95 + belly));
        k.brush.curveTo(on(0.65, sw * 1.02 + belly * 0.3), on(0.9, sw * 0.75));
        k.brush.curveTo(on(0.96, 0), on(0.9, -sw * 0.6));
        k.brush.lineTo(on(0.3, -sw * 0.45));
        k.brush.end();
        k.brush.stroke(on(0.85, sw * 0.55), on(0.6, sw * 0.9 + belly * 0.2), on(0.36, sw * 0.7 + belly * 0.6), 1.2,
                       Palette::shade(c.metal, 1.6), 0.8);
    }
}

}  // namespace

// The measures are taken from build_ and not from the parameter, so build_ has to stay declared
// before m_ in the class: members are initialised in the order of their declaration.
Figure::Figure(Build build, Palette palette)
    : build_(build), palette_(palette), m_(measure(build_.body, build_.weaponLength)) {}

Figure::Skeleton Figure::skeleton(const Pose& pose) const {
    const Measures& m = m_;
    Skeleton s;
    auto at = [&s](J j) -> P& { return s[static_cast<size_t>(j)]; };
    P hip{0, 0};
    at(J::Hip) = hip;
    // Angles count from straight down, so 180 is up: with no lean the torso stands upright, and a
    // limb with an upper angle of 0 hangs.
    double torsoAngle = 180 - pose.lean;
    P neck = hip + scaled(dir(torsoAngle), m.torso);
    at(J::Neck) = neck;
    at(J::Head) = neck + scaled(dir(torsoAngle - pose.head), m.neck + m.headR);
    // Half an arm's width down the torso from the neck. Both arms start from this one point.
    P shoulder = neck + scaled(dir(torsoAngle), -m.armW * 0.5);
    at(J::Shoulder) = shoulder;
    auto arm = [&](const Pose::Limb& l, J elbow, J hand) {
        at(elbow) = shoulder + scaled(dir(l.upper), m.upperArm);
        // The bend is relative to the upper arm: 30 with a bend of 40 puts the forearm at 70. The
        // legs below subtract it, so that 30 and 40 put the shin at -10 and a positive bend folds
        // knee and elbow opposite ways.
        at(hand) = at(elbow) + scaled(dir(l.upper + l.bend), m.foreArm);
    };
    arm(pose.armFront, J::ElbowFront, J::HandFront);
    arm(pose.armBack, J::ElbowBack, J::HandBack);
    auto leg = [&](const Pose::Limb& l, J knee, J foot) {
        at(knee) = hip + scaled(dir(l.upper), m.thigh);
        at(foot) = at(knee) + scaled(dir(l.upper - l.bend), m.shin);
    };
    leg(pose.legFront, J::KneeFront, J::FootFront);
    leg(pose.legBack, J::KneeBack, J::FootBack);
    at(J::WeaponTip) = at(J::HandFront) + scaled(dir(pose.armFront.upper + pose.armFront.bend + pose.weapon), m.weaponLength);
    // The turn is about the hip and comes before the grounding, so a figure lying or upside down
    // is stood on its new lowest point.
    if (pose.spin != 0)
        for (auto& p : s) p = rotated(p, hip, pose.spin);
    // Stand the lowest point of the body on the line at `lift`, the hip at `x`.
    double lowest = -1e9;
    forGroundPoints(s, m, build_.body.fours, [&lowest](const P& p, double below) { lowest = std::max(lowest, p.y + below); });
    // The hip was at 0, so pose.x becomes its final position, and its height follows from the
    // legs: bending them lowers it. If the lowest point is at 53, a lift of 0 moves all joints up
    // by 53; a lift of -20 leaves the sole 20 above the ground.
    P shift{pose.x, pose.lift - lowest};
    for (auto& p : s) p = p + shift;
    return s;
}

rt::Point Figure::joint(const Pose& pose, Joint j, const Place& place) const {
    P p = skeleton(pose)[static_cast<size_t>(j)];
    // Facing acts on x only, mirroring about the place: with x 100, scale 2 and facing -1, a joint
    // at 10 lands on 80.
    return {place.x + p.x * place.scale * place.facing, place.y + p.y * place.scale};
}

rt::Rectangle Figure::bodyBounds(const Pose& pose, const Place& place) const {
    Skeleton s = skeleton(pose);
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    forGroundPoints(s, m_, build_.body.fours, [&](const P& p, double below) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y + below);
    });
    const P head = s[static_cast<size_t>(J::Head)], neck = s[static_cast<size_t>(J::Neck)];
    // The ground points count the head at its centre for the top edge, so its radius is taken off
    // here.
    top = std::min(top, head.y - m_.headR);
    left = std::min(left, neck.x);
    right = std::max(right, neck.x);
    // A thin pose still has the head's and shoulders' width.
    double width = std::max({right - left, m_.headR * 2.5, m_.shoulderW});
    double centre = (left + right) / 2;
    double x0 = place.x + (centre - width / 2) * place.scale * place.facing;
    double x1 = place.x + (centre + width / 2) * place.scale * place.facing;
    // A facing of -1 swaps the two edges, so the smaller one is the left side.
    return {std::min(x0, x1), place.y + top * place.scale, width * place.scale, (bottom - top) * place.scale};
}

void Figure::paint(rt::Graphics& g, const Pose& pose, const Place& place) const { paintBody(g, pose, place, false, 0); }

void Figure::paintBust(rt::Graphics& g, const Pose& pose, const Place& place, double turn) const {
    // Leaves out legs and lower panels, but the skeleton still stands on its feet, so the place
    // has to be chosen for the whole figure's height.
    paintBody(g, pose, place, true, turn);
}

// The qualifier picks the painter class, as the plain name inside Figure is the kind of portrait.
void Figure::paintPortrait(rt::Graphics& g, double w, double h, Portrait kind) const { kit::Portrait(*this, kind).paint(g, w, h); }

void Figure::paintBody(rt::Graphics& g, const Pose& pose, const Place& place, bool bust, double turn) const {
    Skeleton s = skeleton(pose);
    Brush brush(g, place, palette_.outline);
    FigureSketch k{build_, palette_, m_, pose, s, brush, bust, turn};
    // Painted first, so that it lies behind the whole figure. Above 1 the glow keeps growing, but
    // its opacity stays at 0.55. The pen knows nothing of the place, so centre and radii are
    // converted through the brush.
    if (pose.glow > 0) {
        P mid = brush.map(scaled(k.at(J::Hip) + k.at(J::Neck), 0.5));
        fx::Pen(g).glowEllipse(mid.x, mid.y, brush.len(m_.shoulderW * 1.6 + 20 * pose.glow * m_.unit),
                               brush.len(m_.torso * 1.5 + 20 * pose.glow * m_.unit), palette_.glow, 0.55 * std::min(pose.glow, 1.0));
    }
    // Behind the body: wings, cape, tail, hair down the back, coat tails.
    FigureCloth::behind(k);
    if (!bust) {
        paintLeg(k, false);
        FigureCloth::lowerPanel(k, false);
    }
    paintArm(k, false);
    FigureGear::backHand(k);
    // The shield is called on both sides of the torso, with the flag telling the two passes apart.
    FigureGear::shield(k, false);
    paintTorso(k);
    FigureCloth::belt(k);
    FigureGear::shield(k, true);
    if (!bust) {
        paintLeg(k, true);
        FigureCloth::lowerPanel(k, true);
    }
    // After the torso and belt but before the front arm, so that a raised arm passes in front of
    // the face.
    FigureHead::paint(k);
    // What the front hand holds comes before the arm, so that the hand closes over it; the last
    // call adds what lies over the hand.
    FigureGear::frontHand(k);
    paintArm(k, true);
    FigureGear::overFrontHand(k);
}

}  // namespace kit
