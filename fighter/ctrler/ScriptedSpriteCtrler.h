#pragma once
// What the controllers of assists and attack sub-sprites share (AssisiterCtrler,
// FighterAttackerCtrler): motion, stepping control of the sprite's clip, a one-shot label
// played on the next landing, a hit-target trigger that plays a label while a named
// checker child meets an enemy's body, the end of the attack and leaving the fight.
//
// The controller is reached by the movie after its sprite may be gone: once released
// (`destory`), and while its sprite is still being built (inside the clip's hook), every
// operation raises rt::ScriptError with RELEASED, which ends the calling script.
//
// Scripts reach the operations directly and by name (`call`); a by-name call of a member
// the controller lacks (`shine`, `getSelf` on an attack controller) raises rt::ScriptError.
//
//   ctrler->setHitTarget("pz", "hit");     // on every logic tick while "pz" meets a body
//   ctrler->setTouchFloor("land");         // once, at the next landing
//   ctrler->render();                      // every logic tick, by the sprite
#include <memory>
#include <optional>
#include <string>

#include "fighter/ScriptedSprite.h"
#include "rt/Object.h"
#include "rt/ScriptError.h"
#include "rt/Value.h"

namespace qarn {

class ScriptedSpriteCtrler : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.ctrler::ScriptedSpriteCtrler")

    static constexpr const char* RELEASED = "the controller has no sprite: released, or not built yet";

    // Velocity (x along the sprite's facing, y) in pixels per 30 Hz frame; clears the
    // damping.
    void move(double x = 0, double y = 0);
    void damping(double x = 0, double y = 0);
    // The clip goes to the frame (number, label or text of digits) and the engine steps
    // it from there, or holds it; `stop` holds it where it is.
    void gotoAndPlay(const rt::Value& frame);
    void gotoAndStop(const rt::Value& frame);
    void stop();
    // The label played when the sprite next touches the floor.
    void setTouchFloor(const rt::Value& label);
    // Arms (or replaces) the trigger; it stays armed after firing.
    void setHitTarget(const std::string& checker, const rt::Value& action);
    // The sprite no longer counts as attacking.
    void endAct();
    // The sprite leaves the fight.
    virtual void removeSelf();

    // Every logic tick of the sprite: the trigger, then the landing label.
    void render();
    // Drops the sprite; every later operation fails.
    virtual void destory();

protected:
    explicit ScriptedSpriteCtrler(ScriptedSprite* sprite = nullptr) : _sprite(sprite) {}
    // Registers the shared members by name; the subclasses' init() calls it first.
    void defineScriptMembers();
    // A by-name member's access to its controller, which it holds weakly.
    template <class C>
    static auto liveOf(std::weak_ptr<C> weak) {
        return [weak] {
            auto c = weak.lock();
            if (!c) throw rt::ScriptError(RELEASED);
            return c;
        };
    }
    void bind(ScriptedSprite* sprite) { _sprite = sprite; }
    // The sprite; RELEASED when there is none.
    ScriptedSpritePtr sprite() const;

private:
    void renderHitTarget(ScriptedSprite& sp);
    void renderTouchFloor(ScriptedSprite& sp);

    // Cleared by the sprite's release, which always runs before the sprite is freed.
    ScriptedSprite* _sprite;
    bool _touchFloor = false;
    rt::Value _touchFloorFrame;
    std::optional<std::string> _hitTargetChecker;
    rt::Value _hitTargetAction;
};

}  // namespace qarn
