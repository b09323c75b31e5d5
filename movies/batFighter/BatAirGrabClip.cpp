/*
 * Carries the grabbed opponent along with the clip by means of a watch. The timeline turns the
 * watch on at frame 1 and stops it at frame 22, and in between each run of the watch copies the
 * clip's own position to the opponent.
 */
#include "BatAirGrabClip.h"

#include "BatCompanionLook.h"
#include "GameSprites.h"

namespace batFighter {

using kit::Mark;

// The hit box of frames 4 to 7 strikes during the drag; the one of frames 23 to 26 starts one
// frame after the drag has stopped.
BatAirGrabClip::BatAirGrabClip() : AttackClip(40), drag_(*this, [this] { drag(); }) {
    at(1, attacker.setCrossMap(true), [this] {
        // Without a controller the watch is not started.
        if (!get("$attacker_ctrler").toObject()) return;
        drag_.on(true);
    });
    at(2, attacker.effect.startShake(1, 1));
    at(22, attacker.effect.startShake(0, 0), drag_.stop());
    at(36, attacker.endAct());
    art.underMark({.kind = Mark::Kind::Shadow, .from = 2, .to = 34, .x = 0, .y = 20, .size = 140, .color = BatCompanionLook::night});
    art.mark({.kind = Mark::Kind::Aura, .from = 2, .to = 22, .x = 0, .y = -40, .size = 70, .color = BatCompanionLook::violet});
    art.mark({.kind = Mark::Kind::Blast, .from = 22, .to = 34, .x = 0, .y = -40, .size = 110, .color = BatCompanionLook::blood});
    hitBox("kzbs2atm", 4, 7, {-50, -100, 100, 100});
    hitBox("kzbs3atm", 23, 26, {-70, -120, 140, 130});
}

void BatAirGrabClip::drag() {
    const kit::FighterCalls& owner = attacker.ownerFighter;
    // Ends when the clip has left the fight.
    if (!get("$attacker_ctrler").toObject() || !owner.ref().resolve() || !kit::sprites::own(*this)) return drag_.on(false);
    // Sprite and display are placed separately, and either may be absent. With the clip at y 200
    // the sprite goes to 200 and the display to 220.
    if (auto target = kit::sprites::of(owner.targetSprite)) {
        target->x(x);
        target->y(y);
    }
    if (auto display = std::dynamic_pointer_cast<rt::DisplayObject>(owner.target.resolve())) {
        display->x = x;
        display->y = y + 20;
    }
}

}  // namespace batFighter
