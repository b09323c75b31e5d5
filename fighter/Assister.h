#pragma once
// The assist of one side: a partner character from its own movie that its fighter calls
// into the fight, that performs under its movie's frame scripts and leaves again. One
// object serves the whole fight: each call places it and starts its root at frame 2; the
// performance ends on the root's second-to-last frame (or earlier through its
// controller's `finish`), which takes it out of the fight and holds the root on frame 1
// for the next call. It is never a target (it is not alive) and has no body; its hits
// are its own attack definitions and give its fighter 0.15 x power of super gauge.
//
// Wrapping the loaded root calls the movie's `setAssistCtrler` hook with the assist's
// controller; a root without the hook raises NO_CTRLER_HOOK.
//
//   auto assist = rt::make<Assister>(root);    // the hook runs here
//   assist->data = record;
//   assist->setOwner(fighter);                 // at each call, then placed and added
//   assist->goFight();
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FighterVO.h"
#include "fighter/ScriptedSprite.h"
#include "interfaces/IAttackingSprite.h"
#include "rt/MovieClip.h"
#include "rt/Ref.h"

namespace qarn {

class AssisiterCtrler;

class Assister : public ScriptedSprite, public IAttackingSprite {
public:
    RT_CLASS("net.korrin.game.qarn.fighter::Assister")

    static constexpr const char* NO_CTRLER_HOOK = "初始化失败，SWF未定义setAssistCtrler()";

    explicit Assister(rt::MovieClipPtr root);
    ~Assister() override;
    // Builds the controller and hands it to the root's hook; rt::make runs it.
    void init();

    // The catalogue record; its comic type picks the entrance effect.
    rt::Ref<FighterVO> data;

    rt::Ref<AssisiterCtrler> getCtrler() const { return _ctrler; }
    Kind attackingKind() const override { return Kind::Assister; }
    bool attackingNow() const override { return isAttacking; }
    // The root to frame 2, stepped from there; attacking.
    void goFight();

    // The owner fighter's targets and current target; none for another owner.
    rt::Maybe<std::vector<GameSpritePtr>> getTargets() const override;
    rt::Ref<IGameSprite> getCurrentTarget() const override;
    // Not attacking and not alive any more, then onRemove.
    void removeSelf() override;

    void render() override;
    void renderAnimate() override;
    void hit(const HitVOPtr& hitvo, const GameSpritePtr& target) override;
    // Without dispose nothing happens (the assist leaves a fight whole); with dispose the
    // controller, the caches, the record, the owner and the root are released.
    void destory(bool dispose = true) override;

private:
    HitVOPtr hitVOOf(const std::string& childName) const override;

    std::shared_ptr<AssisiterCtrler> _ctrler;
};

using AssisterPtr = std::shared_ptr<Assister>;

}  // namespace qarn
