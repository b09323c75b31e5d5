/*
 * Runs an attack clip as a sprite that borrows targets, hit definitions and effects from its
 * owner. The constructor reads the launch options, setOwner then copies facing and effect
 * controller, and init uses both to place the sprite, so they must run in that order. Afterwards
 * render moves it and follows the target, while renderAnimate steps the clip, measures its hit
 * boxes and removes the sprite at the clip's end. A hit is credited to the fighter behind the
 * owner, directly or through an assist.
 */
#include "fighter/FighterAttacker.h"

#include <cmath>

#include "ctrl/GameLogic.h"
#include "fighter/Assister.h"
#include "fighter/FighterMC.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/AssisiterCtrler.h"
#include "rt/Array.h"
#include "rt/ClassSpace.h"
#include "rt/ScriptError.h"
#include "rt/Unanswered.h"

namespace qarn {

RT_REGISTER_CLASS(FighterAttacker);

namespace {

constexpr double kFighterQiRate = 0.13;
constexpr double kAssistQiRate = 0.15;

// A launch flag: on only when the value equals true.
bool isTrue(const rt::Value& v) { return (v.isBool() || v.isNumber() || v.isString()) && v.toNumber() == 1; }

}  // namespace

// _startX and _startY copy from _mcOrgPoint, which therefore has to stay declared before them in
// the class.
FighterAttacker::FighterAttacker(rt::MovieClipPtr clip, const rt::Value& options)
    : ScriptedSprite(clip),
      _ctrler(rt::make<FighterAttackerCtrler>(this)),
      _mcOrgPoint(clip ? rt::Point{clip->x, clip->y} : rt::Point{}),
      _startX(_mcOrgPoint.x),
      _startY(_mcOrgPoint.y) {
    // The clip's hook runs before the options are read and before an owner is set, so neither is
    // available to it through the controller yet.
    if (clip && clip->hasMethod("setAttackerCtrler")) clip->call("setAttackerCtrler", {rt::Value(_ctrler)});
    readOptions(options);
}

FighterAttacker::~FighterAttacker() {
    // Covers a sprite dropped without destory, which otherwise has already moved the controller
    // out.
    if (_ctrler) _ctrler->destory();
}

void FighterAttacker::readOptions(const rt::Value& options) {
    auto opts = options.as<rt::Object>();
    if (!opts) return;
    // Fills the settings of one axis. With the clip at 40, the number 10 gives a start of 50,
    // while an object with offset 10 gives 10, because an offset replaces the clip's position. An
    // object without an offset keeps 40.
    auto axis = [&opts](std::string_view key, double own, double& start, bool& moveTo, bool& follow, Range& range) {
        const rt::Value v = rt::getIfSet(*opts, key);
        if (auto o = v.as<rt::Object>()) {
            moveTo = isTrue(rt::getIfSet(*o, "moveToTarget"));
            follow = isTrue(rt::getIfSet(*o, "followTarget"));
            if (o->has("offset") && !o->get("offset").isUndefined()) start = o->get("offset").toNumber();
            if (auto r = rt::getIfSet(*o, "range").as<rt::Array>()) {
                // A missing bound becomes NaN. Comparisons with NaN are false, so init leaves that
                // side unlimited.
                auto at = [&r](size_t i) { return i < r->items.size() ? r->items[i].toNumber() : NAN; };
                range = std::array<double, 2>{at(0), at(1)};
            }
        } else if (v.isNumber()) {
            start = own + v.toNumber();
        }
    };
    // _startX goes in twice: by value as the clip's own position and by reference as the result.
    axis("x", _startX, _startX, moveToTargetX, followTargetX, rangeX);
    axis("y", _startY, _startY, moveToTargetY, followTargetY, rangeY);
    // Without the key the inherited isApplyG stays; with it, a value that does not equal true
    // turns it off.
    if (opts->has("applyG")) isApplyG = isTrue(opts->get("applyG"));
}

void FighterAttacker::setOwner(const GameSpritePtr& v) {
    ScriptedSprite::setOwner(v);
    // Without a new owner the earlier facing and effect controller are kept.
    if (!v) return;
    direct(v->direct());
    if (auto fighter = std::dynamic_pointer_cast<FighterMain>(v))
        _ctrler->effect = fighter->getCtrler() ? fighter->getCtrler()->getEffectCtrl() : nullptr;
    else if (auto assist = std::dynamic_pointer_cast<Assister>(v))
        _ctrler->effect = assist->getCtrler() ? assist->getCtrler()->effect : nullptr;
}

void FighterAttacker::init() {
    auto owner = getOwner();
    if (!owner) return;
    const int f = direct();
    // Mirrored by the facing: an owner at 300 facing left (-1) with a start of 50 places the
    // sprite at 250.
    double nx = owner->x() + f * _startX;
    // Uses the clip's own height, not _startY, which counts only when moving to or following the
    // target.
    double ny = owner->y() + _mcOrgPoint.y;
    if (auto fighter = std::dynamic_pointer_cast<FighterMain>(owner))
        if (auto wrapper = fighter->getMC()) {
            nx += wrapper->x();
            ny += wrapper->y();
        }
    if (moveToTargetX || moveToTargetY) {
        if (auto target = getCurrentTarget()) {
            if (moveToTargetX) {
                nx = target->x() + _startX * f;
                if (rangeX) {
                    // Distance measured along the facing, so one range serves both sides. Owner at
                    // 300 facing -1, target at 100 and no offset give 200; with a range of 0 to
                    // 150 the sprite starts at 300 - 150 = 150.
                    const double d = (nx - owner->x()) * f;
                    if (d < (*rangeX)[0]) nx = owner->x() + (*rangeX)[0] * f;
                    if (d > (*rangeX)[1]) nx = owner->x() + (*rangeX)[1] * f;
                }
            }
            if (moveToTargetY) {
                ny = target->y() + _startY;
                if (rangeY) {
                    const double d = ny - owner->y();
                    if (d < (*rangeY)[0]) ny = owner->y() + (*rangeY)[0];
                    if (d > (*rangeY)[1]) ny = owner->y() + (*rangeY)[1];
                }
            }
        }
        // Set as soon as either move flag is on, even when no target was found and the sprite
        // starts beside its owner.
        isAttacking = true;
    }
    x(nx);
    y(ny);
}

rt::Maybe<std::vector<GameSpritePtr>> FighterAttacker::getTargets() const {
    auto owner = getOwner();
    if (auto fighter = std::dynamic_pointer_cast<FighterMain>(owner)) return fighter->getTargets();
    if (auto assist = std::dynamic_pointer_cast<Assister>(owner)) return assist->getTargets();
    // Another kind of owner, or none, answers no list at all, which is distinct from an empty
    // list.
    return std::nullopt;
}

rt::Ref<IGameSprite> FighterAttacker::getCurrentTarget() const {
    auto owner = getOwner();
    if (auto fighter = std::dynamic_pointer_cast<FighterMain>(owner)) return fighter->getCurrentTarget();
    if (auto assist = std::dynamic_pointer_cast<Assister>(owner)) return assist->getCurrentTarget();
    return nullptr;
}

void FighterAttacker::moveToTarget(double offsetX, double offsetY) {
    auto target = getCurrentTarget();
    if (!target) return;
    if (!std::isnan(offsetX)) x(target->x() + offsetX * direct());
    if (!std::isnan(offsetY)) y(target->y() + offsetY);
}

void FighterAttacker::render() {
    if (isDestoryed()) return;
    BaseGameSprite::render();
    // Each step may end the sprite, which also drops the controller, so both are tested again
    // before going on.
    if (isDestoryed() || !_ctrler) return;
    _ctrler->render();
    if (isDestoryed() || !(followTargetX || followTargetY)) return;
    // Done last, so on a followed axis it overrides the position left by the calls above. The
    // ranges are not applied here, and without a target the sprite stays where it is.
    if (auto target = getCurrentTarget()) {
        if (followTargetX) x(target->x() + _startX * direct());
        if (followTargetY) y(target->y() + _startY);
    }
}

void FighterAttacker::renderAnimate() {
    if (isDestoryed() || !_isRenderMainAnimate) return;
    BaseGameSprite::renderAnimate();
    if (isDestoryed()) return;
    stepClip();
    if (isDestoryed()) return;
    // Measured after the step, so the boxes belong to the frame now shown; the end test follows,
    // so the final frame is measured too.
    measureHitBoxes();
    if (onEndFrame()) removeSelf();
}

HitVOPtr FighterAttacker::hitVOOf(const std::string& childName) const {
    auto owner = getOwner();
    FighterHitModelPtr model;
    if (auto fighter = std::dynamic_pointer_cast<FighterMain>(owner)) {
        if (fighter->getCtrler()) model = fighter->getCtrler()->hitModel;
    } else if (auto assist = std::dynamic_pointer_cast<Assister>(owner)) {
        if (assist->getCtrler()) model = assist->getCtrler()->hitModel;
    } else {
        // Also reached without an owner, as both casts then give null. A known owner without a
        // controller answers null instead.
        throw rt::ScriptError("不支持的owner类型!");
    }
    return model ? model->getHitVOByDisplayName(childName) : nullptr;
}

void FighterAttacker::hit(const HitVOPtr& hitvo, const GameSpritePtr& target) {
    if (!hitvo) return;
    auto owner = getOwner();
    double rate = kFighterQiRate;
    auto fighter = std::dynamic_pointer_cast<FighterMain>(owner);
    if (auto assist = std::dynamic_pointer_cast<Assister>(owner)) {
        // The assist itself earns nothing; its own owner gets the gauge and the hit.
        fighter = std::dynamic_pointer_cast<FighterMain>(assist->getOwner());
        rate = kAssistQiRate;
    }
    // Without a fighter to credit there is neither gauge nor hit.
    if (!fighter) return;
    // A hit of power 100 adds 13 for a fighter's own attacker and 15 for one launched by an
    // assist.
    fighter->addQi(hitvo->power * rate);
    GameLogic::hitTarget(hitvo, fighter, target);
}

void FighterAttacker::destory(bool) {
    // Moved out first, so render stops at its null test and a repeated call does not end the
    // controller twice.
    if (auto ctrler = std::move(_ctrler)) ctrler->destory();
    ScriptedSprite::destory(true);
}

}  // namespace qarn
