/*
 * Drags a target along with a clip by stepping one carry record through a `delayCall` chain, each
 * successful step scheduling the next. `record_` marks the carry in force, so a step still pending
 * for a replaced or released record ends without moving anything. Starting throws when either
 * sprite is missing, while a step that cannot go on just lets the chain end.
 */
#include "ClipCarry.h"

#include "GameSprites.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/ScriptError.h"

namespace kit {

namespace {

// The engine's carry record, from the typed options.
std::shared_ptr<qarn::MoveTargetParamVO> recordOf(const Carry& how) { return rt::make<qarn::MoveTargetParamVO>(rt::Value(carryOptions(how))); }

}  // namespace

ClipCarry::ClipCarry(rt::DisplayObjectContainer& clip) : clip_(clip) {}

void ClipCarry::start(const Carry& how, const qarn::GameSpritePtr& target) {
    auto own = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprites::own(clip_));
    if (!own) throw rt::ScriptError("carry: the clip's sprite is not in the fight");
    if (!target) throw rt::ScriptError("carry: no target to carry");
    auto record = recordOf(how);
    record->setTarget(target);
    record_ = record;
    std::weak_ptr<qarn::MoveTargetParamVO> weak = record;
    // The pending call holds the record weakly, so it does not keep a dropped carry alive, and
    // `this` is touched only once the lock succeeds.
    own->delayCall([this, weak] {
        if (auto r = weak.lock()) step(r);
    }, 1);
}

void ClipCarry::step(const std::shared_ptr<qarn::MoveTargetParamVO>& record) {
    if (record != record_) return;  // replaced or released
    auto own = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprites::own(clip_));
    const auto& name = record->followMcName;
    if (!own || !record->step(*own, name.empty() ? nullptr : clip_.getChildByName(name))) return;
    std::weak_ptr<qarn::MoveTargetParamVO> weak = record;
    own->delayCall([this, weak] {
        if (auto r = weak.lock()) step(r);
    }, 1);
}

void ClipCarry::release() {
    // The record is moved out first, so a second release finds nothing and does nothing.
    if (auto record = std::move(record_)) record->clear();
}

Step ClipCarry::start(const Carry& how, const EngineRef& target) {
    std::vector<Use> uses;
    if (!how.followmc.empty()) uses.push_back({Use::Kind::Child, how.followmc});
    // `how` is copied but `target` is held by reference: the EngineRef must outlive the step.
    return Step([this, how, &target] { start(how, std::dynamic_pointer_cast<qarn::IGameSprite>(target.resolve())); },
                std::move(uses));
}

Step ClipCarry::releases() {
    return [this] { release(); };
}

}  // namespace kit
