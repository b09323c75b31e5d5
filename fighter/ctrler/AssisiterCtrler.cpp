/*
 * Gives an assist's movie script its commands and carries them out on the bound sprite. init
 * publishes the commands by name, initAssister must then bind the assist before they can act, and
 * each command fetches the sprite afresh through assister(). Attacks registered by defineAction
 * land in hitModel, where launch later looks them up for bullets and attack sub-sprites. Questions
 * about landed hits go to the owner fighter's controller instead.
 */
#include "fighter/ctrler/AssisiterCtrler.h"

#include "ctrl/EffectCtrl.h"
#include "fighter/Assister.h"
#include "fighter/FighterMain.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"

namespace qarn {

void AssisiterCtrler::init() {
    defineScriptMembers();
    // Built from a weak pointer, so the closures stored on this controller do not keep it alive
    // through a reference cycle.
    auto live = liveOf(std::weak_ptr<AssisiterCtrler>(self<AssisiterCtrler>()));
    // Turns an omitted or none argument into "leave this axis alone", which differs from 0: a 0
    // puts the assist on the target's coordinate.
    auto number = [](const std::optional<rt::Value>& v) -> std::optional<double> {
        if (!v || v->isNone()) return std::nullopt;
        return v->toNumber();
    };
    method("defineAction", [live](std::string id, std::optional<rt::Value> obj) {
        return rt::Value(live()->defineAction(id, obj.value_or(rt::Value())));
    });
    method("getOwner", [live] { return rt::Value(live()->getOwner()); });
    method("getSelf", [live] { return rt::Value(live()->getSelf()); });
    method("getTarget", [live] { return rt::Value(live()->getTarget()); });
    method("setApplyG", [live](bool v) { live()->setApplyG(v); });
    method("moveToTarget", [live, number](std::optional<rt::Value> x, std::optional<rt::Value> y,
                                          std::optional<rt::Value> setDirect) {
        // Only an omitted setDirect defaults to true; a value that was passed goes through toBool.
        live()->moveToTarget(number(x), number(y), !setDirect || setDirect->toBool());
    });
    method("setDirectToTarget", [live] { live()->setDirectToTarget(); });
    method("justHit", [live](std::string hitId, std::optional<rt::Value> playFrame, std::optional<bool> includeDefense) {
        return live()->justHit(hitId, playFrame.value_or(rt::Value()), includeDefense.value_or(false));
    });
    method("fire", [live](std::string mcName, std::optional<rt::Value> params) {
        live()->fire(mcName, params.value_or(rt::Value()));
    });
    method("addAttacker", [live](std::string mcName, std::optional<rt::Value> params) {
        live()->addAttacker(mcName, params.value_or(rt::Value()));
    });
    method("checkHitOwner", [live](std::string mcName) { return live()->checkHitOwner(mcName); });
    method("finish", [live](std::optional<bool> showEffect) { live()->finish(showEffect.value_or(true)); });
}

std::vector<lumo::RecordField> AssisiterCtrler::recordFields() {
    using lumo::RecordField;
    // The first two fields point at members and the other two capture this, so the list must not
    // be used after the controller is gone. The owner entries run their lookup when called instead
    // of storing a result now.
    return {
        RecordField::object<FighterHitModel>("hitModel", &hitModel),
        RecordField::object<FighterEffectCtrl>("effect", &effect),
        RecordField::constant("owner_fighter_ctrler", [this] { return rt::Value(owner_fighter_ctrler()); }),
        RecordField::constant("owner_mc_ctrler", [this] { return rt::Value(owner_mc_ctrler()); }),
    };
}

void AssisiterCtrler::initAssister(const std::shared_ptr<Assister>& assister) {
    hitModel = rt::make<FighterHitModel>(assister);
    bind(assister.get());
    effect = rt::make<FighterEffectCtrl>(assister);
}

// The cast is unchecked; it holds because initAssister binds an Assister.
std::shared_ptr<Assister> AssisiterCtrler::assister() const { return std::static_pointer_cast<Assister>(sprite()); }

HitVOPtr AssisiterCtrler::defineAction(const std::string& id, const rt::Value& obj) {
    sprite();
    return hitModel->addHitVO(id, obj);
}

rt::Ref<FighterCtrler> AssisiterCtrler::owner_fighter_ctrler() const {
    // The cast gives null both for a missing owner and for an owner that is no fighter, so callers
    // need one test for the two cases.
    auto fighter = std::dynamic_pointer_cast<FighterMain>(getOwner());
    return fighter ? fighter->getCtrler() : nullptr;
}

rt::Ref<FighterMcCtrler> AssisiterCtrler::owner_mc_ctrler() const {
    auto ctrler = owner_fighter_ctrler();
    return ctrler ? ctrler->getMcCtrl() : nullptr;
}

rt::Ref<IGameSprite> AssisiterCtrler::getOwner() const { return assister()->getOwner(); }

rt::Ref<Assister> AssisiterCtrler::getSelf() const { return assister(); }

rt::Ref<IGameSprite> AssisiterCtrler::getTarget() const { return assister()->getCurrentTarget(); }

void AssisiterCtrler::setApplyG(bool v) { assister()->isApplyG = v; }

void AssisiterCtrler::moveToTarget(std::optional<double> x, std::optional<double> y, bool setDirect) {
    auto a = assister();
    auto target = a->getCurrentTarget();
    if (!target) return;
    // The x offset is mirrored by the facing the assist has before the turn below. With the target
    // at 300 and x = -80, facing 1 gives 220 and facing -1 gives 380. The y offset is not
    // mirrored.
    if (x) a->x(target->x() + *x * a->direct());
    if (y) a->y(target->y() + *y);
    if (setDirect) setDirectToTarget();
}

void AssisiterCtrler::setDirectToTarget() {
    auto a = assister();
    auto target = a->getCurrentTarget();
    if (!target) return;
    // Equal x counts as not smaller: with both at 300 the assist faces -1.
    a->direct(a->x() < target->x() ? 1 : -1);
}

bool AssisiterCtrler::justHit(const std::string& hitId, const rt::Value& playFrame, bool includeDefense) {
    auto a = assister();
    auto ctrler = owner_fighter_ctrler();
    const bool hit = ctrler && ctrler->justHit(hitId, includeDefense);
    // Playing the label also resumes stepping if the script had stopped the clip. Without a
    // playFrame the call is a pure test.
    if (hit && !playFrame.isNone()) a->gotoAndPlay(playFrame);
    return hit;
}

void AssisiterCtrler::fire(const std::string& mcName, const rt::Value& params) { launch(mcName, params, true); }

void AssisiterCtrler::addAttacker(const std::string& mcName, const rt::Value& params) {
    launch(mcName, params, false);
}

// Shared path of fire and addAttacker; the bullet flag picks both the attack lookup and the event
// sent.
void AssisiterCtrler::launch(const std::string& mcName, const rt::Value& params, bool bullet) {
    auto a = assister();
    auto root = a->clip();
    auto child = root ? std::dynamic_pointer_cast<rt::MovieClip>(root->getChildByName(mcName)) : nullptr;
    if (!child) {
        // The sprite keeps the callback, so it holds the controller weakly; if the controller is
        // gone by the next tick, the retry does nothing.
        std::weak_ptr<AssisiterCtrler> weak = self<AssisiterCtrler>();
        a->setAnimateFrameOut(
            [weak, mcName, params, bullet] {
                if (auto c = weak.lock()) c->launch(mcName, params, bullet);
            },
            1);
        return;
    }
    auto options = params.as<rt::Object>();
    if (!options) options = rt::make<rt::Object>();
    // Set after the script's own options, so entries named mc or hitVO in params are replaced.
    options->set("mc", rt::Value(child));
    options->set("hitVO", rt::Value(bullet ? hitModel->getHitVO(mcName) : hitModel->getHitVOByDisplayName(mcName)));
    FighterEventDispatcher::dispatchEvent(a, bullet ? FighterEvent::FIRE_BULLET : FighterEvent::ADD_ATTACKER,
                                          rt::Value(options));
}

bool AssisiterCtrler::checkHitOwner(const std::string& mcName) {
    auto a = assister();
    auto owner = a->getOwner();
    auto rect = a->getHitCheckRect(mcName);
    // Without an owner, the owner's area or the named child, the answer is false.
    auto area = owner ? owner->getArea() : std::nullopt;
    return rect && area && rect->intersects(*area);
}

// The attacking flag is cleared before removeSelf, so the onRemove callback already sees an idle
// assist. The local pointer keeps the sprite alive through that callback, and the rewind to frame
// 1 comes last, leaving the clip stopped for the next call.
void AssisiterCtrler::finish(bool showEffect) {
    auto a = assister();
    if (showEffect) EffectCtrl::I()->assisterEffect(a);
    a->isAttacking = false;
    a->removeSelf();
    a->gotoAndStop(rt::Value(1));
}

// Each member is emptied before its object is destroyed, so a repeated call skips both. The base
// class runs last because it drops the assist.
void AssisiterCtrler::destory() {
    if (auto e = std::move(effect)) e->destory();
    if (auto model = std::move(hitModel)) model->destory();
    ScriptedSpriteCtrler::destory();
}

}  // namespace qarn
