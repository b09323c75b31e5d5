#pragma once
// A jointed figure drawn with vector shapes in the game's flat outlined style: head with
// its face, hair and headgear, torso, arms with hands, legs with feet, and as its build
// says a costume, ears, horns, a tail, wings, a weapon and a shield, each part a shaded
// shape with a dark outline. The build gives the proportions (all from its body type, so
// a giant is big and a small fighter small) and the parts, the palette the colours, a
// pose the angles and the expression; one figure is posed frame by frame from a track of
// key poses. The figure faces +x and stands with its lowest point on its origin's line;
// a placement moves, scales and mirrors it, and its joints and body bounds follow.
#include <array>

#include "Build.h"
#include "Palette.h"
#include "Place.h"
#include "Pose.h"
#include "rt/Graphics.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"

namespace kit {

class Figure {
public:
    enum class Joint {
        Hip, Neck, Head, Shoulder, ElbowFront, HandFront, ElbowBack, HandBack,
        KneeFront, FootFront, KneeBack, FootBack, WeaponTip, Count
    };
    using Skeleton = std::array<rt::Point, static_cast<size_t>(Joint::Count)>;

    // The lengths and widths of the parts, in pixels at scale 1, made from the body type.
    struct Measures {
        double headR, neck, torso, shoulderW, hipW, upperArm, foreArm, thigh, shin;
        double armW, legW, handR, footL, footH;
        double weaponLength;
        double unit;  // the body's height against the average's: how much larger its gear is
    };

    // The portraits drawn from one figure (see Portrait).
    enum class Portrait {
        Select,  // head and shoulders, calm: the select screen's small and big faces
        Bar,     // the head close up: the fight's HP strip
        Win,     // the upper body in its win pose, smiling: the win screen
        Super,   // the face shouting in the move's glow, with speed lines: the super screen
        Lose,    // the head bowed, dazed
    };

    Figure(Build build, Palette palette);

    const Build& build() const { return build_; }
    const Palette& palette() const { return palette_; }
    const Measures& measures() const { return m_; }
    double headRadius() const { return m_.headR; }

    // The joints of a pose in the figure's own space (origin on the ground below the hip).
    Skeleton skeleton(const Pose& pose) const;
    rt::Point joint(const Pose& pose, Joint j, const Place& place = {}) const;
    // The body's extent from crown to soles in a pose (limbs' reach, cloth and weapon left
    // out), at least as wide as the head and shoulders: where the body can be hit.
    rt::Rectangle bodyBounds(const Pose& pose, const Place& place = {}) const;

    void paint(rt::Graphics& g, const Pose& pose, const Place& place = {}) const;
    // A portrait filling w x h from (0, 0), on a backdrop of the palette.
    void paintPortrait(rt::Graphics& g, double w, double h, Portrait kind = Portrait::Select) const;
    // The body without legs and lower cloth, its face turned to the viewer by `turn`
    // (0 profile, 1 three-quarters): the portraits' bust.
    void paintBust(rt::Graphics& g, const Pose& pose, const Place& place, double turn) const;

private:
    void paintBody(rt::Graphics& g, const Pose& pose, const Place& place, bool bust, double turn) const;

    Build build_;
    Palette palette_;
    Measures m_;
};

}  // namespace kit
