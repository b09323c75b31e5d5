#pragma once
// The common part of the sprites a movie plays through a controller of their own: the
// assist (Assister) and the attack sub-sprite (FighterAttacker). The engine steps the
// sprite's clip itself, one frame per animation tick, unless a script stopped it; the
// hit boxes of each frame number are measured the first time the engine steps onto it
// and kept; named checker children give world rectangles for the hit-target trigger. The
// sprite has no body: nothing hits it, and it never comes in front of its target.
//
//   sprite->gotoAndPlay("hit");            // the label, then stepped from there
//   sprite->gotoAndStop(rt::Value(1));     // held: the engine no longer steps it
//   auto box = sprite->getHitCheckRect("pz");
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fighter/models/HitVO.h"
#include "fighter/utils/McAreaCacher.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/Maybe.h"
#include "rt/MovieClip.h"
#include "rt/Rectangle.h"
#include "rt/Ref.h"
#include "rt/Value.h"

namespace qarn {

class ScriptedSprite : public BaseGameSprite {
public:
    RT_CLASS("net.korrin.game.qarn.fighter::ScriptedSprite")

    using RemoveCallback = std::function<void(const GameSpritePtr& sprite)>;

    explicit ScriptedSprite(rt::MovieClipPtr clip);

    // Called with the sprite when it leaves the fight; set by the fight's event handling.
    RemoveCallback onRemove;
    // Read by the computer opponent only.
    bool isAttacking = false;

    // The sprite's clip; none once released.
    rt::Ref<rt::MovieClip> clip() const { return std::dynamic_pointer_cast<rt::MovieClip>(mc()); }
    // The clip's instance name.
    std::string name() const;

    rt::Ref<IGameSprite> getOwner() const { return _owner.lock(); }
    virtual void setOwner(const GameSpritePtr& v) { _owner = v; }
    // The owner's enemies and its current target; none when the owner has none.
    virtual rt::Maybe<std::vector<GameSpritePtr>> getTargets() const = 0;
    virtual rt::Ref<IGameSprite> getCurrentTarget() const = 0;
    // Leaves the fight through onRemove.
    virtual void removeSelf();

    // Stepping control of the clip. A missing label raises the runtime's error.
    void stop() { _isRenderMainAnimate = false; }
    void gotoAndPlay(const rt::Value& frame);
    void gotoAndStop(const rt::Value& frame);
    bool isRenderMainAnimate() const { return _isRenderMainAnimate; }

    // The named child's bounds in the clip's space (measured once per placement), and the
    // same box in world space; none without that child.
    std::optional<rt::Rectangle> getCheckHitRect(std::string_view childName);
    std::optional<rt::Rectangle> getHitCheckRect(std::string_view childName);

    // The current frame's measured attacks, their current areas in world space.
    std::vector<HitVOPtr> getCurrentHits() override;
    rt::Maybe<rt::Rectangle> getBodyArea() override { return std::nullopt; }
    void beHit(const HitVOPtr&, std::optional<rt::Rectangle> = std::nullopt) override {}
    // The hit lands: no change of the display order.
    void hit(const HitVOPtr&, const GameSpritePtr&) override {}
    // Releases the area caches and the clip, and drops the owner.
    void destory(bool dispose = true) override;

protected:
    // The attack a child of that name is, or none.
    virtual HitVOPtr hitVOOf(const std::string& childName) const = 0;
    // Measures the hit boxes of the clip's current frame when that frame number has none
    // measured yet.
    void measureHitBoxes();
    // One frame on for the clip; a frame script's error leaves the call.
    void stepClip();
    // The clip stands on its second-to-last frame.
    bool onEndFrame() const;

    bool _isRenderMainAnimate = true;

private:
    std::weak_ptr<IGameSprite> _owner;
    McAreaCacherPtr _hitAreaCache;
    McAreaCacherPtr _hitCheckAreaCache;
};

using ScriptedSpritePtr = std::shared_ptr<ScriptedSprite>;

}  // namespace qarn
