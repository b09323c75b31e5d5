#pragma once
// A projectile: a child clip of a fighter, an assist or an attack sub-sprite launched as a
// game sprite of its own. It flies with its own speed and acceleration, hits enemies with
// one attack definition and ends by its clip's labels, a hold time, a hit count, its hit
// points, the stage bottom or the stage edges. It is no base sprite: no gravity, no
// delayed calls, and it always counts among its team's living sprites.
//
// Speeds are pixels per 30 Hz step, applied once per logic frame times the motion factor.
// Fire options (a missing, 0 or false value keeps the default): `x` and `y` a speed or
// {start, add, max, min, hit}; `hold` seconds (-1 none); `hits`; `hp`. Clip labels:
// "loop" back to "loop_start" (or frame 1), "hit" on explosion, "hit_over" no more hits,
// "timeout" when the hold time ends, "remove"; the child "main" is the hit box.
//
//   auto b = rt::make<Bullet>(clip, options);
//   b->onRemove = remove;
//   b->setHitVO(hitVO);          // owner, hit box, facing and position from the owner
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "fighter/models/HitVO.h"
#include "interfaces/IAttackingSprite.h"
#include "interfaces/IGameSprite.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/Ref.h"
#include "rt/Value.h"

namespace qarn {

class Bullet : public IGameSprite, public IAttackingSprite {
public:
    RT_CLASS("net.korrin.game.qarn.fighter::Bullet")

    using RemoveCallback = std::function<void(const GameSpritePtr& bullet)>;

    static constexpr const char* NO_HIT_VO = "Bullet.setHitVO :: no attack definition";

    Bullet(rt::MovieClipPtr clip, const rt::Value& options = rt::Value());

    rt::Ref<rt::MovieClip> mc;
    // The sprite that fired it.
    rt::Ref<IGameSprite> owner() const { return _owner.lock(); }
    void owner(const GameSpritePtr& v) { _owner = v; }
    int hp = 100;
    // Also the damage this bullet does to another bullet.
    int hpMax = 100;
    // Logic frames of flight left; -1 none.
    int holdFrame = -1;
    // Hits left before it explodes; -1 none.
    int hitTimes = -1;
    RemoveCallback onRemove;
    rt::Point speed{5, 0};
    // Per logic frame, times the motion factor.
    rt::Point addSpeed{0, 0};
    rt::Point maxSpeed{999, 999};
    rt::Point minSpeed{-999, -999};
    // Taken on a hit; NaN on an axis leaves it.
    rt::Point hitSpeed{NAN, NAN};

    // The owner, a copy of the definition owned by the bullet, the hit box, facing and
    // position. NO_HIT_VO without a definition.
    void setHitVO(const HitVOPtr& v);
    // The bullet can hit.
    bool isAttacking() const;
    Kind attackingKind() const override { return Kind::Bullet; }
    bool attackingNow() const override { return isAttacking(); }

    void destory(bool dispose = true) override;
    bool isDestoryed() const override { return _destoryed; }
    void render() override;
    void renderAnimate() override;
    rt::Ref<rt::DisplayObject> getDisplay() const override { return mc; }

    int direct() const override { return _direct; }
    // Mirrors the clip and flips the position and the horizontal speeds.
    void direct(int v) override;
    double x() const override { return mc ? mc->x : 0; }
    void x(double v) override {
        if (mc) mc->x = v;
    }
    double y() const override { return mc ? mc->y : 0; }
    void y(double v) override {
        if (mc) mc->y = v;
    }
    rt::Ref<TeamVO> team() const override { return _team.lock(); }
    void team(const std::shared_ptr<TeamVO>& v) override { _team = v; }

    void hit(const HitVOPtr& hitvo, const GameSpritePtr& target) override;
    void beHit(const HitVOPtr& hitvo, std::optional<rt::Rectangle> hitRect = std::nullopt) override;
    // The hit box in world space, also after the bullet stopped hitting.
    rt::Maybe<rt::Rectangle> getArea() override;
    rt::Maybe<rt::Rectangle> getBodyArea() override { return getArea(); }
    // The definition with the box as its current area, while the bullet can hit.
    std::vector<HitVOPtr> getCurrentHits() override;

    bool allowCrossMapXY() override { return true; }
    bool allowCrossMapBottom() override { return false; }
    bool getIsTouchSide() override { return false; }
    void setIsTouchSide(bool) override {}
    void setSpeedRate(double v) override { _speedPlus = v; }
    void setVolume(double v) override;

private:
    void readOptions(const rt::Value& options);
    void explode();
    void removeSelf();

    rt::Point _orgScale;
    double _orgRotate;
    std::weak_ptr<IGameSprite> _owner;
    std::weak_ptr<TeamVO> _team;
    bool _isHit = false;
    bool _isTimeout = false;
    std::optional<rt::Rectangle> _bulletArea;
    HitVOPtr _hitVO;
    std::optional<rt::Value> _loopFrame;
    bool _hitAble = true;
    bool _destoryed = false;
    int _direct = 0;
    double _speedPlus;
};

using BulletPtr = std::shared_ptr<Bullet>;

}  // namespace qarn
