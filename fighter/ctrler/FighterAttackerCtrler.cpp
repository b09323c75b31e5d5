/*
 * Gives an attack clip's script its named operations and carries them out on the attack
 * sub-sprite, its owner and the owner's controllers. init registers the script names, and the
 * registered calls end in the same C++ methods that native callers use. The owner is looked up and
 * cast afresh on each call, so the answers depend on what kind of sprite owns the attack at that
 * moment. The longest path is fire, which finds a child clip, copies the owner's attack record and
 * sends both out in a FIRE_BULLET event.
 */
#include "fighter/ctrler/FighterAttackerCtrler.h"

#include "fighter/Assister.h"
#include "fighter/FighterAttacker.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/AssisiterCtrler.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "rt/Log.h"

namespace qarn {

FighterAttackerCtrler::FighterAttackerCtrler(FighterAttacker* attacker) : ScriptedSpriteCtrler(attacker) {}

void FighterAttackerCtrler::init() {
    defineScriptMembers();
    // The closures registered below belong to this object, so they are given a weak handle; a
    // shared one would make the controller keep itself alive.
    auto live = liveOf(std::weak_ptr<FighterAttackerCtrler>(self<FighterAttackerCtrler>()));
    method("moveToTarget", [live](std::optional<rt::Value> x, std::optional<rt::Value> y) {
        // A left-out argument becomes NAN, which leaves that axis alone: moveToTarget(50) from a
        // script changes x only.
        auto number = [](const std::optional<rt::Value>& v) { return v ? v->toNumber() : NAN; };
        live()->moveToTarget(number(x), number(y));
    });
    method("stopFollowTarget", [live] { live()->stopFollowTarget(); });
    method("justHit", [live](std::string hitId) { return live()->justHit(hitId); });
    method("setCrossMap", [live](bool v) { live()->setCrossMap(v); });
    method("fire", [live](std::string mcName, std::optional<rt::Value> params) {
        live()->fire(mcName, params.value_or(rt::Value()));
    });
}

std::vector<lumo::RecordField> FighterAttackerCtrler::recordFields() {
    using lumo::RecordField;
    return {
        RecordField::object<FighterEffectCtrl>("effect", &effect),
        RecordField::constant("owner_fighter_ctrler", [this] { return rt::Value(owner_fighter_ctrler()); }),
        RecordField::constant("owner_mc_ctrler", [this] { return rt::Value(owner_mc_ctrler()); }),
    };
}

std::shared_ptr<FighterAttacker> FighterAttackerCtrler::attacker() const {
    return std::static_pointer_cast<FighterAttacker>(sprite());
}

rt::Ref<FighterCtrler> FighterAttackerCtrler::owner_fighter_ctrler() const {
    auto fighter = std::dynamic_pointer_cast<FighterMain>(attacker()->getOwner());
    return fighter ? fighter->getCtrler() : nullptr;
}

rt::Ref<FighterMcCtrler> FighterAttackerCtrler::owner_mc_ctrler() const {
    auto ctrler = owner_fighter_ctrler();
    return ctrler ? ctrler->getMcCtrl() : nullptr;
}

void FighterAttackerCtrler::moveToTarget(double offsetX, double offsetY) { attacker()->moveToTarget(offsetX, offsetY); }

void FighterAttackerCtrler::stopFollowTarget() { attacker()->stopFollowTarget(); }

bool FighterAttackerCtrler::justHit(const std::string& hitId) {
    auto owner = attacker()->getOwner();
    if (auto fighter = std::dynamic_pointer_cast<FighterMain>(owner))
        return fighter->getCtrler() && fighter->getCtrler()->justHit(hitId);
    if (auto assist = std::dynamic_pointer_cast<Assister>(owner))
        return assist->getCtrler() && assist->getCtrler()->justHit(hitId);
    return false;
}

void FighterAttackerCtrler::setCrossMap(bool v) {
    auto sp = attacker();
    sp->isAllowCrossX = v;
    sp->isAllowCrossBottom = v;
}

void FighterAttackerCtrler::fire(const std::string& mcName, const rt::Value& params) {
    auto sp = attacker();
    auto ownerCtrler = owner_fighter_ctrler();
    if (!ownerCtrler || !ownerCtrler->hitModel) {
        rt::Log::trace(NO_HIT_MODEL);
        return;
    }
    auto clip = sp->clip();
    auto child = clip ? std::dynamic_pointer_cast<rt::MovieClip>(clip->getChildByName(mcName)) : nullptr;
    if (!child) {
        std::weak_ptr<FighterAttackerCtrler> weak = self<FighterAttackerCtrler>();
        // The callback runs after this call has returned, so it holds its own copies of the name
        // and params and only a weak link to the controller. Each failed lookup arms the next one.
        sp->setAnimateFrameOut(
            [weak, mcName, params] {
                if (auto c = weak.lock()) c->fire(mcName, params);
            },
            1);
        return;
    }
    auto hitVO = ownerCtrler->hitModel->getHitVOByDisplayName(mcName);
    if (!hitVO) {
        rt::Log::trace(NO_HIT_VO);
        return;
    }
    // The attack record in the hit model is shared by all uses of that attack; setting the owner
    // on a clone leaves the fighter's own record as it was.
    auto own = hitVO->clone();
    own->owner(sp);
    auto options = params.as<rt::Object>();
    if (!options) options = rt::make<rt::Object>();
    options->set("mc", rt::Value(child));
    options->set("hitVO", rt::Value(own));
    FighterEventDispatcher::dispatchEvent(sp, FighterEvent::FIRE_BULLET, rt::Value(options));
}

void FighterAttackerCtrler::destory() {
    effect = nullptr;
    ScriptedSpriteCtrler::destory();
}

}  // namespace qarn
