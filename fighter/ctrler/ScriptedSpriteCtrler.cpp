/*
 * Passes a movie's commands on to its sprite and, on each render, tests the hit trigger and then
 * the landing label. Commands and render alike start at sprite(), which turns the raw pointer into
 * a shared one or raises RELEASED. The two setters store what a later render reads, and destory
 * empties the pointer together with what they stored.
 */
#include "fighter/ctrler/ScriptedSpriteCtrler.h"


namespace qarn {

// The shared pointer returned keeps the sprite alive until the caller's operation ends, even if
// that operation releases it.
ScriptedSpritePtr ScriptedSpriteCtrler::sprite() const {
    // No owner yet while the sprite is being built (its clip's hook runs then).
    auto sp = _sprite ? std::dynamic_pointer_cast<ScriptedSprite>(_sprite->weak_from_this().lock()) : nullptr;
    if (!sp) throw rt::ScriptError(RELEASED);
    return sp;
}

void ScriptedSpriteCtrler::defineScriptMembers() {
    auto live = liveOf(std::weak_ptr<ScriptedSpriteCtrler>(self<ScriptedSpriteCtrler>()));
    method("move", [live](std::optional<double> x, std::optional<double> y) { live()->move(x.value_or(0), y.value_or(0)); });
    method("damping", [live](std::optional<double> x, std::optional<double> y) {
        live()->damping(x.value_or(0), y.value_or(0));
    });
    method("gotoAndPlay", [live](rt::Value frame) { live()->gotoAndPlay(frame); });
    method("gotoAndStop", [live](rt::Value frame) { live()->gotoAndStop(frame); });
    method("stop", [live] { live()->stop(); });
    method("setTouchFloor", [live](rt::Value label) { live()->setTouchFloor(label); });
    method("setHitTarget", [live](std::string checker, rt::Value action) { live()->setHitTarget(checker, action); });
    method("endAct", [live] { live()->endAct(); });
    method("removeSelf", [live] { live()->removeSelf(); });
}

void ScriptedSpriteCtrler::move(double x, double y) {
    auto sp = sprite();
    // With a facing of -1, move(5, 0) gives a velocity of -5 along x.
    sp->setVelocity(x * sp->direct(), y);
}

void ScriptedSpriteCtrler::damping(double x, double y) { sprite()->setDamping(x, y); }

void ScriptedSpriteCtrler::gotoAndPlay(const rt::Value& frame) { sprite()->gotoAndPlay(frame); }

void ScriptedSpriteCtrler::gotoAndStop(const rt::Value& frame) { sprite()->gotoAndStop(frame); }

void ScriptedSpriteCtrler::stop() { sprite()->stop(); }

void ScriptedSpriteCtrler::setTouchFloor(const rt::Value& label) {
    // Called for its check alone: without a sprite it throws before the label is stored.
    sprite();
    _touchFloorFrame = label;
}

void ScriptedSpriteCtrler::setHitTarget(const std::string& checker, const rt::Value& action) {
    sprite();
    _hitTargetChecker = checker;
    _hitTargetAction = action;
}

void ScriptedSpriteCtrler::endAct() { sprite()->isAttacking = false; }

void ScriptedSpriteCtrler::removeSelf() { sprite()->removeSelf(); }

void ScriptedSpriteCtrler::render() {
    auto sp = sprite();
    renderHitTarget(*sp);
    // The action just played may have destroyed the sprite, and the landing label must not be
    // played on it then.
    if (sp->isDestoryed()) return;
    renderTouchFloor(*sp);
}

void ScriptedSpriteCtrler::renderHitTarget(ScriptedSprite& sp) {
    if (!_hitTargetChecker) return;
    auto rect = sp.getHitCheckRect(*_hitTargetChecker);
    if (!rect) return;
    auto targets = sp.getTargets();
    if (!targets) return;
    for (const auto& target : *targets) {
        // Tested again for each target, because the action played for an earlier one may have
        // destroyed the sprite.
        if (!target || sp.isDestoryed()) continue;
        auto body = target->getBodyArea();
        if (body && body->intersects(*rect)) sp.gotoAndPlay(_hitTargetAction);
    }
}

void ScriptedSpriteCtrler::renderTouchFloor(ScriptedSprite& sp) {
    if (sp.isInAir) {
        _touchFloor = false;
        return;
    }
    // The flag marks a landing already handled, so a label set while the sprite stands waits until
    // it has been in the air and landed again.
    if (_touchFloor) return;
    _touchFloor = true;
    if (_touchFloorFrame.isNone()) return;
    // Emptied before it is played, so that a new label set by the played frame is not wiped out
    // afterwards.
    auto label = std::move(_touchFloorFrame);
    _touchFloorFrame = rt::Value();
    sp.gotoAndPlay(label);
}

void ScriptedSpriteCtrler::destory() {
    _sprite = nullptr;
    _hitTargetChecker.reset();
    _hitTargetAction = rt::Value();
    _touchFloorFrame = rt::Value();
}

}  // namespace qarn
