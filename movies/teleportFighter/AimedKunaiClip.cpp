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

}  // namespace

AimedKunaiClip::AimedKunaiClip(Aim aim) : AttackClip(45), aim_(std::move(aim)) {
    labels({{12, "touchFloor"}, {40, "end"}});
    place(1, 45, "jian3", blade);
    at(1, launch(), attacker.setTouchFloor("touchFloor"), attacker.effect.shake(0, 1), trail(255, 100, 0));
    if (aim_.crossMapOn) at(aim_.crossMapOn, attacker.setCrossMap(true));
    at(9, attacker.stop());
    at(12, land());
    at(42, endTrail());
    at(43, attacker.removeSelf());
    hitBox(aim_.hitId, 2, 39, {-12, -12, 24, 24});
    art.mark({.kind = Mark::Kind::Spark, .from = 40, .to = 44, .x = 0, .y = 0, .size = 26, .color = L::warpColor});
}

double AimedKunaiClip::getAngle(double a, double b) {
    const double d = std::atan2(b, a) * DEGREES;
    return d < 0 ? d + 360 : d;
}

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
        dis_x = self->direct() == 1 ? target->x() - self->x() : self->x() - target->x();
        dis_y = target->y() - self->y() - 25;
        angle = flightAngle(aim_, getAngle(dis_y, dis_x));
        arc = (90 - angle) / DEGREES;
        speed_x = aim_.speed * std::cos(arc);
        attacker.move(speed_x, aim_.speed * std::sin(arc))();
        if (auto jian3 = getChildByName("jian3").get()) jian3->rotation = 90 - angle;
    };
}

kit::Step AimedKunaiClip::land() {
    return [this] {
        ownGravity(true)();
        attacker.endAct()();
        endTrail()();
        if (auto self = kit::sprites::of(*this)) self->x(self->x() - 0.5 * speed_x * self->direct());
        toFloorLine()();
        attacker.move(0, 0)();
        attacker.damping(0, 0)();
    };
}

}  // namespace teleportFighter
