#pragma once
// An attack sub-sprite: a named child clip of a fighter's character clip, of an assist's
// root or of another attack clip, lifted out of its owner and run as a game sprite of its
// own at a place relative to its owner or to the owner's target. Its hits are the
// owner's attack definitions and count as the owner's hits (super gauge 0.13 x power for
// a fighter owner, 0.15 x power for the fighter whose assist owns it). It ends on its
// clip's second-to-last frame, through its script's `removeSelf`, or with the fight.
//
// Launch options: `x` and `y` each a number (an offset added to the clip's own position;
// the vertical one has no effect) or an object {moveToTarget, followTarget, offset,
// range}; `applyG`. Flags count only when they equal true.
//
//   auto sp = rt::make<FighterAttacker>(clip, options);   // the clip's hook runs here
//   sp->onRemove = remove;
//   sp->setOwner(fighter);
//   sp->init();                                           // the start position
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fighter/ScriptedSprite.h"
#include "fighter/ctrler/FighterAttackerCtrler.h"
#include "interfaces/IAttackingSprite.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Ref.h"
#include "rt/Value.h"

namespace qarn {

class FighterAttacker : public ScriptedSprite, public IAttackingSprite {
public:
    RT_CLASS("net.korrin.game.qarn.fighter::FighterAttacker")

    using Range = std::optional<std::array<double, 2>>;

    FighterAttacker(rt::MovieClipPtr clip, const rt::Value& options = rt::Value());
    ~FighterAttacker() override;

    bool moveToTargetX = false;
    bool moveToTargetY = false;
    bool followTargetX = false;
    bool followTargetY = false;
    // Bounds (min, max) of the start position's distance from the owner on that axis.
    Range rangeX;
    Range rangeY;

    // Takes the owner's facing and its effect controller for the controller.
    void setOwner(const GameSpritePtr& v) override;
    // The start position; nothing without an owner.
    void init();
    rt::Ref<FighterAttackerCtrler> getCtrler() const { return _ctrler; }
    Kind attackingKind() const override { return Kind::Attacker; }
    bool attackingNow() const override { return isAttacking; }

    rt::Maybe<std::vector<GameSpritePtr>> getTargets() const override;
    rt::Ref<IGameSprite> getCurrentTarget() const override;
    // For each offset that is a number: x = target x + offsetX x facing, y = target y +
    // offsetY. Nothing without a target.
    void moveToTarget(double offsetX, double offsetY);
    void stopFollowTarget() { followTargetX = followTargetY = false; }

    void render() override;
    void renderAnimate() override;
    void hit(const HitVOPtr& hitvo, const GameSpritePtr& target) override;
    // Always releases the clip, the caches and the controller.
    void destory(bool dispose = true) override;

private:
    // "不支持的owner类型!" for an owner that is neither a fighter nor an assist.
    HitVOPtr hitVOOf(const std::string& childName) const override;
    void readOptions(const rt::Value& options);

    FighterAttackerCtrlerPtr _ctrler;
    // The clip's position inside its owner's clip at construction.
    rt::Point _mcOrgPoint;
    double _startX;
    double _startY;
};

using FighterAttackerPtr = std::shared_ptr<FighterAttacker>;

}  // namespace qarn
