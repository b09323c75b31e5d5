#pragma once
// One figure being painted in one pose: its build, colours and measures, the joints of
// the pose and the directions of its torso and head, and the brush through its
// placement. The painters of the figure's parts (FigureHead, FigureCloth, FigureGear)
// share it; it is not used outside the figure.
#include <cmath>
#include <numbers>

#include "Brush.h"
#include "Figure.h"

namespace kit {

struct FigureSketch {
    using P = rt::Point;
    using J = Figure::Joint;

    const Build& b;
    const Palette& c;
    const Figure::Measures& m;
    const Pose& pose;
    const Figure::Skeleton& s;
    Brush& brush;
    bool bust;     // no legs and no lower cloth
    double turn;   // the face's turn to the viewer, 0 profile .. 1 three-quarters

    P at(J j) const { return s[static_cast<size_t>(j)]; }
    // Up the torso (hip to neck) and forward across it.
    P up() const { return Brush::unit(at(J::Neck) - at(J::Hip)); }
    P front() const { return Brush::perp(up()); }
    // Up the head (neck to head centre) and forward across it.
    P headUp() const { return Brush::unit(at(J::Head) - at(J::Neck)); }
    P headFront() const { return Brush::perp(headUp()); }
    // A point of the head: fx radii forward, uy radii up from its centre.
    P onHead(double fx, double uy) const {
        return at(J::Head) + Brush::scaled(headFront(), fx * m.headR) + Brush::scaled(headUp(), uy * m.headR);
    }
    // The direction from the head's centre `degrees` round from its crown towards its back.
    P aroundHead(double degrees) const {
        const double a = degrees * std::numbers::pi / 180;
        return Brush::unit(Brush::scaled(headUp(), std::cos(a)) - Brush::scaled(headFront(), std::sin(a)));
    }
    // Down in figure space, swung back by the pose's cloth swing (degrees).
    P hang(double swing) const { return Brush::dir(-swing); }
    // Stripes across a limb from a to b, when the costume has them.
    void stripes(const P& from, const P& to, double width, int count) const {
        if (!b.costume.stripes) return;
        P d = Brush::unit(to - from), n = Brush::perp(d);
        for (int i = 1; i <= count; ++i) {
            P mid = Brush::lerp(from, to, i / (count + 1.0));
            brush.stroke(mid + Brush::scaled(n, width * 0.45), mid + Brush::scaled(d, width * 0.3),
                         mid - Brush::scaled(n, width * 0.15), width * 0.22, Palette::shade(c.hair, 0.8), 0.9);
        }
    }
};

}  // namespace kit
