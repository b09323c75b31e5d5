/*
 * Moves a sprite, runs its delayed calls and keeps its hit points. Each `render` is one logic
 * frame: it adds up both velocity pairs, moves the position, runs the due frame calls and then
 * places the clip. `renderAnimate` counts a separate list, in animation ticks. Gravity is not part
 * of `render`; it acts when `applayG` is called. After `destory` both render methods do nothing.
 */
#include "interfaces/BaseGameSprite.h"

#include <algorithm>

#include <exception>

#include "core/GameConfig.h"
#include "ctrl/GameRender.h"
#include "lumo/utils/LumoUtils.h"
#include "lumo/utils/UUID.h"
#include "rt/ClassSpace.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/MovieClip.h"
#include "rt/Log.h"

namespace qarn {

RT_REGISTER_CLASS(BaseGameSprite);

BaseGameSprite::BaseGameSprite(rt::DisplayObjectPtr mainMc)
    : hp(GameConfig::FIGHTER_HP_MAX),
      hpMax(GameConfig::FIGHTER_HP_MAX),
      id(lumo::UUID::create()),
      mc_(std::move(mainMc)),
      speedRate_(GameConfig::SPEED_PLUS) {
    if (mc_) ownArea_ = mc_->getBounds(mc_.get());
}

void BaseGameSprite::scale(double v) {
    scale_ = v;
    if (mc_) mc_->scaleX = mc_->scaleY = v;
}

// With scale 1.5, facing -1 gives a horizontal scale of -1.5.
void BaseGameSprite::direct(int v) {
    direct_ = v;
    if (mc_) mc_->scaleX = v * scale_;
}

void BaseGameSprite::destory(bool dispose) {
    destoryed_ = true;
    isAlive = false;
    isAllowBeHit = false;
    stopRenderSelf();
    // Pending calls never run once destroyed; dropping them frees what they hold.
    clearPending(frameCalls_);
    clearPending(animateCalls_);
    if (dispose && mc_) {
        // A released sprite leaves no timeline playing; a failure there must not keep the
        // clip alive.
        try {
            rt::stopAllClips(*mc_);
        } catch (const std::exception& e) {
            rt::Log::trace(std::string("BaseGameSprite.destory :") + e.what());
        }
        mc_ = nullptr;
    }
}

void BaseGameSprite::render() {
    if (destoryed_) return;
    renderVelocity();
    // The calls run before the clip is placed, so a position they set shows in the same frame. A
    // call may also destroy the sprite, hence the clip test after it.
    runPending(frameCalls_);
    if (mc_) {
        mc_->x = x_;
        mc_->y = y_;
    }
}

void BaseGameSprite::renderAnimate() {
    if (destoryed_) return;
    runPending(animateCalls_);
}

void BaseGameSprite::hit(const std::shared_ptr<HitVO>&, const std::shared_ptr<IGameSprite>& target) {
    if (!target || !mc_) return;
    auto targetDisplay = target->getDisplay();
    if (!targetDisplay) return;
    auto parent = mc_->parent();
    if (!parent || parent != targetDisplay->parent()) return;
    // The swap exchanges the two places in the child list, which only makes sense under a shared
    // parent; an attacker already in front stays where it is.
    if (parent->getChildIndex(mc_) < parent->getChildIndex(targetDisplay)) parent->swapChildren(mc_, targetDisplay);
}

void BaseGameSprite::beHit(const std::shared_ptr<HitVO>&, std::optional<rt::Rectangle>) {}

rt::Maybe<rt::Rectangle> BaseGameSprite::getArea() {
    if (!ownArea_) return std::nullopt;
    rt::Rectangle r = *ownArea_;
    r.offset(x_, y_);
    return r;
}

rt::Maybe<rt::Rectangle> BaseGameSprite::getBodyArea() { return std::nullopt; }

std::vector<std::shared_ptr<HitVO>> BaseGameSprite::getCurrentHits() { return {}; }

void BaseGameSprite::setSpeedRate(double v) {
    speedRate_ = v;
    // Damping follows the speed: at half the default rate the sprite covers half the distance per
    // frame and also loses half as much velocity.
    dampingRate_ = v / GameConfig::SPEED_PLUS_DEFAULT();
}

void BaseGameSprite::setVolume(double v) {
    if (mc_) mc_->soundTransform.volume = v;
}

void BaseGameSprite::move(double mx, double my) {
    if (mx != 0) x_ += mx * speedRate_;
    if (my != 0) y_ += my * speedRate_;
}

rt::Rectangle BaseGameSprite::toWorldRect(const rt::Rectangle& r) const {
    // At x 100 facing left, a rectangle with x 10 and width 30 first lands at 90 and is then
    // shifted by its width to cover 60 to 90, the mirror image of 110 to 140. The clip's scale is
    // not applied.
    rt::Rectangle w{r.x * direct_ + x_, r.y + y_, r.width, r.height};
    if (direct_ < 0) w.x -= r.width;
    return w;
}

void BaseGameSprite::setVelocity(double vx, double vy) {
    velocity_ = {vx, vy};
    damping_ = {0, 0};
}

void BaseGameSprite::addVelocity(double vx, double vy) {
    velocity_.x += vx;
    velocity_.y += vy;
}

void BaseGameSprite::setDamping(double dx, double dy) {
    const double k = GameConfig::SPEED_PLUS_DEFAULT() * 2;
    damping_ = {dx * k, dy * k};
}

// The amount is added in the stored unit, per logic frame, without the factor `setDamping`
// applies.
void BaseGameSprite::addDamping(double dx, double dy) {
    damping_.x += dx;
    damping_.y += dy;
}

void BaseGameSprite::setVec2(double vx, double vy, double dampingX, double dampingY) {
    const double k = GameConfig::SPEED_PLUS_DEFAULT() * 6;
    vec2_ = {vx, vy};
    vec2Damping_ = {dampingX * k, dampingY * k};
}

void BaseGameSprite::renderVelocity() {
    double sumX = 0, sumY = 0;
    auto step = [this](double& component, double damping, double& sum) {
        if (component == 0) return;
        // The undamped value goes into the sum, so a new velocity moves the sprite in full on its
        // first frame. A damping of 0 or less leaves the component unchanged.
        sum += component;
        if (damping > 0) component = lumo::LumoUtils::num_wake(component, damping * dampingRate_);
    };
    step(velocity_.x, damping_.x, sumX);
    step(velocity_.y, damping_.y, sumY);
    step(vec2_.x, vec2Damping_.x, sumX);
    step(vec2_.y, vec2Damping_.y, sumY);
    if (sumX != 0 || sumY != 0) move(sumX, sumY);
}

void BaseGameSprite::applayG(double g) {
    // While the sprite rises, the fall speed is held at 0, so the fall starts afresh at the top.
    if (!isApplyG || velocity_.y < 0) {
        _g = 0;
        return;
    }
    // If the increment came to 0.5 and g were 1.2, the speed would go 0.5, 1.0, 1.2. A g below the
    // current speed does not slow the fall.
    if (_g < g) _g = std::min(g, _g + GameConfig::G_ADD * GameConfig::SPEED_PLUS);
    move(0, _g);
}

void BaseGameSprite::setInAir(bool v) {
    if (!v) _g = GameConfig::G_ON_FLOOR;
    isInAir = v;
}

void BaseGameSprite::updatePosition() {
    if (!mc_) return;
    mc_->x = x_;
    mc_->y = y_;
}

// A negative amount (a movie's drain) stops at 0, as loseHp does: no fighter shows HP below 0.
void BaseGameSprite::addHp(double v) { hp = std::max(std::min(hp + v, hpMax), 0.0); }

void BaseGameSprite::loseHp(double v) {
    if (!isAllowLoseHP) return;
    // A rate of 1.5 halves the damage: 100 with a flat defence of 5 costs 45. Rates below 1 do not
    // raise the damage, and from 1.9 up a tenth still counts. A negative result is dropped so that
    // defence cannot heal.
    const double factor = std::clamp(2 - defenseRate, 0.1, 1.0);
    const double loss = v * factor - defense;
    if (loss < 0) return;
    hp = std::max(0.0, hp - loss);
}

void BaseGameSprite::renderSelf() {
    if (renderSelfFunc_) return;
    // The sprite keeps this function itself, so capturing a strong pointer would make the two hold
    // each other.
    std::weak_ptr<BaseGameSprite> weak = self<BaseGameSprite>();
    renderSelfFunc_ = rt::Function::wrap([weak] {
        auto sp = weak.lock();
        if (!sp || sp->isDestoryed()) return;
        try {
            sp->render();
            sp->renderAnimate();
        } catch (const std::exception& e) {
            rt::Log::trace(std::string("BaseGameSprite.renderSelfEnterFrame ") + e.what());
        }
    });
    GameRender::add(renderSelfFunc_, rt::Value(shared_from_this()));
}

void BaseGameSprite::stopRenderSelf() {
    if (!renderSelfFunc_) return;
    // Removal names the same function and owner that `renderSelf` registered, so the function is
    // cleared only afterwards.
    GameRender::remove(renderSelfFunc_, rt::Value(shared_from_this()));
    renderSelfFunc_ = nullptr;
}

void BaseGameSprite::delayCall(std::function<void()> func, int frame) {
    addPending(frameCalls_, std::move(func), frame);
}

void BaseGameSprite::setAnimateFrameOut(std::function<void()> func, int frame) {
    addPending(animateCalls_, std::move(func), frame);
}

void BaseGameSprite::addPending(PendingList& list, std::function<void()> func, int count) {
    list.push_back(std::make_shared<PendingCall>(PendingCall{std::move(func), count}));
}

void BaseGameSprite::runPending(PendingList& list) {
    // Walking a copy lets a call add or drop others; those added now start counting at the next
    // run.
    const PendingList walk = list;
    for (const auto& call : walk) {
        if (!call->func) continue;  // dropped while the walk ran
        // A count of 3 goes 2, 1, 0 and runs on the third pass; 0 and 1 both run on the first.
        if (--call->count >= 1) continue;
        auto func = call->func;  // keeps the closure alive should the call drop the list
        func();
        std::erase(list, call);
    }
}

void BaseGameSprite::clearPending(PendingList& list) {
    // Emptying each function also reaches a walk in progress, which shares these entries and skips
    // them.
    for (const auto& call : list) call->func = nullptr;
    list.clear();
}

}  // namespace qarn
