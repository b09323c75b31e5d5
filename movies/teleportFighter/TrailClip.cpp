/*
 * Draws a two-tone streak and, on frame 2, scales and turns it to span the way from the fighter to
 * a named kunai. The streak is drawn from x 0 to the right, so scaling lengthens it in one
 * direction only.
 */
#include "TrailClip.h"

#include <cmath>
#include <numbers>

#include "GameSprites.h"
#include "TeleportLook.h"

namespace teleportFighter {

using L = TeleportLook;

namespace {

rt::DisplayObjectPtr streak() {
    auto mc = rt::make<rt::MovieClip>();
    mc->graphics.beginFill(L::warpColor, 0.35);
    mc->graphics.drawRect(0, -9, TrailClip::LENGTH, 18);
    mc->graphics.endFill();
    mc->graphics.beginFill(0xFFFFFF, 0.8);
    mc->graphics.drawRect(0, -2, TrailClip::LENGTH, 4);
    mc->graphics.endFill();
    return mc;
}

}  // namespace

TrailClip::TrailClip() : AttackClip(17) {
    place(2, 17, "streak", streak).at(0, -60);
    at(1, toBack());
    at(2, aim());
}

kit::Step TrailClip::aim() {
    return [this] {
        if (!inFight()()) return;
        // Read the name first: the same field is overwritten with the sprite further down.
        const std::string kunaiName = get("target_attacker").toString();
        auto owner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(attacker.ownerFighter.self.resolve());
        auto clip = owner ? owner->getChildByName("mc").get() : nullptr;
        auto kunai = clip ? clip->call("getAttacker", {kunaiName}).as<qarn::IGameSprite>() : nullptr;
        auto self = std::dynamic_pointer_cast<qarn::IGameSprite>(owner ? rt::ObjectPtr(kit::sprites::of(*owner)) : nullptr);
        if (!kunai || !self) return;
        set("target_attacker", rt::Value(rt::ObjectPtr(kunai)));
        // Measured from fighter to kunai, so the angle points at the kunai.
        const double dx = kunai->x() - self->x(), dy = kunai->y() - self->y();
        distance = std::sqrt(dx * dx + dy * dy);
        angle = std::atan2(dy, dx) * 180 / std::numbers::pi;
        // A kunai 250 px away gives (250 + 50) / 100, a scale of 3.
        scaleX = (distance + 50) / LENGTH;
        rotation = angle;
    };
}

}  // namespace teleportFighter
