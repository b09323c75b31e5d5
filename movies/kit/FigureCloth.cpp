/*
 * Paints the cloth and the appendages that hang from a figure, taking joints, directions, pose and
 * colours from the sketch it is handed and drawing through the sketch's brush. It keeps no state
 * of its own, so the order of the calls alone decides what covers what. The rearmost layer goes
 * down in one call, and the leg panels, belt, neck pieces and sleeves are separate calls for the
 * body and head painters to place between their own layers. The pose's `cloak` value is added to
 * the hang angles with a different factor for each piece, so the pieces swing together but not in
 * lockstep.
 */
#include "FigureCloth.h"

#include <algorithm>
#include <cmath>

#include "FigureSketch.h"

namespace kit {

namespace {

using P = rt::Point;
using J = Figure::Joint;
using L = Costume::Lower;

P scaled(const P& p, double s) { return Brush::scaled(p, s); }

}  // namespace

// Goes from the farthest layer to the nearest: far wing, near wing, tail, cape, scarf ends, coat
// tails. The tail and the cape test the build themselves, while wings, scarf and coat are tested
// here.
void FigureCloth::behind(FigureSketch& k) {
    // The test has to stay with the caller, because `wing` treats every kind other than Bat as
    // feathered and would paint quills for None.
    if (k.b.wings != Build::Wings::None) {
        wing(k, false);
        wing(k, true);
    }
    tail(k);
    cape(k);
    if (k.b.costume.scarf) {
        const double r = k.m.headR;
        // The scarf end is two lengths whose angles drift apart as the swing grows: with a cloak
        // of 10 the first hangs at 65 and the second at 82, so the end bends instead of swinging
        // like a stick.
        P knot = k.at(J::Neck) - scaled(k.front(), r * 0.5);
        P mid = knot + scaled(k.hang(55 + k.pose.cloak), r * 1.6);
        P end = mid + scaled(k.hang(70 + k.pose.cloak * 1.2), r * 1.5);
        // The outer length is painted first so that the one from the knot covers the joint between
        // them.
        k.brush.limb(mid, end, r * 0.5, r * 0.42, Palette::shade(k.c.trim, 0.85));
        k.brush.limb(knot, mid, r * 0.55, r * 0.5, k.c.trim);
    }
    // Coat tails follow the legs, which a bust does not have. The back leg's tail comes first and
    // darker, so the front one overlaps it.
    if (!k.bust && k.b.costume.lower == L::Coat) {
        panel(k, false, 0.8, 0.5, Palette::shade(k.c.main, 0.8), true);
        panel(k, true, 0.8, 0.5, k.c.main, true);
    }
}

// Called once for each leg. A coat matches no case and falls to the default, since its tails are
// already painted by `behind`. Cloth over the back leg is shaded to 0.8 to set it apart from the
// front.
void FigureCloth::lowerPanel(FigureSketch& k, bool front) {
    const auto& c = k.c;
    auto tone = [front](uint32_t col) { return front ? col : Palette::shade(col, 0.8); };
    switch (k.b.costume.lower) {
        case L::Robe:
            panel(k, front, 0.92, 0.62, tone(c.main), true);
            break;
        case L::Skirt:
            panel(k, front, 0.42, 0.85, tone(c.main), true);
            break;
        case L::Hakama:
            panel(k, front, 0.97, 0.55, tone(Palette::shade(c.second, 1.1)), false);
            break;
        default:
            break;
    }
}

// Builds one cloth panel along a leg. `share` is the part of the whole leg length that is covered,
// `flare` is half the hem's width in hip widths, and `hem` adds the trim line.
void FigureCloth::panel(FigureSketch& k, bool front, double share, double flare, uint32_t color, bool hem) {
    const auto& m = k.m;
    P hip = k.at(J::Hip) + scaled(k.up(), m.torso * 0.06);
    P knee = k.at(front ? J::KneeFront : J::KneeBack), ankle = k.at(front ? J::FootFront : J::FootBack);
    const double reach = share * (m.thigh + m.shin);
    // Walks `reach` down the bent leg. With thigh and shin both 40, a share of 0.42 gives 33.6,
    // which ends 0.84 of the way down the thigh; a share of 0.92 gives 73.6, which ends 0.84 of
    // the way down the shin. The min stops the cloth at the ankle.
    P end = reach <= m.thigh ? Brush::lerp(k.at(J::Hip), knee, reach / m.thigh)
                             : Brush::lerp(knee, ankle, std::min((reach - m.thigh) / m.shin, 1.0));
    // The cloth hangs towards the ground and swings back.
    const double drop = (end - hip).length();
    // Moves the hem three tenths of the way towards where free cloth of the same length would
    // hang, so the panel trails the leg without leaving it.
    end = Brush::lerp(end, hip + scaled(k.hang(k.pose.cloak * 0.5), drop), 0.3);
    P d = Brush::unit(end - hip), n = Brush::perp(d);
    const double hw = m.hipW * 0.55, fw = m.hipW * flare;
    P topF = hip + scaled(k.front(), hw), topB = hip - scaled(k.front(), hw);
    P hemA = end - scaled(n, fw), hemB = end + scaled(n, fw);
    // The normal may point either way along the figure's front. The sign of the dot product tells
    // which, and without the swap the outline from `topF` to `hemA` would cross itself.
    if (n.x * k.front().x + n.y * k.front().y > 0) std::swap(hemA, hemB);  // hemA on the front side
    k.brush.shadeFill(color, Brush::lerp(hip, end, 0.5), n, fw * 2.2);
    k.brush.outline();
    k.brush.moveTo(topB);
    k.brush.lineTo(topF);
    k.brush.curveTo(Brush::lerp(topF, hemA, 0.5) + scaled(k.front(), fw * 0.15), hemA);
    k.brush.curveTo(end + scaled(d, fw * 0.25), hemB);
    k.brush.curveTo(Brush::lerp(topB, hemB, 0.5) - scaled(k.front(), fw * 0.1), topB);
    k.brush.end();
    // The trim bows by 0.22 where the cloth's edge bows by 0.25, which keeps it just inside the
    // edge. The lower limit of 1.2 stops it thinning away on narrow figures.
    if (hem) k.brush.stroke(hemA, end + scaled(d, fw * 0.22), hemB, std::max(m.hipW * 0.1, 1.2), k.c.trim, 0.95);
}

void FigureCloth::belt(FigureSketch& k) {
    const auto& m = k.m;
    const auto& c = k.c;
    const Costume::Belt kind = k.b.costume.belt;
    if (kind == Costume::Belt::None) return;
    P waist = k.at(J::Hip) + scaled(k.up(), m.torso * 0.1);
    // A belly widens the belt: 0.5 on shoulders 40 wide adds 2 to each side.
    const double hw = m.hipW * 0.55 + k.b.body.belly * m.shoulderW * 0.1;
    P beltF = waist + scaled(k.front(), hw), beltB = waist - scaled(k.front(), hw);
    const double w = kind == Costume::Belt::Rope ? m.torso * 0.06 : m.torso * 0.11;
    k.brush.limb(beltB, beltF, w, w, c.trim);
    // The hanging ends would fall over legs that a bust leaves out, so both the sash and the rope
    // drop them there. The ball comes last to cover the place where the end meets the belt.
    if (kind == Costume::Belt::Sash && !k.bust) {
        P tail = beltB + scaled(k.hang(35 + k.pose.cloak), m.thigh * 0.9);
        k.brush.limb(beltB, tail, w * 0.9, w * 0.6, Palette::shade(c.trim, 0.85));
        k.brush.ball(beltB, w * 0.55, c.trim);
    }
    if (kind == Costume::Belt::Rope && !k.bust) {
        P knot = Brush::lerp(beltB, beltF, 0.75);
        // The two rope ends stay 16 degrees apart at any swing, because both receive the same
        // share of it.
        for (double a : {-6.0, 10.0}) k.brush.limb(knot, knot + scaled(k.hang(a + k.pose.cloak * 0.3), m.thigh * 0.6), w, w * 0.7, c.trim);
        k.brush.ball(knot, w * 0.8, c.trim);
    }
    if (k.b.costume.armour == Costume::Armour::Plate) k.brush.ball(Brush::lerp(beltB, beltF, 0.7), w * 0.55, c.metal);
}

// Collar and scarf are independent choices. When a figure has both, the scarf's wrap goes over the
// collar; its loose ends were painted earlier by `behind`.
void FigureCloth::neck(FigureSketch& k) {
    const auto& c = k.c;
    const double r = k.m.headR;
    P neck = k.at(J::Neck);
    switch (k.b.costume.collar) {
        case Costume::Collar::None:
            break;
        case Costume::Collar::High:
            k.brush.limb(neck - scaled(k.front(), r * 0.55) + scaled(k.up(), r * 0.45), neck + scaled(k.front(), r * 0.5),
                         r * 0.5, r * 0.4, Palette::shade(c.main, 0.9));
            break;
        case Costume::Collar::Fur:
            // Five tufts run from 0.9 head radii behind the neck to 0.78 in front of it, the odd
            // ones slightly lower and darker so that the row looks uneven.
            for (int i = 0; i < 5; ++i)
                k.brush.ball(neck + scaled(k.front(), r * (-0.9 + 0.42 * i)) - scaled(k.up(), r * (0.15 + 0.06 * (i % 2))),
                             r * 0.42, Palette::shade(c.trim, 1.0 - 0.05 * (i % 2)));
            break;
    }
    if (k.b.costume.scarf)
        k.brush.limb(neck - scaled(k.front(), r * 0.6), neck + scaled(k.front(), r * 0.55), r * 0.55, r * 0.5, c.trim);
}

void FigureCloth::wideSleeve(FigureSketch& k, const P& elbow, const P& wrist, uint32_t color) {
    const double len = k.m.foreArm * 0.75;
    P down = k.hang(10 + k.pose.cloak * 0.3);
    // The cuff stops at 0.95 of the forearm, a little short of the wrist.
    P cuff = Brush::lerp(elbow, wrist, 0.95);
    k.brush.shape({elbow, cuff, cuff + scaled(down, len), Brush::lerp(elbow, cuff, 0.35) + scaled(down, len * 0.55)}, color,
                  Brush::unit(wrist - elbow), len);
    k.brush.stroke(cuff, cuff + scaled(down, len * 0.5), cuff + scaled(down, len), std::max(k.m.armW * 0.18, 1.0), k.c.trim);
}

void FigureCloth::cape(FigureSketch& k) {
    // `cape` is a length as a share of body height, and zero or less means no cape: 0.5 on a
    // height of 100 gives a back edge of 50 and a front edge of 47.5.
    if (k.b.costume.cape <= 0 || k.bust) return;
    const auto& m = k.m;
    const double len = k.b.costume.cape * k.b.body.height, sw = m.shoulderW;
    P neck = k.at(J::Neck), f = k.front();
    P collar = neck + scaled(f, sw * 0.15), top = neck - scaled(f, sw * 0.5);
    P hemF = collar + scaled(k.hang(4 + k.pose.cloak * 0.8), len * 0.95);
    // The back edge takes more of the swing than the front, so the cape opens as it moves: at a
    // cloak of 20 the edges hang at 20 and 45, against 4 and 22 at rest.
    P hemB = top + scaled(k.hang(22 + k.pose.cloak * 1.15), len);
    P hemMid = Brush::lerp(hemF, hemB, 0.5);
    k.brush.shadeFill(k.c.second, Brush::lerp(top, hemMid, 0.5), f, len * 0.5, 1.1);
    k.brush.outline();
    k.brush.moveTo(collar);
    k.brush.curveTo(Brush::lerp(collar, hemF, 0.5) + scaled(f, sw * 0.1), hemF);
    k.brush.curveTo(hemMid + scaled(k.hang(0), len * 0.06), hemMid);
    k.brush.curveTo(Brush::lerp(hemMid, hemB, 0.5) + scaled(k.hang(0), len * 0.05), hemB);
    k.brush.curveTo(Brush::lerp(top, hemB, 0.5) - scaled(f, sw * 0.25), top);
    k.brush.curveTo(neck + scaled(k.up(), m.armW * 0.6), collar);
    k.brush.end();
}

void FigureCloth::tail(FigureSketch& k) {
    const auto& m = k.m;
    const auto& c = k.c;
    const double h = k.b.body.height, swing = k.pose.cloak;
    P base = k.at(J::Hip) - scaled(k.front(), m.hipW * 0.45) + scaled(k.up(), m.torso * 0.12);
    switch (k.b.tail) {
        case Build::Tail::None:
            break;
        case Build::Tail::Cat: {
            // Back and down from the rump, then curling up.
            double a = 60 + swing * 0.5;
            P p = base;
            // Each segment turns 22 further than the last, giving 60, 82, 104, 126 and 148 at
            // rest. Every starting width equals the previous end width, so the taper has no steps.
            for (int i = 0; i < 5; ++i) {
                P q = p + scaled(k.hang(a), h * 0.075);
                double w0 = m.legW * (0.55 - 0.07 * i), w1 = m.legW * (0.48 - 0.07 * i);
                k.brush.limb(p, q, w0, w1, i == 4 ? c.hair : c.skin);
                // Rings go on the second and fourth joints, and only when the hair colour would
                // show against the skin.
                if (c.skin != c.hair && i % 2 == 1 && k.b.costume.stripes) k.brush.ball(q, w1 * 0.5, c.hair);
                p = q;
                a += 22;
            }
            break;
        }
        case Build::Tail::Bushy: {
            P tip = base + scaled(k.hang(115 + swing * 0.3), h * 0.36);
            k.brush.oval(Brush::lerp(base, tip, 0.5), tip - base, h * 0.2, h * 0.075, c.hair);
            k.brush.oval(Brush::lerp(base, tip, 0.88), tip - base, h * 0.06, h * 0.045, 0xF4EEE4);
            break;
        }
        case Build::Tail::Lizard: {
            P mid = base + scaled(k.hang(62 + swing * 0.3), h * 0.2), tip = mid + scaled(k.hang(80 + swing * 0.5), h * 0.2);
            // The thin end is painted first, so the thick root covers the joint; both are 0.7 leg
            // widths wide where they meet.
            k.brush.limb(mid, tip, m.legW * 0.7, 1.5, Palette::shade(c.skin, 0.9));
            k.brush.limb(base, mid, m.legW * 1.1, m.legW * 0.7, c.skin);
            break;
        }
    }
}

// Paints one wing, far or near. The opening is limited to 0 to 1.5 and turns the arm from -100
// when shut to -162 at 1, before the lean is taken off. The far wing is turned by 12 more and
// darkened, so it shows beside the near one.
void FigureCloth::wing(FigureSketch& k, bool near) {
    const auto& c = k.c;
    const double h = k.b.body.height, s = std::clamp(k.pose.wings, 0.0, 1.5);
    const double span = h * 0.5;
    P root = k.at(J::Shoulder) - scaled(k.front(), k.m.shoulderW * 0.35);
    double armAngle = -100 - 62 * s + (near ? 0 : 12) - k.pose.lean * 0.5;
    P wrist = root + scaled(Brush::dir(armAngle), span * 0.55);
    uint32_t skin = near ? c.second : Palette::shade(c.second, 0.7), bone = Palette::shade(skin, 0.6);
    if (k.b.wings == Build::Wings::Bat) {
        P tips[3];
        // The fingers spread as the wing opens: the step between them is 22 when shut and 40 at an
        // opening of 1, which puts them at 40, 80 and 120 from the arm.
        for (int i = 0; i < 3; ++i)
            tips[i] = wrist + scaled(Brush::dir(armAngle + 40 + i * (22 + 18 * s)), span * (0.8 - 0.12 * i));
        P low = root + scaled(k.hang(30 + k.pose.cloak * 0.3), span * 0.45);
        k.brush.shadeFill(skin, Brush::lerp(root, tips[1], 0.5), k.front(), span, 1.15);
        k.brush.outline();
        k.brush.moveTo(root);
        k.brush.lineTo(wrist);
        k.brush.lineTo(tips[0]);
        // Drawing each control point three tenths towards the wrist hollows the edge between two
        // fingers into a scallop.
        for (int i = 1; i < 3; ++i) k.brush.curveTo(Brush::lerp(Brush::lerp(tips[i - 1], tips[i], 0.5), wrist, 0.3), tips[i]);
        k.brush.curveTo(Brush::lerp(Brush::lerp(tips[2], low, 0.5), wrist, 0.3), low);
        k.brush.lineTo(root);
        k.brush.end();
        k.brush.limb(root, wrist, k.m.armW * 0.55, k.m.armW * 0.4, bone);
        for (const P& t : tips) k.brush.limb(wrist, t, k.m.armW * 0.3, k.m.armW * 0.12, bone);
        // Ends the bat wing here; going on would lay feathers over it.
        return;
    }
    // Feathers: long quills fanning back from the wing's arm, the longest at its tip.
    for (int i = 5; i >= 0; --i) {
        // Quill 0 grows a quarter of the way along the arm and quill 5 at the wrist, with lengths
        // from 0.45 to 0.85 of the span. Counting down paints the longest first, so the shorter
        // inner ones overlap it.
        P from = Brush::lerp(root, wrist, 0.25 + 0.15 * i);
        P dirQ = Brush::unit(Brush::dir(armAngle + 60 + 14 * i - 20 * s) + scaled(k.hang(0), 0.2));
        double len = span * (0.45 + 0.08 * i);
        k.brush.oval(from + scaled(dirQ, len * 0.5), dirQ, len * 0.55, span * 0.075, Palette::shade(skin, 1.15 + 0.05 * i));
    }
    // The arm goes last to cover the roots of the quills.
    k.brush.limb(root, wrist, k.m.armW * 0.8, k.m.armW * 0.6, Palette::shade(skin, 1.15));
}

}  // namespace kit
