/*
 * Paints a character's picture in layers: a backdrop in the palette's colours, the figure's bust,
 * then a frame. The kind of portrait chooses the pose, the backdrop and how the figure is framed.
 * paint() measures the posed skeleton first and derives scale and origin from it, so the head
 * lands in the same spot whatever the figure's build.
 */
#include "Portrait.h"

#include <algorithm>
#include <cmath>

#include "Pen.h"
#include "PoseSet.h"

namespace kit {

namespace {

using K = Figure::Portrait;

}  // namespace

Pose Portrait::pose() const {
    const PoseSet stock(figure_.build());
    Pose p = stock.stand();
    // These arms hold unless a case below replaces them: Select and Bar keep both, Super and Lose
    // only the back one.
    p.armFront = {12, 30};
    p.armBack = {-8, 25};
    p.lean = 0;
    switch (kind_) {
        case K::Select:
            p.head = -4;
            break;
        case K::Bar:
            p.head = 4;
            break;
        case K::Win:
            // The win's face and glow with the weapon at rest, so that no arm crosses
            // the face.
            p.armFront = stock.stand().armFront;
            p.armBack = {-20, 30};
            p.face = Expression::Win;
            p.glow = stock.win().glow;
            p.head = -6;
            break;
        case K::Super:
            p.head = 12;
            p.lean = 6;
            p.armFront = {60, 35};
            p.glow = 1;
            p.face = Expression::Fierce;
            p.open = 1;
            break;
        case K::Lose:
            p.head = 30;
            p.lean = 12;
            p.armFront = {5, 5};
            p.face = Expression::Lose;
            break;
    }
    return p;
}

void Portrait::backdrop(rt::Graphics& g, double w, double h) const {
    const Palette& c = figure_.palette();
    uint32_t base = Palette::shade(c.main, 0.45);
    if (kind_ == K::Super) base = Palette::shade(c.glow, 0.85);
    if (kind_ == K::Win) base = Palette::shade(c.main, 0.7);
    if (kind_ == K::Lose) base = Palette::mix(Palette::shade(c.main, 0.35), 0x202028, 0.6);
    // The gradient box is 1.4 times the picture and shifted so that its centre lies at half the
    // width and 0.4 of the height, where the glows of most kinds also sit.
    g.beginGradientFill(rt::GradientType::Radial, {Palette::shade(base, 1.35), base, Palette::shade(base, 0.35)}, {1, 1, 1},
                        {0, 140, 255}, rt::Graphics::gradientBox(w * 1.4, h * 1.4, 0, -w * 0.2, -h * 0.3));
    g.drawRect(0, 0, w, h);
    g.endFill();
    fx::Pen pen(g);
    switch (kind_) {
        case K::Select:
        case K::Bar:
            // A slant of the second colour behind, and the glow of the character's moves.
            g.beginFill(Palette::shade(c.second, 0.8), 0.55);
            g.moveTo(w * 0.62, 0);
            g.lineTo(w, 0);
            g.lineTo(w, h);
            g.lineTo(w * 0.4, h);
            g.endFill();
            pen.glow(w * 0.5, h * 0.4, std::min(w, h * 2) * 0.45, c.glow, 0.35);
            break;
        case K::Win:
            pen.star(w * 0.5, h * 0.4, 14, std::min(w, h) * 0.2, std::max(w, h), 8, Palette::shade(c.glow, 1.2), 0.28);
            pen.glow(w * 0.5, h * 0.4, std::min(w, h) * 0.6, c.glow, 0.45);
            break;
        case K::Super:
            // Nine speed lines run to the right edge, from 8 % to 88 % of the height. Their left
            // ends cycle through 55 %, 45 % and 35 % of the width, which makes the edge ragged.
            for (int i = 0; i < 9; ++i) {
                double y = h * (0.08 + 0.1 * i);
                pen.line(w * 0.55 - (i % 3) * w * 0.1, y, w, y, std::max(2.0, h * 0.012), 0xFFFFFF, 0.35);
            }
            pen.glow(w * 0.5, h * 0.45, std::min(w, h) * 0.6, 0xFFFFFF, 0.35);
            break;
        case K::Lose:
            break;
    }
}

void Portrait::paint(rt::Graphics& g, double w, double h) const {
    backdrop(g, w, h);
    // The head is framed by the picture's height (a wide picture shows more shoulder); the
    // win picture frames the upper body.
    const Pose p = pose();
    const Figure::Skeleton s = figure_.skeleton(p);
    const rt::Point head = s[static_cast<size_t>(Figure::Joint::Head)];
    const rt::Point hip = s[static_cast<size_t>(Figure::Joint::Hip)];
    const double r = figure_.headRadius();
    double share = 0.22, cy = 0.42;
    switch (kind_) {
        // A picture narrower than it is tall gets a smaller head, so that it still fits the width:
        // 100 by 200 gives a share of 0.12, while a square or wider one stays at 0.24.
        case K::Select: share = std::min(0.24, 0.24 * w / h); cy = 0.45; break;
        case K::Bar: share = 0.3; cy = 0.5; break;
        case K::Super: share = 0.26; cy = 0.42; break;
        case K::Lose: share = 0.24; cy = 0.48; break;
        case K::Win: break;
    }
    // share is the head's radius as a part of the height: with h 200, share 0.3 and a radius of
    // 10, the scale is 6 and the head's radius 60. The origin is then solved to put the head's
    // centre at half the width and at cy.
    double scale = h * share / r;
    double x = w * 0.5 - head.x * scale, y = h * cy - head.y * scale;
    if (kind_ == K::Win) {
        // Crown to hip in 90 % of the height, the head a little above the middle.
        const double crownToHip = hip.y - (head.y - r);
        // The floor of three head radii keeps a low or bent pose from being blown up. Above it,
        // the crown lands at 10 % of the height and the hip on the bottom edge.
        scale = h * 0.9 / std::max(crownToHip, r * 3);
        x = w * 0.5 - (head.x + hip.x) * 0.5 * scale;
        y = h * 0.1 - (head.y - r) * scale;
    }
    figure_.paintBust(g, p, {x, y, scale, 1}, 1);
    // The frame goes on last, over the figure. Inset by 1, its line of width 2 stays wholly inside
    // the picture.
    g.lineStyle(2, figure_.palette().outline);
    g.drawRect(1, 1, w - 2, h - 2);
    g.lineStyle();
}

}  // namespace kit
