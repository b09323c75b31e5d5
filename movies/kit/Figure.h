#pragma once
// A jointed figure drawn with vector shapes: head, torso, two arms, two legs, and as its
// build says hair, a cloak, a sash and a weapon, each part a shaded shape with a dark
// outline. The build gives the proportions and the palette the colours; a pose gives the
// angles, so one figure is posed frame by frame from a track of key poses. The figure
// faces +x and stands with its lowest foot on its origin's line.
#include <array>

#include "Build.h"
#include "Palette.h"
#include "Place.h"
#include "Pose.h"
#include "rt/Graphics.h"
#include "rt/Point.h"

namespace kit {

class Figure {
public:
    enum class Joint {
        Hip, Neck, Head, Shoulder, ElbowFront, HandFront, ElbowBack, HandBack,
        KneeFront, FootFront, KneeBack, FootBack, WeaponTip, Count
    };
    using Skeleton = std::array<rt::Point, static_cast<size_t>(Joint::Count)>;

    Figure(Build build, Palette palette) : build_(build), palette_(palette) {}

    double headRadius() const { return build_.headR; }

    // The joints of a pose in the figure's own space (origin on the ground below the hip).
    Skeleton skeleton(const Pose& pose) const;
    rt::Point joint(const Pose& pose, Joint j, const Place& place = {}) const;

    void paint(rt::Graphics& g, const Pose& pose, const Place& place = {}) const;
    // Head and shoulders on a backdrop of the palette, filling w x h from (0, 0): the
    // select portrait, or with `superFace` the super-move face (lit by the move's glow,
    // with speed lines).
    void paintPortrait(rt::Graphics& g, double w, double h, bool superFace = false) const;

private:
    void paintBody(rt::Graphics& g, const Pose& pose, const Place& place, bool bust) const;

    Build build_;
    Palette palette_;
};

}  // namespace kit
