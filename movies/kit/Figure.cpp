#include "Figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Pen.h"

namespace kit {

namespace {

using P = rt::Point;
constexpr double kRad = std::numbers::pi / 180;

// The direction of a limb angle: 0 down, 90 forward (+x), 180 up.
P dir(double degrees) { return {std::sin(degrees * kRad), std::cos(degrees * kRad)}; }
P scaled(const P& p, double s) { return {p.x * s, p.y * s}; }
P perp(const P& d) { return {-d.y, d.x}; }
P unit(const P& d) {
    double l = d.length();
    return l > 0 ? scaled(d, 1 / l) : P{0, -1};
}

// Draws in the figure's space through the place's transform, every part shaded across
// its width and outlined.
class Brush {
public:
    Brush(rt::Graphics& g, const Place& place, uint32_t outline) : g_(g), place_(place), outline_(outline) {}

    P map(const P& p) const { return {place_.x + p.x * place_.scale * place_.facing, place_.y + p.y * place_.scale}; }
    double len(double v) const { return v * place_.scale; }

    // A linear shade across `across` (a unit vector in figure space) centred on c.
    void shadeFill(uint32_t color, const P& c, const P& across, double width, double lightSide = 1.3) {
        P a = unit(P{across.x * place_.facing, across.y});
        P m = map(c);
        double w = std::max(len(width), 1.0);
        g_.beginGradientFill(rt::GradientType::Linear,
                             {Palette::shade(color, lightSide), color, Palette::shade(color, 0.62)}, {1, 1, 1},
                             {0, 110, 255}, rt::Graphics::gradientBox(w, w, std::atan2(a.y, a.x), m.x - w / 2, m.y - w / 2));
    }
    void outline(double thickness = 1.4) { g_.lineStyle(std::max(len(thickness), 0.8), outline_, 0.9); }
    void end() {
        g_.endFill();
        g_.lineStyle();
    }
    void moveTo(const P& p) {
        P q = map(p);
        g_.moveTo(q.x, q.y);
    }
    void lineTo(const P& p) {
        P q = map(p);
        g_.lineTo(q.x, q.y);
    }
    void curveTo(const P& c, const P& p) {
        P qc = map(c), q = map(p);
        g_.curveTo(qc.x, qc.y, q.x, q.y);
    }

    // A limb from a to b, wa wide at a and wb at b, with rounded ends.
    void limb(const P& a, const P& b, double wa, double wb, uint32_t color) {
        P d = unit(b - a), n = perp(d);
        shadeFill(color, scaled(a + b, 0.5), n, std::max(wa, wb) * 1.3);
        outline();
        moveTo(a + scaled(n, wa / 2));
        lineTo(b + scaled(n, wb / 2));
        curveTo(b + scaled(d, wb * 0.75), b - scaled(n, wb / 2));
        lineTo(a - scaled(n, wa / 2));
        curveTo(a - scaled(d, wa * 0.75), a + scaled(n, wa / 2));
        end();
    }
    void ball(const P& c, double r, uint32_t color) {
        P m = map(c);
        double rr = len(r);
        g_.beginGradientFill(rt::GradientType::Radial, {Palette::shade(color, 1.35), color, Palette::shade(color, 0.6)},
                             {1, 1, 1}, {0, 120, 255},
                             rt::Graphics::gradientBox(rr * 2.4, rr * 2.4, 0, m.x - rr * 1.5 + rr * 0.3 * place_.facing,
                                                       m.y - rr * 1.5));
        outline();
        g_.drawCircle(m.x, m.y, rr);
        end();
    }
    void ellipse(const P& c, double rx, double ry, uint32_t color, double alpha = 1) {
        P m = map(c);
        g_.beginFill(color, alpha);
        g_.drawEllipse(m.x - len(rx), m.y - len(ry), len(rx) * 2, len(ry) * 2);
        g_.endFill();
    }
    rt::Graphics& graphics() { return g_; }

private:
    rt::Graphics& g_;
    Place place_;
    uint32_t outline_;
};

}  // namespace

Figure::Skeleton Figure::skeleton(const Pose& pose) const {
    const Build& b = build_;
    Skeleton s;
    auto at = [&s](Joint j) -> P& { return s[static_cast<size_t>(j)]; };
    P hip{0, 0};
    at(Joint::Hip) = hip;
    double torsoAngle = 180 - pose.lean;
    P neck = hip + scaled(dir(torsoAngle), b.torso);
    at(Joint::Neck) = neck;
    at(Joint::Head) = neck + scaled(dir(torsoAngle - pose.head), b.neck + b.headR);
    P shoulder = neck + scaled(dir(torsoAngle), -b.limbW * 0.5);
    at(Joint::Shoulder) = shoulder;
    auto arm = [&](const Pose::Limb& l, Joint elbow, Joint hand) {
        at(elbow) = shoulder + scaled(dir(l.upper), b.upperArm);
        at(hand) = at(elbow) + scaled(dir(l.upper + l.bend), b.foreArm);
    };
    arm(pose.armFront, Joint::ElbowFront, Joint::HandFront);
    arm(pose.armBack, Joint::ElbowBack, Joint::HandBack);
    auto leg = [&](const Pose::Limb& l, Joint knee, Joint foot) {
        at(knee) = hip + scaled(dir(l.upper), b.thigh);
        at(foot) = at(knee) + scaled(dir(l.upper - l.bend), b.shin);
    };
    leg(pose.legFront, Joint::KneeFront, Joint::FootFront);
    leg(pose.legBack, Joint::KneeBack, Joint::FootBack);
    at(Joint::WeaponTip) =
        at(Joint::HandFront) + scaled(dir(pose.armFront.upper + pose.armFront.bend + pose.weapon), b.weaponLength);
    // Stand the lowest foot on the line at `lift`, the hip at `x`.
    double lowest = std::max(at(Joint::FootFront).y, at(Joint::FootBack).y);
    P shift{pose.x, pose.lift - lowest};
    for (auto& p : s) p = p + shift;
    return s;
}

rt::Point Figure::joint(const Pose& pose, Joint j, const Place& place) const {
    P p = skeleton(pose)[static_cast<size_t>(j)];
    return {place.x + p.x * place.scale * place.facing, place.y + p.y * place.scale};
}

void Figure::paint(rt::Graphics& g, const Pose& pose, const Place& place) const { paintBody(g, pose, place, false); }

void Figure::paintBody(rt::Graphics& g, const Pose& pose, const Place& place, bool bust) const {
    const Build& b = build_;
    const Palette& c = palette_;
    Skeleton s = skeleton(pose);
    auto at = [&s](Joint j) { return s[static_cast<size_t>(j)]; };
    Brush brush(g, place, c.outline);
    fx::Pen pen(g);
    P hip = at(Joint::Hip), neck = at(Joint::Neck), head = at(Joint::Head), shoulder = at(Joint::Shoulder);
    P up = unit(neck - hip), front = perp(scaled(up, -1));
    double lw = b.limbW;

    if (pose.glow > 0) {
        P m = brush.map(scaled(hip + neck, 0.5));
        pen.glowEllipse(m.x, m.y, brush.len(b.shoulderW * 1.6 + 20 * pose.glow), brush.len(b.torso * 1.5 + 20 * pose.glow),
                        c.glow, 0.55 * std::min(pose.glow, 1.0));
    }
    // The cloak hangs from the shoulders down the back and swings back with the move.
    if (b.cloak > 0 && !bust) {
        P top = shoulder - scaled(front, b.shoulderW * 0.35);
        P tail = top + scaled(dir(-12 - pose.cloak), b.cloak);
        P side = top + scaled(dir(-28 - pose.cloak * 1.2), b.cloak * 0.8);
        brush.shadeFill(c.second, scaled(top + tail, 0.5), front, b.cloak * 0.5, 1.1);
        brush.outline();
        brush.moveTo(top + scaled(front, b.shoulderW * 0.4));
        brush.curveTo(scaled(top + tail, 0.5) + scaled(front, 6), tail);
        brush.curveTo(scaled(tail + side, 0.5) + scaled(front, -4), side);
        brush.curveTo(scaled(top + side, 0.5) - scaled(front, 6), top);
        brush.end();
    }
    uint32_t backMain = Palette::shade(c.main, 0.72), backSecond = Palette::shade(c.second, 0.72);
    if (!bust) {
        brush.limb(hip - scaled(front, b.hipW * 0.2), at(Joint::KneeBack), lw * 1.25, lw * 1.05, backSecond);
        brush.limb(at(Joint::KneeBack), at(Joint::FootBack), lw * 1.05, lw * 0.85, backSecond);
        brush.ellipse(at(Joint::FootBack) + P{2, 0}, lw * 0.9, lw * 0.45, Palette::shade(c.outline, 1.2));
    }
    brush.limb(shoulder, at(Joint::ElbowBack), lw, lw * 0.85, backMain);
    brush.limb(at(Joint::ElbowBack), at(Joint::HandBack), lw * 0.85, lw * 0.7, Palette::shade(c.skin, 0.8));
    if (b.weapon == Build::Weapon::Daggers) {
        P h = at(Joint::HandBack);
        P d = dir(pose.armBack.upper + pose.armBack.bend + 90);
        pen.shard(brush.map(h).x, brush.map(h).y, std::atan2(d.y, d.x * place.facing) / kRad, brush.len(b.weaponLength * 0.6),
                  brush.len(4), c.weapon, 1);
    }
    brush.ball(at(Joint::HandBack), b.handR * 0.9, Palette::shade(c.skin, 0.8));

    // Torso: hips to shoulders, the chest bowed forward, a belt of the trim colour.
    {
        P hf = hip + scaled(front, b.hipW / 2), hb = hip - scaled(front, b.hipW / 2);
        P sf = neck + scaled(front, b.shoulderW / 2) - scaled(up, 2), sb = neck - scaled(front, b.shoulderW / 2) - scaled(up, 2);
        brush.shadeFill(c.main, scaled(hip + neck, 0.5), front, b.shoulderW * 1.2);
        brush.outline();
        brush.moveTo(hb);
        brush.curveTo(scaled(hf + hb, 0.5) - scaled(up, 3), hf);
        brush.curveTo(scaled(hf + sf, 0.5) + scaled(front, 5), sf);
        brush.curveTo(neck + scaled(up, 4), sb);
        brush.curveTo(scaled(hb + sb, 0.5) - scaled(front, 3), hb);
        brush.end();
        P beltF = hip + scaled(front, b.hipW * 0.55) + scaled(up, 3), beltB = hip - scaled(front, b.hipW * 0.55) + scaled(up, 3);
        brush.limb(beltB, beltF, 4, 4, c.trim);
        if (b.sash && !bust) {
            P knot = hip - scaled(front, b.hipW * 0.5) + scaled(up, 3);
            P tail = knot + scaled(dir(-35 - pose.cloak), b.thigh * 0.9);
            brush.limb(knot, tail, 4, 2.5, c.trim);
        }
    }
    if (!bust) {
        brush.limb(hip + scaled(front, b.hipW * 0.2), at(Joint::KneeFront), lw * 1.3, lw * 1.1, c.second);
        brush.limb(at(Joint::KneeFront), at(Joint::FootFront), lw * 1.1, lw * 0.9, c.second);
        brush.ellipse(at(Joint::FootFront) + P{2.5, 0}, lw * 0.95, lw * 0.5, c.outline);
    }

    // Head with its eye on the facing side, then the hair of the build.
    {
        double r = b.headR;
        P hu = unit(head - neck), hf = perp(scaled(hu, -1));
        auto hp = [&](double fx, double uy) { return head + scaled(hf, fx * r) + scaled(hu, uy * r); };
        brush.limb(neck - scaled(up, 2), head - scaled(hu, r * 0.6), r * 0.55, r * 0.5, Palette::shade(c.skin, 0.85));
        brush.ball(head, r, c.skin);
        brush.ellipse(hp(0.5, 0.05), r * 0.16, r * 0.12, c.eye);
        brush.ellipse(hp(0.62, -0.38), r * 0.12, r * 0.05, Palette::shade(c.skin, 0.7));
        auto cap = [&](double back) {
            brush.shadeFill(c.hair, hp(-0.2, 0.6), hu, r * 2, 1.4);
            brush.outline();
            brush.moveTo(hp(0.75, 0.45));
            brush.curveTo(hp(0.4, 1.35), hp(-0.5, 1.05));
            brush.curveTo(hp(-1.3, 0.5), hp(-1.0 - back, -0.35 - back));
            brush.curveTo(hp(-0.45, 0.05), hp(-0.1, 0.55));
            brush.curveTo(hp(0.3, 0.4), hp(0.75, 0.45));
            brush.end();
        };
        switch (b.hair) {
            case Build::Hair::None:
                break;
            case Build::Hair::Short:
                cap(0);
                break;
            case Build::Hair::Spiky:
                cap(0);
                for (int i = 0; i < 4; ++i) {
                    P base = hp(-0.3 - 0.2 * i, 0.9 - 0.25 * i);
                    P tip = base + scaled(unit(hu - scaled(hf, 0.6 + 0.35 * i)), r * 0.9);
                    brush.limb(base, tip, r * 0.45, 1.5, c.hair);
                }
                break;
            case Build::Hair::Long:
                brush.limb(hp(-0.7, 0.4), hp(-1.0, -1.9) + scaled(dir(-20 - pose.cloak), 4), r * 0.9, r * 0.35, c.hair);
                cap(0.15);
                break;
            case Build::Hair::Topknot:
                cap(0);
                brush.ball(hp(-0.25, 1.25), r * 0.35, c.hair);
                brush.limb(hp(-0.9, 0.3), hp(0.3, 0.6), 2.5, 2.5, c.trim);
                break;
            case Build::Hair::Hood:
                brush.shadeFill(c.second, hp(-0.3, 0.3), hf, r * 2.4, 1.15);
                brush.outline();
                brush.moveTo(hp(0.55, 0.9));
                brush.curveTo(hp(-0.2, 1.6), hp(-1.2, 0.6));
                brush.curveTo(hp(-1.5, -0.6), hp(-0.6, -1.2));
                brush.curveTo(hp(-0.1, -0.3), hp(0.1, 0.35));
                brush.curveTo(hp(0.3, 0.75), hp(0.55, 0.9));
                brush.end();
                break;
        }
    }

    // The weapon in the front hand, then the front arm over its grip.
    P hand = at(Joint::HandFront), tip = at(Joint::WeaponTip);
    P wd = unit(tip - hand);
    switch (b.weapon) {
        case Build::Weapon::None:
        case Build::Weapon::Daggers:
            break;
        case Build::Weapon::Blade: {
            P n = perp(wd);
            brush.shadeFill(c.weapon, scaled(hand + tip, 0.5), n, 8, 1.6);
            brush.outline(1);
            brush.moveTo(hand + scaled(n, 2.2));
            brush.lineTo(tip - scaled(wd, 8) + scaled(n, 2.6));
            brush.lineTo(tip);
            brush.lineTo(tip - scaled(wd, 6) - scaled(n, 2.2));
            brush.lineTo(hand - scaled(n, 2.2));
            brush.end();
            brush.limb(hand + scaled(n, 6) + scaled(wd, 1), hand - scaled(n, 6) + scaled(wd, 1), 3, 3, c.trim);
            break;
        }
        case Build::Weapon::Staff:
            brush.limb(hand - scaled(wd, b.weaponLength * 0.45), tip, 4.5, 4.5, c.weapon);
            brush.ball(tip, 4, c.trim);
            break;
        case Build::Weapon::Claws:
            for (int i = -1; i <= 1; ++i) {
                P d = unit(wd + scaled(perp(wd), 0.22 * i));
                P m = brush.map(hand), e = brush.map(hand + scaled(d, b.weaponLength));
                pen.shard((m.x + e.x) / 2, (m.y + e.y) / 2, std::atan2(e.y - m.y, e.x - m.x) / kRad, brush.len(b.weaponLength),
                          brush.len(3), c.weapon, 1);
            }
            break;
        case Build::Weapon::Hammer: {
            P n = perp(wd);
            brush.limb(hand - scaled(wd, 6), tip, 4, 4, Palette::shade(c.trim, 0.7));
            brush.limb(tip - scaled(n, 11), tip + scaled(n, 11), 16, 16, c.weapon);
            break;
        }
        case Build::Weapon::Orb: {
            P m = brush.map(hand + scaled(wd, 8));
            pen.glow(m.x, m.y, brush.len(18 + 10 * pose.glow), c.glow, 0.7);
            pen.disc(m.x, m.y, brush.len(6), Palette::shade(c.glow, 1.4), 0.95);
            break;
        }
    }
    brush.limb(shoulder, at(Joint::ElbowFront), lw * 1.05, lw * 0.9, c.main);
    brush.limb(at(Joint::ElbowFront), hand, lw * 0.9, lw * 0.75, c.skin);
    if (b.weapon == Build::Weapon::Daggers) {
        P m = brush.map(hand + scaled(wd, b.weaponLength * 0.3)), e = brush.map(hand + scaled(wd, b.weaponLength * 0.6));
        pen.shard(m.x, m.y, std::atan2(e.y - m.y, e.x - m.x) / kRad, brush.len(b.weaponLength * 0.6), brush.len(4),
                  c.weapon, 1);
    }
    brush.ball(hand, b.handR, c.skin);
}

void Figure::paintPortrait(rt::Graphics& g, double w, double h, bool superFace) const {
    uint32_t back = superFace ? Palette::shade(palette_.glow, 0.9) : Palette::shade(palette_.main, 0.45);
    g.beginGradientFill(rt::GradientType::Radial, {Palette::shade(back, 1.35), back, Palette::shade(back, 0.35)}, {1, 1, 1},
                        {0, 140, 255}, rt::Graphics::gradientBox(w * 1.4, h * 1.4, 0, -w * 0.2, -h * 0.3));
    g.drawRect(0, 0, w, h);
    g.endFill();
    fx::Pen pen(g);
    if (superFace)
        for (int i = 0; i < 9; ++i) {
            double y = h * (0.08 + 0.1 * i);
            pen.line(w * 0.55 - (i % 3) * w * 0.1, y, w, y, 2, 0xFFFFFF, 0.35);
        }
    // The head fills the upper half; the figure is scaled from its head's size.
    Pose pose = Pose::stand();
    pose.head = superFace ? 12 : 0;
    pose.armFront = {5, 10};
    pose.armBack = {-5, 10};
    double scale = (h * 0.22) / build_.headR;
    Skeleton s = skeleton(pose);
    P head = s[static_cast<size_t>(Joint::Head)];
    Place place{w * 0.5 - head.x * scale, h * 0.42 - head.y * scale, scale, 1};
    paintBody(g, pose, place, true);
    g.lineStyle(2, palette_.outline);
    g.drawRect(1, 1, w - 2, h - 2);
    g.lineStyle();
}

}  // namespace kit
