/*
 * Builds one of four timelines from an `Aim` and steers the kunai by steps that run later, as its
 * frames play. `launch` on frame 1 must come first: it computes `angle`, which every `turn` reads,
 * and `speed_x`, which `land` uses to step back. After that the timeline only stops, hangs or
 * lands what is already flying. The labelled parts near the end of a timeline are meant to be
 * jumped to.
 */
#include "AimedKunaiClip.h"

#include <cmath>
#include <numbers>

#include "GameSprites.h"
#include "TeleportLook.h"
#include "rt/ScriptError.h"

namespace teleportFighter {

using kit::Mark;
using L = TeleportLook;

namespace {

// Degrees in one radian: multiply to get degrees, divide to get radians.
constexpr double DEGREES = 180 / std::numbers::pi;

rt::DisplayObjectPtr blade() {
    auto mc = rt::make<rt::MovieClip>();
    mc->graphics.lineStyle(1, L::trailColor, 0.9);
    mc->graphics.beginFill(L::steelColor, 1);
    mc->graphics.moveTo(-3, -14);
    mc->graphics.lineTo(3, -14);
    mc->graphics.lineTo(0, 16);
    mc->graphics.lineTo(-3, -14);
    mc->graphics.endFill();
    mc->graphics.drawCircle(0, -18, 3);
    return mc;
}

// The switch names every Flight, so the last return serves only a value outside the enumeration.
int frames(Flight flight) {
    switch (flight) {
    case Flight::Fan: return 45;
    case Flight::Hang: return 26;
    case Flight::Spread: return 80;
    case Flight::Rise: return 40;
    }
    return 45;
}

}  // namespace

// The base is built before `aim_`, so `aim.flight` is read before `aim` is moved from; the body
// must use `aim_`.
AimedKunaiClip::AimedKunaiClip(Aim aim) : AttackClip(frames(aim.flight)), aim_(std::move(aim)) {
    // Its blade strikes while it flies, up to frame `last`; a kunai thrown alone strikes
    // once (those of a group share their hit, and each strikes).
    const auto strikes = [this](int last, double size = 24) {
        // A square centred on the kunai: size 24 gives -12 to 12 both ways.
        hitBox(aim_.hitId, 2, last, {-size / 2, -size / 2, size, size});
        if (!aim_.group) during(3, last, strikesOnce(aim_.hitId));
    };
    if (aim_.crossMapOn) at(aim_.crossMapOn, attacker.setCrossMap(true));
    at(1, launch(), attacker.setTouchFloor("touchFloor"), attacker.effect.shake(0, 1), trail(255, 100, 0));
    if (aim_.flight == Flight::Fan) {
        labels({{12, "touchFloor"}, {40, "end"}});
        place(1, 45, "jian3", blade);
        // This halts the frames and not the motion, so the box set up to frame 11 stays on while
        // the kunai flies on.
        at(9, attacker.stop());
        at(12, land());
        at(42, endTrail());
        at(43, attacker.removeSelf());
        strikes(11);
        art.mark({.kind = Mark::Kind::Spark, .from = 40, .to = 44, .x = 0, .y = 0, .size = 26, .color = L::warpColor});
    } else if (aim_.flight == Flight::Spread) {
        labels({{56, "end"}, {58, "touchFloor"}});
        place(1, 80, "jian3", blade);
        place(1, 80, "jian41", blade).at(-8, 4);
        place(1, 80, "jian4", blade).at(8, 4);
        at(aim_.hangOn, endTrail(), attacker.move(0, 0), turn("jian41"));
        at(aim_.turnOn, turn("jian4"));
        // The removals on 55 and 57 keep a plain run out of "end" and a run from "end" out of
        // "touchFloor".
        at(55, attacker.removeSelf());
        at(56, endTrail());
        at(57, attacker.removeSelf());
        at(aim_.landOn, land());
        // The box goes off on the frame before the kunai hangs, so a hanging one no longer
        // strikes.
        strikes(aim_.hangOn - 1);
        art.mark({.kind = Mark::Kind::Spark, .from = 56, .to = 57, .x = 0, .y = 0, .size = 26, .color = L::warpColor});
    } else if (aim_.flight == Flight::Rise) {
        label(30, "touchFloor");
        place(1, 40, "jian3", blade);
        place(1, 40, "jian4", blade).at(0, 0);
        at(14, turn("jian4"));
        at(16, endTrail(), attacker.move(0, 0));
        strikes(15);
    } else {
        labels({{21, "touchFloor"}, {22, "end"}});
        place(1, 26, "jian3", blade);
        place(6, 26, "jian4", blade).at(0, 0);
        at(6, turn("jian4"));
        at(9, endTrail(), attacker.move(0, 0));
        at(20, attacker.removeSelf());
        at(23, endTrail());
        at(24, attacker.removeSelf());
        strikes(8, 48);  // the rising blade, wide enough to meet an opponent a blow lifted
        art.mark({.kind = Mark::Kind::Spark, .from = 22, .to = 25, .x = 0, .y = 0, .size = 26, .color = L::warpColor});
    }
}

// Reads `angle` when the step runs, so it needs `launch` before it. Level flight (90) gives
// rotation 0, straight down (0) gives 90. A child that is absent is skipped. The step keeps the
// bare pointer, so pass a string literal.
kit::Step AimedKunaiClip::turn(const char* blade) {
    return [this, blade] {
        if (auto b = getChildByName(blade).get()) b->rotation = 90 - angle;
    };
}

// An opponent behind gives a negative `b` and so an angle above 180, which `flightAngle` then
// takes to the upper limit, not the lower: (100, 10) gives about 6, (100, -10) about 354.
double AimedKunaiClip::getAngle(double a, double b) {
    const double d = std::atan2(b, a) * DEGREES;
    return d < 0 ? d + 360 : d;
}

// The limits are tested after the offset is added, and with `shifted` the result may lie outside
// them, which keeps a fan apart at its limits. With 20 to 70 and an aim of 80, offsets 0, 10 and
// -10 give 70, 80 and 60, the last two shifted.
double AimedKunaiClip::flightAngle(const Aim& aim, double aimAngle) {
    const double a = aimAngle + aim.offset, c = aim.shifted ? aim.offset : 0;
    if (a < aim.min) return aim.min + c;
    if (a > aim.max) return aim.max + c;
    return a;
}

kit::Step AimedKunaiClip::launch() {
    return [this] {
        if (!inFight()()) return;
        auto self = kit::sprites::of(*this);
        auto display = std::dynamic_pointer_cast<rt::DisplayObject>(attacker.ownerFighter.target.resolve());
        auto target = display ? kit::sprites::of(*display) : nullptr;
        if (!self || !target) throw rt::ScriptError(className() + ": no opponent to aim at");
        // Positive means ahead of the kunai whichever way it faces, so `speed_x` is also measured
        // along the facing.
        dis_x = self->direct() == 1 ? target->x() - self->x() : self->x() - target->x();
        dis_y = target->y() - self->y() - 25;
        angle = flightAngle(aim_, getAngle(dis_y, dis_x));
        // From "0 is down" to an angle below the horizon: 45 at speed 30 gives about 21.2 ahead
        // and 21.2 down.
        arc = (90 - angle) / DEGREES;
        speed_x = aim_.speed * std::cos(arc);
        attacker.move(speed_x, aim_.speed * std::sin(arc))();
        turn("jian3")();
    };
}

kit::Step AimedKunaiClip::land() {
    return [this] {
        ownGravity(true)();
        attacker.endAct()();
        endTrail()();
        // `speed_x` runs along the facing, so `direct()` turns it into stage x: 21.2 facing right
        // moves x back by 10.6. This comes before the motion is set to zero but uses the launch's
        // speed, not the current one.
        if (auto self = kit::sprites::of(*this)) self->x(self->x() - 0.5 * speed_x * self->direct());
        toFloorLine()();
        attacker.move(0, 0)();
        attacker.damping(0, 0)();
    };
}

}  // namespace teleportFighter
