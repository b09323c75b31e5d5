/*
 * Turns a fighter controller's operations into steps and tests that scripts can hold and run
 * later. Simple ones forward a name and arguments through the `Calls` base; the others resolve a
 * handle as they run, cast it to the engine type and work on the sprite, hit model or voice
 * controller directly. Handles are resolved afresh on each run, so a changed opponent is picked up
 * without rebuilding the script. Many of the closures capture `this` or a member handle by
 * reference, so the vocabulary must outlive the steps and tests made from it.
 */
#include "FighterCalls.h"

#include <algorithm>

#include "GameSprites.h"

#include "fighter/FighterMC.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/Array.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "rt/MovieClip.h"
#include "rt/ScriptError.h"

namespace kit {

namespace {

// A missing range becomes a script null, which is how the engine's call sees an axis that is not
// tested; {-20, 100} becomes a two-item array in that order.
rt::Value range(const FighterCalls::Range& r) {
    if (!r) return nullptr;
    auto a = rt::make<rt::Array>();
    a->items = {(*r)[0], (*r)[1]};
    return a;
}

// Keeps "none" apart from zero: an empty optional is passed as null, while 0 is passed as the
// number 0.
rt::Value number(std::optional<double> v) { return v ? rt::Value(*v) : rt::Value(nullptr); }

}  // namespace

// The base is initialised first, so `this->ref()` is ready for the handles; the plain name `ref`
// would be the parameter, already moved from. Members follow their declaration order, so `target`
// must stay declared before `targetClip`, and `self` before `selfClip_`, which are built from
// them.
FighterCalls::FighterCalls(EngineRef ref, bool quiet)
    : Calls(std::move(ref), quiet),
      self(this->ref(), "self"),
      target(this->ref(), "target"),
      targetSprite(this->ref(), "getTargetSP"),
      targetClip(target, "mc"),
      hitModel(this->ref(), "hitModel"),
      selfClip_(self, "mc") {}

Step FighterCalls::speed(double v) const { return put("speed", v); }

Step FighterCalls::jumpPower(double v) const { return put("jumpPower", v); }

Step FighterCalls::heavy(double v) const { return put("heavy", v); }

Step FighterCalls::defenseType(int v) const { return put("defenseType", v); }

Step FighterCalls::hp(double v) const { return put("hp", v); }

Step FighterCalls::energy(double v) const { return put("energy", v); }

Step FighterCalls::setTargetVelocity(double x, double y) const { return call("setTargetVelocity", {x, y}); }

Step FighterCalls::setTargetDamping(double x, double y) const { return call("setTargetDamping", {x, y}); }

// moveToTarget(-150, std::nullopt) passes -150, null and true: x is placed, y is left alone and
// the fighter turns to the opponent.
Step FighterCalls::moveToTarget(std::optional<double> x, std::optional<double> y, bool face) const {
    return call("moveToTarget", {number(x), number(y), face});
}

Step FighterCalls::moveOnce(double x, double y) const { return call("moveOnce", {x, y}); }

Step FighterCalls::setDirectToTarget() const { return call("setDirectToTarget"); }

Step FighterCalls::setCross(bool on) const { return call("setCross", {on}); }

Step FighterCalls::addHp(double v) const { return call("addHp", {v}); }

Step FighterCalls::addHpPercent(double v) const { return call("addHpPercent", {v}); }

Step FighterCalls::loseHp(double v) const { return call("loseHp", {v}); }

Step FighterCalls::loseHpPercent(double v) const { return call("loseHpPercent", {v}); }

Step FighterCalls::strikeTarget(const std::string& id, bool atBody) const {
    return Step([this, id, atBody] {
        // Tested before the cast, so a quiet vocabulary without its controller ends here instead
        // of raising the error below.
        if (skips()) return;
        auto ctrler = std::dynamic_pointer_cast<qarn::FighterCtrler>(ref().resolve());
        if (!ctrler) throw rt::ScriptError("strikeTarget: no fighter controller");
        // No opponent (between rounds, after a knock-out), or no such attack: nothing to hit.
        auto opponent = ctrler->getTargetSP();
        // The attack is looked up only with both an opponent and a hit model, so the single test
        // below covers a missing opponent, model or id.
        auto hit = opponent && ctrler->hitModel ? ctrler->hitModel->getHitVO(id) : nullptr;
        if (!hit) return;
        if (atBody)
            opponent->beHit(hit, std::optional<rt::Rectangle>(opponent->getBodyArea()));
        else
            opponent->beHit(hit);
    }, {{Use::Kind::Strike, id}});
}

// The id is copied into the step but the record is looked up on each run, so the hit model need
// not exist when the script is built.
Step FighterCalls::hurtType(std::string id, int type) const {
    return [this, id = std::move(id), type] { setHurtType(id, type); };
}

void FighterCalls::setHurtType(const std::string& id, int type) const {
    auto model = std::dynamic_pointer_cast<qarn::FighterHitModel>(hitModel.resolve());
    if (auto hit = model ? model->getHitVO(id) : nullptr) hit->hurtType = type;
}

Step FighterCalls::doWanKai(int frame) const { return call("doWanKai", {frame}, {}, true); }

Test FighterCalls::justHit(const std::string& hitId, bool includeDefense) const {
    return ask("justHit", {hitId, includeDefense});
}

Test FighterCalls::targetInRange(Range rx, Range ry) const { return ask("targetInRange", {range(rx), range(ry)}); }

Test FighterCalls::targetStateBetween(int low, int high) const {
    return [this, low, high] {
        if (skips()) return false;
        // Both ends count: with low 2 and high 4 the states 2, 3 and 4 pass. If low exceeds high,
        // nothing does.
        const int state = ref().call("getTargetState").toInt();
        return state >= low && state <= high;
    };
}

namespace {

// Holds the handle by reference, so callers must pass one that lives as long as the test, as the
// member handles do. Labels must match exactly, and an empty list is false.
Test shows(const EngineRef& clip, std::vector<std::string> labels) {
    return [&clip, labels = std::move(labels)] {
        auto shown = std::dynamic_pointer_cast<rt::MovieClip>(clip.resolve());
        return shown && std::ranges::find(labels, shown->currentLabel()) != labels.end();
    };
}

}  // namespace

Test FighterCalls::selfShows(std::vector<std::string> labels) const { return shows(selfClip_, std::move(labels)); }

Test FighterCalls::targetShows(std::vector<std::string> labels) const { return shows(targetClip, std::move(labels)); }

Test FighterCalls::targetActionShows(std::vector<std::string> labels) const {
    return [this, labels = std::move(labels)] {
        // Goes through the opponent's sprite rather than its displayed clip, because the action
        // label is kept by the sprite's own movie wrapper. An opponent that is not a fighter
        // answers false.
        auto sprite = std::dynamic_pointer_cast<qarn::FighterMain>(targetSprite.resolve());
        if (!sprite) return false;
        auto mc = sprite->getMC();
        return mc.get() && std::ranges::find(labels, mc->currentFrameName()) != labels.end();
    };
}

Step FighterCalls::hitsUpHandler() const {
    // The test and the step are built once and kept in the closure, yet each still resolves the
    // opponent when run. The controller is checked first, so nothing is reopened after it is gone.
    return [this, staggered = targetShows({"被打"}), reopen = targetHittable()] {
        if (ref().resolve() && staggered()) reopen();
    };
}

Step FighterCalls::targetHittable() const {
    return [this] {
        if (auto sprite = std::dynamic_pointer_cast<qarn::BaseGameSprite>(targetSprite.resolve())) sprite->isAllowBeHit = true;
    };
}

Step FighterCalls::setHitPower(const std::string& id, std::function<double()> power) const {
    return [this, id, power = std::move(power)] {
        auto ctrler = std::dynamic_pointer_cast<qarn::FighterCtrler>(ref().resolve());
        if (!ctrler) throw rt::ScriptError("setHitPower: no fighter controller");
        auto hit = ctrler->hitModel->getHitVO(id);
        if (!hit) throw rt::ScriptError("setHitPower: no attack " + id);
        // `power` is asked only after the attack is found, so a failed lookup never runs the
        // callback. The answer replaces the old power rather than scaling it.
        hit->power = power();
    };
}

// Runs at the call and hands out the hit model's own record, not a copy. Unlike `setHurtType`, it
// raises an error when the model or the attack is missing.
rt::ObjectPtr FighterCalls::attackRecord(const std::string& id) const {
    auto model = std::dynamic_pointer_cast<qarn::FighterHitModel>(hitModel.resolve());
    if (!model) throw rt::ScriptError("attackRecord: no hit model");
    auto hit = model->getHitVO(id);
    if (!hit) throw rt::ScriptError("attackRecord: no attack " + id);
    return hit;
}

Step FighterCalls::voiceBank(const rt::DisplayObject& clip, int bank, std::vector<std::string> sounds) const {
    // The clip is captured by reference and its movie is read when the step runs, so the clip must
    // still be alive then.
    return [this, &clip, bank, sounds = std::move(sounds)] {
        auto voice = ref().call("getVoiceCtrl").toObject();
        auto owner = clip.movie();
        if (!voice || !owner || !owner->space()) throw rt::ScriptError("voiceBank: no voice controller or movie");
        auto classes = rt::make<rt::Array>();
        // Symbols are looked up in the clip's own movie, so the names must be defined there; the
        // bank receives the classes, not the names.
        for (const auto& s : sounds) classes->items.emplace_back(rt::ObjectPtr(owner->space()->getDefinition(s)));
        voice->call("setVoice", {bank, rt::Value(rt::ObjectPtr(classes))});
    };
}

Step FighterCalls::playVoice(int bank, double rate) const {
    return [this, bank, rate] {
        auto voice = ref().call("getVoiceCtrl").toObject();
        if (!voice) throw rt::ScriptError("playVoice: no voice controller");
        voice->call("playVoice", {bank, rate});
    };
}

namespace {

// The fight's sprite whose display is the fighter's root, or none.
std::shared_ptr<qarn::FighterMain> ownFighter(const EngineRef& root) {
    // Maps the root display back to its sprite. A missing display, or a sprite that is not a
    // fighter, gives null, which the `own...` steps turn into a script error and the HP tests into
    // false.
    auto display = std::dynamic_pointer_cast<rt::DisplayObject>(root.resolve());
    return display ? std::dynamic_pointer_cast<qarn::FighterMain>(sprites::of(*display)) : nullptr;
}

// The fighter's HP against `share` of its maximum: below it, or at most it with `orEqual`;
// false without the fighter.
bool hpUnder(const EngineRef& root, double share, bool orEqual) {
    auto own = ownFighter(root);
    if (!own) return false;
    // With a share of 0.5 and a maximum of 1000 the line is 500: at exactly 500 HP `ownHpAtMost`
    // is true and `ownHpBelow` is false.
    const double line = share * own->hpMax;
    return orEqual ? own->hp <= line : own->hp < line;
}

}  // namespace

// This and the other `own...` steps do not consult `skips()`, so a quiet vocabulary still raises
// the error when the fighter is not found.
Step FighterCalls::ownUseEnergy(double v) const {
    return [this, v] {
        auto own = ownFighter(self);
        if (!own) throw rt::ScriptError("ownUseEnergy: no fighter");
        own->useEnergy(v);
    };
}

Step FighterCalls::ownUseQi(double v) const {
    return [this, v] {
        auto own = ownFighter(self);
        if (!own) throw rt::ScriptError("ownUseQi: no fighter");
        own->useQi(v);
    };
}

Step FighterCalls::ownJumpTimes(int times) const {
    return [this, times] {
        auto own = ownFighter(self);
        if (!own) throw rt::ScriptError("ownJumpTimes: no fighter");
        // Sets the count outright instead of adding to it.
        own->jumpTimes = times;
    };
}

Step FighterCalls::ownBuff(std::string buff, double value, double seconds) const {
    return [this, buff = std::move(buff), value, seconds] {
        auto own = ownFighter(self);
        if (!own) throw rt::ScriptError("ownBuff: no fighter");
        // The buff's name is used as the method name on the buff controller, so it must match an
        // operation there that takes a value and then seconds.
        own->getBuffCtrl()->call(buff, {value, seconds});
    };
}

Test FighterCalls::ownHpBelow(double share) const {
    return [this, share] { return hpUnder(self, share, false); };
}

Test FighterCalls::ownHpAtMost(double share) const {
    return [this, share] { return hpUnder(self, share, true); };
}

}  // namespace kit
