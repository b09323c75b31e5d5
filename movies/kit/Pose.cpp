/*
 * Blends two poses number by number and supplies three plain starting poses. One scalar helper
 * does the work, and a limb goes through it as its two angles, so an angle runs straight from one
 * value to the other and does not look for the shorter way round.
 */
#include "Pose.h"

namespace kit {

namespace {

double mix(double a, double b, double t) { return a + (b - a) * t; }

Pose::Limb mix(const Pose::Limb& a, const Pose::Limb& b, double t) { return {mix(a.upper, b.upper, t), mix(a.bend, b.bend, t)}; }

}  // namespace

// t is not clamped, so a value outside 0..1 carries on past a or b. Spins of 0 and -180 at t =
// 0.25 give -45.
Pose Pose::lerp(const Pose& a, const Pose& b, double t) {
    Pose p;
    p.x = mix(a.x, b.x, t);
    p.lift = mix(a.lift, b.lift, t);
    p.lean = mix(a.lean, b.lean, t);
    p.head = mix(a.head, b.head, t);
    p.armFront = mix(a.armFront, b.armFront, t);
    p.armBack = mix(a.armBack, b.armBack, t);
    p.legFront = mix(a.legFront, b.legFront, t);
    p.legBack = mix(a.legBack, b.legBack, t);
    p.weapon = mix(a.weapon, b.weapon, t);
    p.glow = mix(a.glow, b.glow, t);
    p.cloak = mix(a.cloak, b.cloak, t);
    p.open = mix(a.open, b.open, t);
    p.wings = mix(a.wings, b.wings, t);
    p.spin = mix(a.spin, b.spin, t);
    p.face = t < 0.5 ? a.face : b.face;
    return p;
}

Pose Pose::stand() { return {}; }

Pose Pose::guard() {
    Pose p;
    p.lean = 8;
    p.armFront = {60, 80};
    p.armBack = {30, 100};
    p.legFront = {25, 30};
    p.legBack = {-20, 15};
    return p;
}

Pose Pose::crouch() {
    Pose p;
    p.lean = 20;
    p.armFront = {40, 60};
    p.armBack = {10, 70};
    p.legFront = {70, 100};
    p.legBack = {-10, 110};
    return p;
}

}  // namespace kit
