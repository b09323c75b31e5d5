/*
 * Paints the neck, the head and all it wears from back to front, starting from one entry point
 * that fixes the order of the layers. Places on the head are given in head radii forwards and
 * upwards from its centre, so features follow its tilt and size without any sums of their own. The
 * pose's expression chooses the shapes of eyes, brows and mouth, and the sketch's `turn` slides
 * them from profile to three-quarters. The headgear decides how much of the hair and of the plain
 * ear is painted at all.
 */
#include "FigureHead.h"

#include <algorithm>
#include <cmath>

#include "FigureCloth.h"
#include "FigureSketch.h"
#include "Pen.h"

namespace kit {

namespace {

using P = rt::Point;
using J = Figure::Joint;
using H = Build::Hair;
using G = Build::Headgear;

P scaled(const P& p, double s) { return Brush::scaled(p, s); }

// Headgear that closes over the crown, so neither the hair cap nor the plain ear is painted with
// it. `backHair` makes its own, narrower test: under a helmet long hair still falls out behind.
bool hidesHair(G g) { return g == G::Hood || g == G::Cowl || g == G::Helmet; }

constexpr uint32_t kMouth = 0x3A1014;
// Shared by the whites of the eyes, their glint, the teeth and the fangs.
constexpr uint32_t kWhite = 0xF8F4EC;

}  // namespace

// The order of the calls makes the overlaps: the back hair and the far ear must come before the
// head's ball, the face and the cap after it, and the near ear and the horns after the headgear so
// that they stand out over it.
void FigureHead::paint(FigureSketch& k) {
    const auto& m = k.m;
    const auto& c = k.c;
    const double r = m.headR;
    P neck = k.at(J::Neck), head = k.at(J::Head);
    // The neck runs from just below its joint to a point 0.6 radii under the head's centre, inside
    // the ball painted later, so no gap opens when the head tilts. Its width grows with the square
    // root of the bulk: a bulk of 1.44 makes it only 1.2 times as wide.
    k.brush.limb(neck - scaled(k.up(), 2 * m.unit), head - scaled(k.headUp(), r * 0.6), r * 0.55 * std::sqrt(k.b.body.bulk),
                 r * 0.5, Palette::shade(c.skin, 0.85));
    FigureCloth::neck(k);
    backHair(k);
    ears(k, false);
    k.brush.ball(head, r, c.skin);
    k.stripes(k.onHead(-0.9, 0.2), k.onHead(0.2, 0.95), r * 0.6, 2);
    face(k);
    if (!hidesHair(k.b.headgear)) cap(k);
    headgear(k);
    ears(k, true);
    horns(k);
}

// Paints just the hair that falls behind the head; the styles that have none end in the default,
// and `cap` adds the part over the crown.
void FigureHead::backHair(FigureSketch& k) {
    const auto& c = k.c;
    const double r = k.m.headR, swing = k.pose.cloak;
    auto hp = [&k](double fx, double uy) { return k.onHead(fx, uy); };
    // A hood or cowl wraps the back of the head as well, so no hair is painted behind it.
    if (k.b.headgear == G::Hood || k.b.headgear == G::Cowl) return;
    switch (k.b.hair) {
        case H::Long: {
            P top = hp(-0.55, 0.55), end = hp(-0.95, -1.9) + scaled(k.hang(20 + swing), r * 0.6);
            k.brush.limb(top, end, r * 1.15, r * 0.5, Palette::shade(c.hair, 0.85));
            break;
        }
        case H::Ponytail: {
            P p0 = hp(-0.85, 0.4), p1 = p0 + scaled(Brush::dir(-80 - swing * 0.5), r * 0.8);
            P p2 = p1 + scaled(Brush::dir(-25 - swing), r * 1.5);
            // The thin end goes before the part near the head, and the tie goes last, so each
            // piece covers the joint of the one before. Both lengths are 0.4 radii wide where they
            // meet.
            k.brush.limb(p1, p2, r * 0.4, r * 0.12, c.hair);
            k.brush.limb(p0, p1, r * 0.45, r * 0.4, c.hair);
            k.brush.ball(p0, r * 0.16, c.trim);
            break;
        }
        case H::Braid: {
            P p = hp(-0.75, -0.1);
            P d = k.hang(12 + swing * 0.7);
            // Each bead is smaller than the last and the steps shrink with them, from 0.42 to 0.26
            // radii, 1.7 in all. After the loop `p` is one step past the last bead, which is where
            // the tie goes.
            for (int i = 0; i < 5; ++i) {
                k.brush.oval(p, d, r * (0.3 - 0.03 * i), r * (0.24 - 0.025 * i), c.hair);
                p = p + scaled(d, r * (0.42 - 0.04 * i));
            }
            k.brush.ball(p, r * 0.12, c.trim);
            break;
        }
        case H::Mane:
            // Eight tufts cover the angles 20 to 244 in steps of 32. The later ones are smaller
            // and take more of the hang, up to almost 0.09 radii, so the mane sways at its end and
            // holds still at its start. The product is a double before it is divided by 8, so the
            // share is not rounded down.
            for (int i = 0; i < 8; ++i) {
                double a = 20 + i * 32;  // from the brow over the crown round to the nape
                P at = k.at(J::Head) + scaled(k.aroundHead(a), r * 1.05);
                k.brush.ball(at + scaled(k.hang(swing), r * 0.1 * i / 8), r * (0.62 - 0.02 * i), Palette::shade(c.hair, 0.9));
            }
            break;
        default:
            break;
    }
}

// Paints the hair over the crown after the face, so its front edge lies on the brow. Styles with
// spikes, knots or a crest add those around the common cap shape.
void FigureHead::cap(FigureSketch& k) {
    const auto& c = k.c;
    const double r = k.m.headR;
    auto hp = [&k](double fx, double uy) { return k.onHead(fx, uy); };
    // `back` carries the cap further down the nape: 0.15 moves its lowest point from (-1.0, -0.35)
    // to (-1.15, -0.5). `alpha` below 1 lets the skin show through.
    auto shape = [&](double back, double alpha) {
        k.brush.shadeFill(c.hair, hp(-0.2, 0.6), k.headUp(), r * 2, 1.4, alpha);
        k.brush.outline();
        k.brush.moveTo(hp(0.75, 0.45));
        k.brush.curveTo(hp(0.4, 1.35), hp(-0.5, 1.05));
        k.brush.curveTo(hp(-1.3, 0.5), hp(-1.0 - back, -0.35 - back));
        // The two last curves return along the hairline to the starting point, which leaves the
        // face clear.
        k.brush.curveTo(hp(-0.45, 0.05), hp(-0.1, 0.55));
        k.brush.curveTo(hp(0.3, 0.4), hp(0.75, 0.45));
        k.brush.end();
    };
    switch (k.b.hair) {
        case H::None:
            break;
        case H::Short:
        case H::Ponytail:
        case H::Braid:
            shape(0, 1);
            break;
        case H::Long:
        case H::Mane:
            shape(0.15, 1);
            break;
        case H::Spiky:
            // The spikes go down before the cap, which then covers their roots. From first to last
            // they lean further back, and making the direction unit length keeps them all 0.95
            // radii long.
            for (int i = 0; i < 5; ++i) {
                P base = hp(0.2 - 0.28 * i, 0.95 - 0.2 * i);
                P tip = base + scaled(Brush::unit(k.headUp() - scaled(k.headFront(), 0.3 + 0.4 * i)), r * 0.95);
                k.brush.limb(base, tip, r * 0.5, 1.2 * k.m.unit, c.hair);
            }
            shape(0, 1);
            break;
        case H::Topknot:
            shape(0, 1);
            k.brush.ball(hp(-0.25, 1.25), r * 0.38, c.hair);
            k.brush.limb(hp(-0.55, 1.0), hp(0.05, 1.05), r * 0.22, r * 0.22, c.trim);
            break;
        case H::Mohawk:
            // A faint cap stands for the cropped sides, and the crest goes over it. The tufts
            // start at 0.8 radii, inside the head, so that no gap shows, and alternate between 0.7
            // and 0.8 radii in length.
            shape(0, 0.35);
            for (int i = 0; i < 6; ++i) {
                double a = -50 + i * 26;  // from the brow back over the crown
                P dirOut = k.aroundHead(a);
                P base = k.at(J::Head) + scaled(dirOut, r * 0.8);
                k.brush.limb(base, base + scaled(dirOut, r * (0.7 + 0.1 * (i % 2))), r * 0.5, 1.2 * k.m.unit, c.hair);
            }
            break;
        case H::Buns:
            shape(0, 1);
            k.brush.ball(hp(-0.55, 1.0), r * 0.4, c.hair);
            k.brush.ball(hp(0.25, 1.1), r * 0.34, Palette::shade(c.hair, 0.85));
            break;
    }
}

// Paints one eye at `x` head radii forward. `size` scales the whole eye about its centre, so one
// set of proportions serves both the near eye and the smaller far one.
void FigureHead::eye(FigureSketch& k, double x, double size) {
    const auto& c = k.c;
    const double r = k.m.headR * size, y = 0.05;
    auto hp = [&k](double fx, double uy) { return k.onHead(fx, uy); };
    const double u = k.m.headR / r;  // head radii per eye radius
    // Offsets are in eye radii and are turned into head radii here: at a size of 0.85 an offset of
    // 0.2 becomes 0.17.
    auto e = [&](double dx, double dy) { return hp(x + dx / u, y + dy / u); };
    const double line = r * 0.1;
    switch (k.pose.face) {
        // Pain shuts every kind of eye, glowing ones included, and returns before the open eye is
        // painted.
        case Expression::Hurt:
            // Squeezed shut: a chevron pointing forward.
            k.brush.stroke(e(-0.16, 0.11), e(-0.03, 0.055), e(0.1, 0.0), line * 1.2, c.outline);
            k.brush.stroke(e(0.1, 0.0), e(-0.03, -0.055), e(-0.16, -0.11), line * 1.2, c.outline);
            return;
        case Expression::Win:
            // A smile closes the eye to an arc, except for a glowing eye, which leaves the switch
            // and is painted open.
            if (k.b.face.eyes != Face::Eyes::Glow) {
                k.brush.stroke(e(-0.16, -0.02), e(0, 0.16), e(0.16, -0.02), line * 1.1, c.outline);
                return;
            }
            break;
        default:
            break;
    }
    P centre = e(0, 0);
    // Only the beaten face droops. The open value is exactly 1, which the comparisons with 1
    // further down rely on.
    const double lid = k.pose.face == Expression::Lose ? 0.45 : 1;
    switch (k.b.face.eyes) {
        case Face::Eyes::Glow: {
            P m = k.brush.map(centre);
            fx::Pen(k.brush.graphics()).glow(m.x, m.y, k.brush.len(r * 0.45), c.eye, 0.8);
            k.brush.oval(centre, k.headFront(), r * 0.2, r * 0.1 * lid, Palette::shade(c.eye, 1.6), false);
            break;
        }
        case Face::Eyes::Round:
        case Face::Eyes::Narrow:
        case Face::Eyes::Sharp: {
            const double tall = k.b.face.eyes == Face::Eyes::Round ? 0.15 : 0.085;
            k.brush.oval(centre, k.headFront(), r * 0.18, r * tall * lid, kWhite, false);
            P pupil = e(0.05, -0.01 * (1 - lid));
            // The pupil is never taller than the opening: a round eye allows the full 0.11, a
            // narrow one 0.085, and a drooping narrow one about 0.038.
            k.brush.oval(pupil, k.headFront(), r * 0.085, r * std::min(0.11, tall * lid), c.eye, false);
            if (lid == 1) k.brush.dot(e(0.075, 0.04), r * 0.03, r * 0.03, kWhite);
            break;
        }
    }
    // The upper lid: heavy and sloping down to the front on sharp eyes and in a shout.
    const bool fierce = k.pose.face == Expression::Fierce;
    // Glowing eyes get no lid line unless the face is fierce. Slopes add up, so a sharp eye in a
    // shout has 0.13: its front end drops by that much and its back end rises by half of it.
    if (k.b.face.eyes != Face::Eyes::Glow || fierce) {
        double slope = (k.b.face.eyes == Face::Eyes::Sharp ? 0.06 : 0) + (fierce ? 0.07 : 0);
        double top = k.b.face.eyes == Face::Eyes::Round ? 0.14 : 0.09;
        // Brings the line down onto the drooping eye, whose opening is less than half as tall.
        if (lid < 1) top = 0.03;
        k.brush.stroke(e(-0.2, top + slope * 0.5), e(0, top + 0.03), e(0.2, top - slope), line * (fierce ? 1.5 : 1), c.outline);
    }
}

// Works from the skin outwards: ear, nose or muzzle, beard, eyes and brows, mouth, then whatever
// covers them. Mask and visor come late because they have to lie over features already painted.
void FigureHead::face(FigureSketch& k) {
    const auto& f = k.b.face;
    const auto& c = k.c;
    const double r = k.m.headR, t = std::clamp(k.turn, 0.0, 1.0);
    auto hp = [&k](double fx, double uy) { return k.onHead(fx, uy); };
    const Expression ex = k.pose.face;
    // Turning the head slides the near eye back towards the middle of the face while the far one
    // moves slightly forward: 0.5 and 0.62 in profile, 0.31 and 0.65 halfway, 0.12 and 0.68 at
    // full turn.
    const double nearX = 0.5 - 0.38 * t, farX = 0.62 + 0.06 * t;
    const uint32_t skinShade = Palette::shade(c.skin, 0.68);
    // The ear of a bare head, behind the eye.
    if (k.b.ears == Build::Ears::None && !hidesHair(k.b.headgear) && k.b.hair != H::Long && k.b.hair != H::Mane)
        k.brush.oval(hp(-0.15 - 0.5 * t, -0.05), k.headUp(), r * 0.24, r * 0.17, Palette::shade(c.skin, 0.9));
    // A muzzle brings its own nose, so the plain one is painted only without it, and not under a
    // mask, which would cover it.
    if (f.muzzle) {
        k.brush.oval(hp(0.72, -0.38), k.headFront(), r * 0.52, r * 0.36, Palette::shade(c.skin, 1.25));
        k.brush.oval(hp(1.12, -0.2), k.headFront(), r * 0.14, r * 0.1, c.outline, false);
    } else if (f.cover != Face::Cover::Mask) {
        // In profile the nose is a wedge reaching 1.1 radii, past the head's outline. From halfway
        // round it lies within the face, where a single shaded line has to show it.
        if (t < 0.5)
            k.brush.shape({hp(0.9, 0.02), hp(1.1, -0.2), hp(0.9, -0.27)}, c.skin, k.headFront(), r * 0.4);
        else
            k.brush.stroke(hp(0.47, -0.02), hp(0.56, -0.2), hp(0.44, -0.24), r * 0.07, skinShade);
    }
    // Beards under the mouth.
    const uint32_t beard = Palette::shade(c.hair, 0.95);
    // A moustache paints nothing yet, because it belongs over the mouth and is added after it.
    switch (f.beard) {
        case Face::Beard::None:
        case Face::Beard::Moustache:
            break;
        case Face::Beard::Stubble:
            // Stubble is two ovals: the smaller one, skin mixed with hair colour, leaves a narrow
            // rim of pure hair colour around it.
            k.brush.oval(hp(0.45, -0.6), k.headFront(), r * 0.55, r * 0.32, c.hair, false);
            k.brush.oval(hp(0.45, -0.6), k.headFront(), r * 0.5, r * 0.28, Palette::mix(c.skin, c.hair, 0.4), false);
            break;
        case Face::Beard::Short:
            k.brush.shape({hp(-0.35, -0.15), hp(-0.1, -0.8), hp(0.35, -1.05), hp(0.9, -0.75), hp(0.85, -0.42), hp(0.3, -0.5)},
                          beard, k.headFront(), r);
            break;
        case Face::Beard::Long: {
            P tip = hp(0.3, -2.1) + scaled(k.hang(k.pose.cloak * 0.5), r * 0.3);
            k.brush.shape({hp(-0.3, -0.2), hp(0.0, -1.2), tip, hp(0.75, -1.0), hp(0.9, -0.55), hp(0.3, -0.5)}, beard, k.headFront(),
                          r);
            break;
        }
    }
    // Eyes and brows (a visor hides them behind its slit).
    if (f.cover != Face::Cover::Visor) {
        // The far eye appears only once the head has turned past 0.15, and before the near one, so
        // that the near eye lies on top where they touch.
        if (t > 0.15) eye(k, farX, 0.85);
        eye(k, nearX, 1);
        if (f.brows != Face::Brows::None) {
            // `tilt` moves the brow's front end, `back` its rear end and `arch` its middle.
            // Slanted brows in a shout add up to -0.22, which brings the front end from 0.3 down
            // to 0.08, while pain raises it to 0.42.
            double tilt = (f.brows == Face::Brows::Slanted ? -0.08 : 0);
            double arch = 0.04, back = 0;
            switch (ex) {
                case Expression::Fierce: tilt -= 0.14; break;
                case Expression::Hurt: tilt += 0.12; break;
                case Expression::Win: arch = 0.1; break;
                case Expression::Lose: back = -0.1; break;
                case Expression::Neutral: break;
            }
            const double w = f.brows == Face::Brows::Thick ? 0.15 : 0.08;
            // A bald figure has no hair to match, so its brows are a darkened skin colour.
            const uint32_t col = k.b.hair == H::None ? Palette::shade(c.skin, 0.45) : Palette::shade(c.hair, 0.8);
            // -9 marks a far brow that must not be painted and is skipped below; the limit of 0.15
            // has to match the far eye's, or a brow would appear without its eye.
            for (double x : {nearX, t > 0.15 ? farX : -9.0}) {
                if (x < -5) continue;
                k.brush.stroke(hp(x - 0.2, 0.31 + back), hp(x, 0.33 + arch), hp(x + 0.2, 0.3 + tilt), r * w, col);
            }
        }
    }
    // The mouth in the expression (a mask covers it).
    if (f.cover != Face::Cover::Mask) {
        // The mouth moves back with the turn, from 0.6 to 0.35, except on a muzzle, where it keeps
        // one place. All mouth shapes, the fangs and the moustache are offsets from this point, so
        // they move together.
        const double mx = f.muzzle ? 0.85 : 0.6 - 0.25 * t, my = f.muzzle ? -0.62 : -0.5;
        auto mp = [&](double dx, double dy) { return hp(mx + dx, my + dy); };
        const double line = r * 0.07;
        switch (ex) {
            case Expression::Neutral:
                k.brush.stroke(mp(-0.12, 0.01), mp(0, -0.01), mp(0.12, -0.01), line, c.outline, 0.85);
                break;
            case Expression::Fierce:
                k.brush.shape({mp(-0.15, 0.05), mp(0.18, 0.09), mp(0.13, -0.17), mp(-0.1, -0.12)}, kMouth, k.headUp(), r * 0.3);
                // The teeth are a pale line along the upper edge, so it must follow the dark shape
                // and not precede it.
                k.brush.stroke(mp(-0.12, 0.03), mp(0.02, 0.06), mp(0.16, 0.07), line * 0.9, kWhite);
                break;
            case Expression::Hurt:
                k.brush.oval(mp(0, -0.05), k.headUp(), r * 0.15, r * 0.11, kMouth);
                break;
            case Expression::Win:
                k.brush.shape({mp(-0.17, 0.04), mp(0.19, 0.07), mp(0.08, -0.12), mp(-0.08, -0.09)}, kMouth, k.headUp(), r * 0.3);
                k.brush.stroke(mp(-0.15, 0.035), mp(0.02, 0.02), mp(0.18, 0.06), line * 1.1, kWhite);
                break;
            case Expression::Lose:
                k.brush.stroke(mp(-0.12, -0.05), mp(0, 0.05), mp(0.12, -0.06), line, c.outline, 0.85);
                break;
        }
        // Fangs are added whatever the expression, so they show over a closed mouth too.
        if (f.fangs)
            for (double dx : {-0.06, 0.09})
                k.brush.shape({mp(dx - 0.04, 0.02), mp(dx + 0.04, 0.02), mp(dx, -0.12)}, kWhite, k.headUp(), r * 0.1);
        // Short and long beards get the moustache as well, which joins them across the upper lip;
        // stubble does not.
        if (f.beard == Face::Beard::Moustache || f.beard == Face::Beard::Short || f.beard == Face::Beard::Long)
            k.brush.stroke(mp(-0.22, 0.02), mp(0.02, 0.18), mp(0.22, 0.0), r * 0.12, beard);
    }
    // Painted over the beard, the mask hides a short one almost entirely, as it reaches down to
    // 0.97 radii, while a long beard, reaching past 2, still hangs out below.
    if (f.cover == Face::Cover::Mask)
        k.brush.shape({hp(-0.25, -0.02), hp(1.04, -0.05), hp(0.95, -0.6), hp(0.5, -0.97), hp(-0.15, -0.8)}, c.second,
                      k.headFront(), r * 1.5);
    if (f.cover == Face::Cover::Visor) {
        k.brush.shape({hp(-0.25, 0.35), hp(1.03, 0.3), hp(1.02, -0.18), hp(-0.25, -0.15)}, c.metal, k.headUp(), r);
        // The slit is drawn with the pen, so its ends and its width are mapped first. Its colour
        // is a brightened eye colour, because the eyes themselves are not painted under a visor.
        P a = k.brush.map(hp(0.05, 0.06)), b = k.brush.map(hp(0.98, 0.06));
        fx::Pen(k.brush.graphics()).line(a.x, a.y, b.x, b.y, k.brush.len(r * 0.12), Palette::shade(c.eye, 1.5), 0.95);
    }
    // The scar runs through `nearX`, so it stays on the near eye as the head turns, crossing it
    // from above the brow to the cheek.
    if (f.scar) k.brush.stroke(hp(nearX - 0.12, 0.4), hp(nearX, 0.05), hp(nearX + 0.14, -0.32), r * 0.06, skinShade);
    // Two parallel stripes on the cheek, 0.12 radii apart and tied to the near eye like the scar.
    if (f.paint)
        for (double dy : {0.0, -0.12})
            k.brush.stroke(hp(nearX - 0.14, -0.2 + dy), hp(nearX, -0.22 + dy), hp(nearX + 0.16, -0.26 + dy), r * 0.07, c.trim);
}

// Paints what is worn over the hair cap or in its place. Loose ends, such as a plume or a band's
// tails, swing with the cloth.
void FigureHead::headgear(FigureSketch& k) {
    const auto& c = k.c;
    const double r = k.m.headR, swing = k.pose.cloak;
    auto hp = [&k](double fx, double uy) { return k.onHead(fx, uy); };
    // Scales every point about the head's centre, so a plain hood stands 1.08 times as far out as
    // the one under a cowl's ears. The last two curves lead back up in front of the nape, leaving
    // the face open.
    auto hood = [&](double size) {
        auto q = [&](double fx, double uy) { return hp(fx * size, uy * size); };
        k.brush.shadeFill(c.second, q(-0.3, 0.3), k.headFront(), r * 2.4, 1.15);
        k.brush.outline();
        k.brush.moveTo(q(0.62, 0.85));
        k.brush.curveTo(q(-0.2, 1.6), q(-1.2, 0.6));
        k.brush.curveTo(q(-1.5, -0.6), q(-0.6, -1.3));
        k.brush.curveTo(q(-0.15, -0.3), q(0.05, 0.3));
        k.brush.curveTo(q(0.3, 0.72), q(0.62, 0.85));
        k.brush.end();
    };
    switch (k.b.headgear) {
        case G::None:
            break;
        case G::Hood:
            hood(1.08);
            break;
        case G::Cowl:
            // The ears go before the hood, which covers their feet. The rear one is darkened as
            // the farther of the two.
            for (double x : {-0.55, 0.1})
                k.brush.shape({hp(x - 0.28, 0.8), hp(x - 0.15, 1.95), hp(x + 0.25, 0.85)},
                              x < 0 ? Palette::shade(c.second, 0.8) : c.second, k.headFront(), r * 0.6);
            hood(1.0);
            break;
        case G::Helmet:
            // The outline passes over the crown and down the back, then returns along the cheek
            // and brow, so the face stays uncovered for the features already painted there.
            k.brush.shape({hp(1.06, 0.12), hp(0.75, 0.95), hp(0.0, 1.22), hp(-0.8, 0.9), hp(-1.08, 0.2), hp(-1.02, -0.55),
                           hp(-0.45, -0.4), hp(-0.25, 0.18), hp(0.45, 0.3)},
                          c.metal, k.headFront(), r * 2.2);
            // The crest along the crown, its plume falling back.
            k.brush.limb(hp(-0.85, 0.95), hp(-1.25, 0.25) + scaled(k.hang(40 + swing), r * 0.3), r * 0.38, r * 0.15,
                         Palette::shade(c.trim, 0.85));
            // The crest follows the plume and covers its root; both are 0.38 radii wide at the
            // point where they meet.
            k.brush.limb(hp(0.35, 1.05), hp(-0.85, 0.95), r * 0.32, r * 0.38, c.trim);
            break;
        case G::Hat: {
            const uint32_t hat = c.second;
            k.brush.shape({hp(-2.0, 0.32), hp(-0.15, 1.55), hp(2.0, 0.45), hp(0.1, 0.62)}, hat, k.headUp(), r * 1.4);
            k.brush.stroke(hp(-1.9, 0.34), hp(0.0, 0.7), hp(1.9, 0.45), r * 0.1, Palette::shade(hat, 0.6));
            break;
        }
        case G::Band: {
            P knot = hp(-0.95, 0.35);
            // The band's two tails fly 25 degrees apart and are painted before the band, whose end
            // then covers the place where they start.
            for (double a : {45.0, 70.0})
                k.brush.limb(knot, knot + scaled(k.hang(a + swing), r * 1.3), r * 0.2, r * 0.1, Palette::shade(c.trim, 0.85));
            k.brush.limb(knot, hp(0.97, 0.42), r * 0.24, r * 0.22, c.trim);
            break;
        }
        case G::Crown: {
            // Three peaks with two dips between them, the middle peak highest at 1.5 radii; the
            // jewel sits below it.
            k.brush.shape({hp(-0.55, 0.78), hp(-0.6, 1.4), hp(-0.3, 1.05), hp(0.0, 1.5), hp(0.25, 1.08), hp(0.6, 1.42),
                           hp(0.55, 0.85)},
                          c.trim, k.headUp(), r);
            k.brush.ball(hp(0.0, 1.0), r * 0.12, c.glow);
            break;
        }
    }
}

// Runs twice, with the far ear before the head's ball and the near one after the headgear. The
// inner colour is pink mixed into the skin, so it suits any palette.
void FigureHead::ears(FigureSketch& k, bool near) {
    const auto& c = k.c;
    const double r = k.m.headR;
    auto hp = [&k](double fx, double uy) { return k.onHead(fx, uy); };
    const uint32_t fur = near ? c.skin : Palette::shade(c.skin, 0.75), inner = Palette::mix(c.skin, 0xE88890, 0.45);
    // The far ear stands behind the crown, the near one in front of it.
    const double x = near ? 0.12 : -0.5;
    switch (k.b.ears) {
        case Build::Ears::None:
            break;
        case Build::Ears::Pointed:
            // Seen from the side a pointed ear lies flat along the head, so only the near one is
            // painted.
            if (near) k.brush.shape({hp(-0.05, 0.2), hp(-0.85, 0.8), hp(-0.25, -0.25)}, fur, k.headFront(), r * 0.6);
            break;
        case Build::Ears::Cat:
        case Build::Ears::Bat: {
            // Bat ears share the cat's shape but stand twice as tall, 1.25 radii against 0.62, and
            // hardly any wider.
            const double tall = k.b.ears == Build::Ears::Bat ? 1.25 : 0.62, wide = k.b.ears == Build::Ears::Bat ? 0.34 : 0.3;
            P base = hp(x, 0.75), tip = hp(x - 0.2, 0.75 + tall);
            k.brush.shape({base - scaled(k.headFront(), r * wide), tip, base + scaled(k.headFront(), r * wide)}, fur, k.headFront(),
                          r * 0.7);
            if (near) k.brush.shape({Brush::lerp(base, tip, 0.15), Brush::lerp(base, tip, 0.75), base + scaled(k.headFront(), r * wide * 0.5)},
                                    inner, k.headFront(), r * 0.3);
            break;
        }
        case Build::Ears::Round:
            k.brush.ball(hp(x, 0.82), r * 0.33, fur);
            if (near) k.brush.dot(hp(x, 0.82), r * 0.15, r * 0.15, inner);
            break;
    }
}

// Horns are bone with a fifth of the skin colour mixed in, and where a kind has two, the one
// further back is darker and painted first.
void FigureHead::horns(FigureSketch& k) {
    const double r = k.m.headR;
    auto hp = [&k](double fx, double uy) { return k.onHead(fx, uy); };
    const uint32_t bone = Palette::mix(k.c.skin, 0xEDE6D2, 0.8);
    switch (k.b.horns) {
        case Build::Horns::None:
            break;
        case Build::Horns::Short:
            for (double x : {-0.2, 0.35})
                k.brush.shape({hp(x - 0.16, 0.8), hp(x + 0.1, 1.32), hp(x + 0.16, 0.78)}, x < 0 ? Palette::shade(bone, 0.8) : bone,
                              k.headFront(), r * 0.4);
            break;
        case Build::Horns::Curved:
            // The curved horn is a chain of three limbs, back, down and forwards again. Each
            // begins with the width the last one ended on, so a change to one width needs the same
            // change in its neighbour.
            k.brush.limb(hp(0.05, 0.78), hp(-0.7, 0.85), r * 0.4, r * 0.34, bone);
            k.brush.limb(hp(-0.7, 0.85), hp(-0.98, 0.05), r * 0.34, r * 0.26, bone);
            k.brush.limb(hp(-0.98, 0.05), hp(-0.55, -0.35), r * 0.26, r * 0.12, bone);
            break;
        case Build::Horns::Long:
            for (double x : {-0.35, 0.2}) {
                uint32_t col = x < 0 ? Palette::shade(bone, 0.8) : bone;
                // Each long horn bends once, rising first and then sweeping back, and shrinks from
                // 0.3 radii at the root to 0.05 at the point.
                k.brush.limb(hp(x, 0.8), hp(x - 0.6, 1.45), r * 0.3, r * 0.2, col);
                k.brush.limb(hp(x - 0.6, 1.45), hp(x - 1.4, 1.85), r * 0.2, r * 0.05, col);
            }
            break;
    }
}

}  // namespace kit
