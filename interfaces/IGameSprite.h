#pragma once
// The contract of everything that takes part in a fight: fighters, assists, attack
// sub-sprites, bullets and the filtered copies effects add. The fight screen, the
// per-frame logic, the fight rules and the effect controller handle them all through it.
// Areas are world rectangles (none when the sprite offers no such area; using one that is
// none raises a script error); the current hits are the attacks active now, in priority
// order (empty for none).
#include <memory>
#include <optional>
#include <vector>

#include "rt/DisplayObject.h"
#include "rt/EventDispatcher.h"
#include "rt/Maybe.h"
#include "rt/Rectangle.h"
#include "rt/Ref.h"

namespace qarn {

class HitVO;
class TeamVO;

class IGameSprite : public rt::EventDispatcher {
public:
    RT_CLASS("net.korrin.game.qarn.interfaces::IGameSprite")

    // Ends the sprite's part in the fight; with dispose it also lets go of its display.
    virtual void destory(bool dispose = true) = 0;
    virtual bool isDestoryed() const = 0;
    // One logic frame.
    virtual void render() = 0;
    // One animation tick.
    virtual void renderAnimate() = 0;
    // What the fight screen puts into its player layer.
    virtual rt::Ref<rt::DisplayObject> getDisplay() const = 0;

    // Facing: 1 right, -1 left.
    virtual int direct() const = 0;
    virtual void direct(int v) = 0;
    virtual double x() const = 0;
    virtual void x(double v) = 0;
    virtual double y() const = 0;
    virtual void y(double v) = 0;
    virtual rt::Ref<TeamVO> team() const = 0;
    virtual void team(const std::shared_ptr<TeamVO>& v) = 0;

    // The attacker's side of a hit: hitVO reached target.
    virtual void hit(const std::shared_ptr<HitVO>& hitVO, const std::shared_ptr<IGameSprite>& target) = 0;
    // The defender's side: hitRect is the overlap of the attack's area with the body.
    virtual void beHit(const std::shared_ptr<HitVO>& hitVO, std::optional<rt::Rectangle> hitRect = std::nullopt) = 0;

    virtual rt::Maybe<rt::Rectangle> getArea() = 0;
    virtual rt::Maybe<rt::Rectangle> getBodyArea() = 0;
    virtual std::vector<std::shared_ptr<HitVO>> getCurrentHits() = 0;

    virtual bool allowCrossMapXY() = 0;
    virtual bool allowCrossMapBottom() = 0;
    virtual bool getIsTouchSide() = 0;
    virtual void setIsTouchSide(bool v) = 0;
    virtual void setSpeedRate(double v) = 0;
    virtual void setVolume(double v) = 0;
};

using GameSpritePtr = std::shared_ptr<IGameSprite>;

}  // namespace qarn
