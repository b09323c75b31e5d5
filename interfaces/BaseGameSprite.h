#pragma once
// The common base of fighters, assists and attack sub-sprites: the sprite's clip, its
// position, facing and scale, team, hit points and defence, weight, state flags, two
// velocity/damping pairs, gravity, calls delayed by logic frames or animation ticks, and a
// unique identifier.
//
// Speeds are pixels per animation tick; every logic frame moves velocity x speed rate, so
// a sprite covers the same ground at 60 and at 30 frames per second.
//
//   auto sp = rt::make<BaseGameSprite>(clip);
//   sp->setVelocity(4, 0);
//   sp->setDamping(1, 0);                          // takes 2 px off per animation tick
//   sp->delayCall([&] { sp->direct(-1); }, 3);     // on the third logic frame
//   sp->render();                                   // one logic frame
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/IGameSprite.h"
#include "rt/Function.h"
#include "rt/Point.h"
#include "rt/Ref.h"

namespace qarn {

class BaseGameSprite : public IGameSprite {
public:
    RT_CLASS("net.korrin.game.qarn.interfaces::BaseGameSprite")

    explicit BaseGameSprite(rt::DisplayObjectPtr mainMc = nullptr);

    bool isInAir = false;
    bool isTouchBottom = false;
    bool isAllowBeHit = true;
    bool isCross = false;
    bool isAlive = true;
    bool isAllowLoseHP = true;
    bool isApplyG = true;
    double heavy = 2;
    double hp;
    double hpMax;
    double defense = 0;
    bool isAllowCrossX = false;
    bool isAllowCrossBottom = false;
    double defenseRate = 1;
    // Unique per sprite; the fight keys combo counts by it.
    const std::string id;

    // The damage factor of the sprite's attacks; a fighter passes a new rate on to its
    // hit model.
    double attackRate() const { return attackRate_; }
    virtual void attackRate(double v) { attackRate_ = v; }

    const rt::Ref<rt::DisplayObject>& mc() const { return mc_; }

    double x() const override { return x_; }
    void x(double v) override { x_ = v; }
    double y() const override { return y_; }
    void y(double v) override { y_ = v; }
    double scale() const { return scale_; }
    // Sets the clip's horizontal and vertical scale; the facing is not reapplied.
    void scale(double v);
    int direct() const override { return direct_; }
    // Mirrors the clip: its horizontal scale becomes direct x scale.
    void direct(int v) override;
    rt::Ref<TeamVO> team() const override { return team_.lock(); }
    void team(const std::shared_ptr<TeamVO>& v) override { team_ = v; }

    void destory(bool dispose = true) override;
    bool isDestoryed() const override { return destoryed_; }
    void render() override;
    void renderAnimate() override;
    rt::Ref<rt::DisplayObject> getDisplay() const override { return mc_; }

    // Brings the attacker's display in front of its target's.
    void hit(const std::shared_ptr<HitVO>& hitVO, const std::shared_ptr<IGameSprite>& target) override;
    void beHit(const std::shared_ptr<HitVO>& hitVO, std::optional<rt::Rectangle> hitRect = std::nullopt) override;
    // A hit the sprite has answered (a counter it plays for it): the hit test passes it by.
    virtual bool answered(const HitVO& /*hitVO*/) const { return false; }
    // The clip's own bounds moved to the sprite's position, a new rectangle every call.
    rt::Maybe<rt::Rectangle> getArea() override;
    rt::Maybe<rt::Rectangle> getBodyArea() override;
    std::vector<std::shared_ptr<HitVO>> getCurrentHits() override;
    bool allowCrossMapXY() override { return isAllowCrossX; }
    bool allowCrossMapBottom() override { return isAllowCrossBottom; }
    bool getIsTouchSide() override { return isTouchSide_; }
    void setIsTouchSide(bool v) override { isTouchSide_ = v; }
    void setSpeedRate(double v) override;
    void setVolume(double v) override;

    void move(double x = 0, double y = 0);
    // A rectangle measured in the sprite's clip, in fight coordinates: mirrored by the
    // facing and moved by the position.
    rt::Rectangle toWorldRect(const rt::Rectangle& r) const;

    // The live velocity: changes to the point move the sprite.
    rt::Point& getVelocity() { return velocity_; }
    double getVecX() const { return velocity_.x; }
    double getVecY() const { return velocity_.y; }
    // One component; the damping stays.
    void setVecX(double v) { velocity_.x = v; }
    void setVecY(double v) { velocity_.y = v; }
    // Both components; the damping is reset to (0, 0).
    void setVelocity(double x = 0, double y = 0);
    void addVelocity(double x = 0, double y = 0);
    // Damping per animation tick: stored per logic frame as value x SPEED_PLUS_DEFAULT x 2.
    void setDamping(double x = 0, double y = 0);
    // Stored as given (per logic frame).
    void setDampingX(double v) { damping_.x = v; }
    void setDampingY(double v) { damping_.y = v; }
    void addDamping(double x = 0, double y = 0);
    double getDampingX() const { return damping_.x; }
    double getDampingY() const { return damping_.y; }
    // The second pair, laid over the first; its damping is stored x SPEED_PLUS_DEFAULT x 6.
    void setVec2(double x = 0, double y = 0, double dampingX = 0, double dampingY = 0);
    rt::Point& getVec2() { return vec2_; }

    // One gravity step toward the fall speed g.
    void applayG(double g);
    void setInAir(bool v);
    // Places the clip at the sprite's position now.
    void updatePosition();

    void addHp(double v);
    // Takes v through the defence factor and the flat defence; never below 0 HP.
    void loseHp(double v);

    // Runs render then renderAnimate on every stage frame through the frame dispatcher,
    // for a sprite shown outside a fight; errors are logged and the loop goes on.
    void renderSelf();
    void stopRenderSelf();

    // Runs func on the frame-th logic frame from now (0 and 1: the next one).
    void delayCall(std::function<void()> func, int frame);
    // Runs func on the frame-th animation tick from now.
    void setAnimateFrameOut(std::function<void()> func, int frame);

protected:
    // Current fall speed.
    double _g = 0;
    // The clip's bounds in its own space, taken at construction; a fighter clears it.
    std::optional<rt::Rectangle> ownArea_;

private:
    struct PendingCall {
        std::function<void()> func;
        int count;
    };
    using PendingList = std::vector<std::shared_ptr<PendingCall>>;

    static void addPending(PendingList& list, std::function<void()> func, int count);
    // Counts down the calls that were pending when the walk began and runs the due ones.
    static void runPending(PendingList& list);
    static void clearPending(PendingList& list);
    void renderVelocity();

    rt::Ref<rt::DisplayObject> mc_;
    std::shared_ptr<rt::Function> renderSelfFunc_;
    std::weak_ptr<TeamVO> team_;
    double x_ = 0;
    double y_ = 0;
    double scale_ = 1;
    int direct_ = 1;
    double attackRate_ = 1;
    bool isTouchSide_ = false;
    bool destoryed_ = false;
    double speedRate_;
    double dampingRate_ = 1;
    rt::Point velocity_;
    rt::Point damping_;
    rt::Point vec2_;
    rt::Point vec2Damping_;
    PendingList frameCalls_;
    PendingList animateCalls_;
};

using BaseGameSpritePtr = std::shared_ptr<BaseGameSprite>;

}  // namespace qarn
