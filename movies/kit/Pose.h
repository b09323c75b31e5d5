#pragma once
// The angles of a jointed figure in one picture, in degrees. A limb at 0 hangs straight
// down, at 90 points forward (the way the figure faces), at 180 up and at -90 back; an
// elbow bend turns the forearm on from the upper arm, a knee bend turns the shin back
// from the thigh. The figure stands on its lowest point at `lift` (0 on the ground,
// negative in the air), `x` along its facing; `spin` then turns the whole figure about
// its hip (a tumble). The face shows `face`; cloth and long hair swing back by `cloak`.
//
// The stock poses of every engine label, made from a figure's build, are in PoseSet;
// these few are the plain starting points key poses change a few angles of.
#include "Face.h"

namespace kit {

struct Pose {
    struct Limb {
        double upper = 0;
        double bend = 0;
        bool operator==(const Limb&) const = default;
    };

    double x = 0;
    double lift = 0;
    double lean = 0;     // torso forward of upright
    double head = 0;     // head tilt forward of the torso
    Limb armFront{10, 20};
    Limb armBack{-10, 20};
    Limb legFront{10, 10};
    Limb legBack{-10, 10};
    double weapon = 0;   // the weapon's turn from the forearm
    double glow = 0;     // 0..1: the aura of a gathering move
    double cloak = 0;    // the swing back of cape, coat tails, robe, scarf and long hair
    double open = 0;     // 0 fists, 1 open hands
    double wings = 0.3;  // 0 folded, 1 spread
    double spin = 0;     // the whole figure turned about the hip, forward over
    Expression face = Expression::Neutral;

    bool operator==(const Pose&) const = default;

    // The pose between a (t = 0) and b (t = 1); the face changes at the half.
    static Pose lerp(const Pose& a, const Pose& b, double t);

    static Pose stand();
    static Pose guard();
    static Pose crouch();
};

}  // namespace kit
