/*
 * Gives an attack clip its link to the fight: the hook stores the controller, and the steps built
 * here act through it, through the character clip's action machine or directly on the engine's
 * sprites and effects. Constructors build the steps, but the lookups inside them happen when a
 * frame runs, because parent and controller arrive only later. Each step checks what it needs at
 * that moment and does nothing when it is absent.
 */
#include "AttackClip.h"

#include "GameSprites.h"
#include "ctrl/EffectCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "interfaces/BaseGameSprite.h"
#include "map/MapMain.h"
#include "state/GameState.h"
#include "rt/Unanswered.h"

namespace kit {

AttackClip::AttackClip(int totalFrames)
    : DrawnClip(totalFrames),
      holderRoot_([this] {
                      auto p = parent();
                      return p ? rt::ObjectPtr(p->parent()) : rt::ObjectPtr();
                  },
                  "the root of the character clip"),
      holder_(holderRoot_, "$mc_ctrler") {
    method("setAttackerCtrler", [this](rt::Value c) { set("$attacker_ctrler", std::move(c)); });
}

Test AttackClip::inFight() const {
    return [this] { return parent() && rt::getIfSet(*this, "$attacker_ctrler").toObject(); };
}

Step AttackClip::registerSelf(const Launch& launch) const {
    // New options for each run: the engine writes the clip into the options it is given.
    return [this, launch] {
        // The controller field doubles as the sign that the clip was handed over, so running this
        // step again afterwards does not add the clip twice.
        if (parent() && !rt::getIfSet(*this, "$attacker_ctrler").toObject()) holder_.call("addAttacker", {name, launch.options()});
    };
}

// A frame number of 0 for the end of the act, the move to the back or the shine means that step is
// not wanted, so no step is added for it.
void AttackClip::lay(const Effect& o) {
    for (const auto& [frame, text] : o.labels) label(frame, text);
    if (o.crossMap) at(1, attacker.setCrossMap(true));
    if (o.endActOn) at(o.endActOn, attacker.endAct());
    if (o.toBackOn) at(o.toBackOn, toBack());
    if (o.shineOn) at(o.shineOn, attacker.effect.shine(0xFFFFFF));
    for (const auto& m : o.moves) at(m.frame, attacker.move(m.x, m.y));
    if (o.hitTarget) at(o.hitTarget->frame, attacker.setHitTarget(o.hitTarget->box, o.hitTarget->label));
    if (o.touchFloor) at(o.touchFloor->frame, attacker.setTouchFloor(o.touchFloor->label));
    for (const auto& s : o.shakes) at(s.frame, attacker.effect.shake(s.x, s.y));
    for (const auto& d : o.dampings) at(d.frame, attacker.damping(d.x, d.y));
    for (const auto& p : o.plays) {
        // With a hit id the jump is taken only if that hit has just landed when the frame runs;
        // without one it is unconditional.
        if (p.onHit) at(p.frame, when(attacker.justHit(*p.onHit), attacker.gotoAndPlay(p.label)));
        else at(p.frame, attacker.gotoAndPlay(p.label));
    }
    for (int f : o.removals) at(f, attacker.removeSelf());
    for (const auto& b : o.boxes) {
        hitBox(b.id, b.from, b.to, b.area);
        // The check starts one frame after the box appears: a box on 4 to 8 is tested on 5 to 8,
        // so it stands for at least its first frame.
        if (b.once) during(b.from + 1, b.to, strikesOnce(b.id));
        if (b.repeats > 0) repeats(b.id, b.repeats);
    }
    for (const auto& m : o.marks) art.mark(m);
}

Step AttackClip::trail(int r, int g, int b) {
    return [this, r, g, b] {
        // The trail starts only for a clip in the fight, whereas ending it asks only for the
        // effects controller, so a trail can still be ended once the clip has left.
        if (auto* effects = qarn::EffectCtrl::I(); effects && inFight()()) effects->startShadow(self<rt::DisplayObject>(), r, g, b);
    };
}

Step AttackClip::endTrail() {
    return [this] {
        if (auto* effects = qarn::EffectCtrl::I()) effects->endShadow(self<rt::DisplayObject>());
    };
}

Step AttackClip::ownGravity(bool on) {
    return [this, on] {
        if (auto sprite = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprites::of(*this))) sprite->isApplyG = on;
    };
}

Step AttackClip::toFloorLine() {
    return [this] {
        auto sprite = sprites::of(*this);
        auto* game = qarn::GameCtrl::I();
        // There may be no game, no game state or no map yet; any of these leaves an empty
        // reference, and the sprite then keeps its height.
        auto map = game && game->gameState ? game->gameState->getMap() : rt::Ref<qarn::MapMain>();
        if (sprite && map.get()) sprite->y(map->playerBottom);
    };
}

Step AttackClip::strikesOnce(const std::string& box) {
    std::string id = box;
    // The hit id is the box name without its first "atm": "zhmzbsatm" is asked for as "zhmzbs",
    // while a name without it, such as "j4", is used unchanged.
    if (const auto atm = id.find("atm"); atm != std::string::npos) id.erase(atm, 3);
    return {[this, box, hurt = attacker.ownerFighter.justHit(id)] {
                if (!hurt()) return;
                // The step runs on several frames, so the box may already be gone; it is removed
                // only while it is found and still has a parent.
                if (auto child = getChildByName(box).get(); child && child->parent()) removeChild(child->self<rt::DisplayObject>());
            },
            {{Use::Kind::Child, box}}};
}

}  // namespace kit
