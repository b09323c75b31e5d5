/*
 * Flies a clip as an independent attacker. Options are read at construction; setHitVO then fixes
 * owner, hit box, facing and world position, and has to run before the bullet can hit. Each logic
 * frame, render moves it and checks hold time, floor and range, while renderAnimate steps the clip
 * and obeys its labels. An explosion stops movement and hitting, but the clip plays on until it
 * asks to be removed. Removal goes through onRemove; destory only releases what the bullet holds.
 */
#include "fighter/Bullet.h"

#include <cmath>
#include <exception>
#include <string>

#include "core/GameConfig.h"
#include "ctrl/EffectCtrl.h"
#include "ctrl/GameLogic.h"
#include "fighter/FighterMC.h"
#include "fighter/FighterMain.h"
#include "lumo/utils/LumoUtils.h"
#include "rt/ClassSpace.h"
#include "rt/Log.h"
#include "rt/ScriptError.h"
#include "rt/Unanswered.h"
#include "utils/MCUtils.h"

namespace qarn {

RT_REGISTER_CLASS(Bullet);

namespace {

constexpr double kQiRate = 0.1;
// A bullet stuck below the floor line shakes the screen on every frame.
constexpr double kBottomShakeY = 1;
constexpr int kBottomShakeTime = 200;

// One speed axis of the fire options.
struct Axis {
    double& speed;
    double& add;
    double& max;
    double& min;
    double& hit;
};

// A plain value sets only the start speed. Inside an object just the missing keys are skipped, so
// {start: 0} sets 0 while a bare 0 keeps the default.
void readAxis(const rt::Value& v, Axis a) {
    if (!v.toBool()) return;
    auto o = v.as<rt::Object>();
    if (!o) {
        a.speed = v.toNumber();
        return;
    }
    auto take = [&o](std::string_view key, double& into, double factor = 1) {
        const rt::Value k = rt::getIfSet(*o, key);
        if (!k.isUndefined()) into = k.toNumber() * factor;
    };
    take("start", a.speed);
    // Stored doubled: an add of 0.5 becomes 1.
    take("add", a.add, 2);
    take("max", a.max);
    take("min", a.min);
    take("hit", a.hit);
}

}  // namespace

// mc is declared before the members that read it, so it is already set when they take the original
// scale and rotation. direct() works from these originals, so mirroring does not build up.
Bullet::Bullet(rt::MovieClipPtr clip, const rt::Value& options)
    : mc(std::move(clip)),
      _orgScale(mc ? rt::Point{mc->scaleX, mc->scaleY} : rt::Point{1, 1}),
      _orgRotate(mc ? mc->rotation : 0),
      _speedPlus(GameConfig::SPEED_PLUS) {
    // The engine steps the clip; its own playback would step it a second time.
    if (mc) mc->stop();
    readOptions(options);
}

void Bullet::readOptions(const rt::Value& options) {
    auto o = options.as<rt::Object>();
    if (!o) return;
    readAxis(rt::getIfSet(*o, "x"), {speed.x, addSpeed.x, maxSpeed.x, minSpeed.x, hitSpeed.x});
    readAxis(rt::getIfSet(*o, "y"), {speed.y, addSpeed.y, maxSpeed.y, minSpeed.y, hitSpeed.y});
    if (const rt::Value hold = rt::getIfSet(*o, "hold"); hold.toBool()) {
        const double seconds = hold.toNumber();
        holdFrame = seconds == -1 ? -1 : rt::Value::doubleToInt(seconds * GameConfig::FPS_GAME);
    }
    if (const rt::Value hits = rt::getIfSet(*o, "hits"); hits.toBool()) hitTimes = hits.toInt();
    // Sets hpMax as well, so tougher bullets also do more damage to other bullets.
    if (const rt::Value points = rt::getIfSet(*o, "hp"); points.toBool()) hp = hpMax = points.toInt();
}

void Bullet::setHitVO(const HitVOPtr& v) {
    if (!v) throw rt::ScriptError(NO_HIT_VO);
    auto own = v->owner();
    _owner = own;
    // The copy can take this bullet as owner and a current area without changing the definition it
    // was fired with.
    _hitVO = v->clone();
    _hitVO->owner(self<Bullet>());
    if (!mc) return;

    auto fighter = std::dynamic_pointer_cast<FighterMain>(own);
    auto wrapper = fighter ? fighter->getMC() : nullptr;
    auto ownerDisplay = own ? own->getDisplay() : nullptr;
    // Measures in the owner's display space, or in the clip's parent when there is no owner
    // display.
    const rt::DisplayObject* space = ownerDisplay ? ownerDisplay.get() : mc->parent().get();
    auto main = mc->getChildByName("main");
    rt::Rectangle box = (main ? main : mc)->getBounds(space);
    // Leaves the box relative to the clip, so getArea can add the clip's position of the moment.
    box.x -= mc->x;
    box.y -= mc->y;
    if (wrapper) {
        box.x -= wrapper->x();
        box.y -= wrapper->y();
    }
    _bulletArea = box;

    // Must come before the owner's position is added, since it flips the clip's x. A clip at 30 on
    // an owner at 200 facing left lands at -30 + 200 = 170; the other order would give -230.
    direct(own ? own->direct() : 1);
    if (own) {
        mc->x += own->x();
        mc->y += own->y();
    }
    if (wrapper) {
        mc->x += wrapper->x();
        mc->y += wrapper->y();
    }
}

bool Bullet::isAttacking() const { return !_destoryed && _hitAble && _hitVO; }

void Bullet::direct(int v) {
    _direct = v;
    speed.x *= v;
    addSpeed.x *= v;
    if (!std::isnan(hitSpeed.x)) hitSpeed.x *= v;
    if (!mc) return;
    mc->scaleX = _orgScale.x * v;
    mc->rotation = _orgRotate * v;
    mc->x *= v;
}

void Bullet::render() {
    if (_destoryed || _isHit || !mc) return;
    mc->x += speed.x * _speedPlus;
    mc->y += speed.y * _speedPlus;
    speed.x += addSpeed.x * _speedPlus;
    speed.y += addSpeed.y * _speedPlus;
    // The bound from maxSpeed first, then the one from minSpeed, which wins when they cross.
    if (_direct < 0) {
        if (speed.x < -maxSpeed.x) speed.x = -maxSpeed.x;
        if (speed.x > -minSpeed.x) speed.x = -minSpeed.x;
    } else {
        if (speed.x > maxSpeed.x) speed.x = maxSpeed.x;
        if (speed.x < minSpeed.x) speed.x = minSpeed.x;
    }
    if (speed.y > maxSpeed.y) speed.y = maxSpeed.y;
    if (speed.y < minSpeed.y) speed.y = minSpeed.y;

    // The count runs once; _isTimeout keeps the "timeout" part of the clip from starting again.
    if (holdFrame != -1 && !_isTimeout && --holdFrame <= 0) {
        if (!MCUtils::hasFrameLabel(mc, "timeout")) {
            removeSelf();
            return;
        }
        mc->gotoAndStop(rt::Value("timeout"));
        _isTimeout = true;
        // A script on the "timeout" frame may have destroyed the bullet.
        if (_destoryed) return;
    }
    if (GameLogic::isTouchBottomFloor(*this)) {
        // Touching the floor uses up one hit but, without a target, deals no damage and gives no
        // gauge.
        hit(_hitVO, nullptr);
        EffectCtrl::I()->shake(0, kBottomShakeY, kBottomShakeTime);
        return;
    }
    if (GameLogic::isOutRange(*this)) removeSelf();
}

void Bullet::renderAnimate() {
    if (_destoryed || !mc) return;
    // This copy keeps the clip alive if a frame script destroys the bullet and clears mc.
    auto clip = mc;
    {
        rt::MovieClip::PropagateScriptErrors scope(clip);
        clip->nextFrame();
    }
    if (_destoryed) return;
    const std::string label = clip->currentLabel();
    if (label == "loop") {
        // Looked up at the first loop and remembered for later ones.
        if (!_loopFrame) _loopFrame = MCUtils::hasFrameLabel(clip, "loop_start") ? rt::Value("loop_start") : rt::Value(1);
        clip->gotoAndStop(*_loopFrame);
    } else if (label == "remove") {
        removeSelf();
    } else if (label == "hit_over") {
        // The second-to-last frame ends the bullet: a clip of 10 frames goes at frame 9. The
        // labels above are tested first, so "loop" on that frame still loops.
        _hitAble = false;
    } else if (clip->currentFrame() == clip->totalFrames() - 1) {
        removeSelf();
    }
}

void Bullet::hit(const HitVOPtr& hitvo, const GameSpritePtr& target) {
    // Against another bullet only the speed changes; no hit is used up and no gauge is gained.
    if (std::dynamic_pointer_cast<Bullet>(target)) {
        if (!std::isnan(hitSpeed.x)) speed.x = hitSpeed.x;
        if (!std::isnan(hitSpeed.y)) speed.y = hitSpeed.y;
        return;
    }
    // With 3 hits the third one explodes the bullet, and that hit still reaches the target below.
    if (hitTimes != -1 && --hitTimes <= 0) explode();
    if (!target) return;
    if (auto fighter = std::dynamic_pointer_cast<FighterMain>(owner())) {
        if (hitvo) fighter->addQi(kQiRate * hitvo->power);
        GameLogic::hitTarget(hitvo, fighter, target);
    }
    if (hitSpeed.x == 0 && hitSpeed.y == 0) return;
    if (auto base = std::dynamic_pointer_cast<BaseGameSprite>(target); base && base->getIsTouchSide()) {
        // A cornered target halves the bullet's speed on every hit until it stops.
        auto halve = [](double& h, double current) {
            // An unset hit speed starts from the current speed, so 5 becomes 2.5, 1.25, 0.625 and
            // then 0 over four such hits.
            if (std::isnan(h)) h = current;
            h = std::abs(h) < 1 ? 0 : h / 2;
        };
        halve(hitSpeed.x, speed.x);
        halve(hitSpeed.y, speed.y);
    }
    if (!std::isnan(hitSpeed.x)) speed.x = hitSpeed.x;
    if (!std::isnan(hitSpeed.y)) speed.y = hitSpeed.y;
}

void Bullet::beHit(const HitVOPtr& hitvo, std::optional<rt::Rectangle>) {
    if (!hitvo || _destoryed) return;
    if (auto other = std::dynamic_pointer_cast<Bullet>(hitvo->owner()))
        hp -= other->hpMax;
    else
        hp = rt::Value::doubleToInt(hp - hitvo->power);
    if (hp <= 0) explode();
}

void Bullet::explode() {
    // Later hits must not restart the "hit" animation.
    if (_isHit) return;
    _isHit = true;
    _hitAble = false;
    if (!mc) return;
    // A failure to reach the "hit" frame is only traced; the bullet stays exploded.
    try {
        mc->gotoAndStop(rt::Value("hit"));
    } catch (const std::exception& e) {
        rt::Log::trace(std::string("Bullet :: ") + e.what());
    }
}

// Leaves the actual removal to whoever set the callback; without one nothing happens.
void Bullet::removeSelf() {
    if (onRemove) onRemove(self<Bullet>());
}

rt::Maybe<rt::Rectangle> Bullet::getArea() {
    if (!_bulletArea || !mc) return std::nullopt;
    rt::Rectangle r{_bulletArea->x * _direct + mc->x, _bulletArea->y + mc->y, _bulletArea->width,
                    _bulletArea->height};
    // Mirroring turns the left edge into the right one. A box at x 10, width 20, on a clip at 100
    // covers 110 to 130 facing right and 70 to 90 facing left.
    if (_direct < 0) r.x -= r.width;
    return r;
}

std::vector<HitVOPtr> Bullet::getCurrentHits() {
    if (!_hitVO || !_hitAble) return {};
    auto area = getArea();
    if (!area) return {};
    // Refreshed at each call because the bullet moves; callers get the same definition object each
    // time.
    _hitVO->currentArea = area;
    return {_hitVO};
}

void Bullet::setVolume(double v) {
    if (mc) lumo::LumoUtils::setMcVolume(mc.get(), v);
}

void Bullet::destory(bool) {
    // The flags are set before the clips stop, so anything that runs meanwhile sees a destroyed
    // bullet that cannot hit.
    _destoryed = true;
    _hitAble = false;
    if (auto clip = std::move(mc)) {
        mc = nullptr;
        try {
            rt::stopAllClips(*clip);
        } catch (const std::exception& e) {
            rt::Log::trace(std::string("Bullet.destory :") + e.what());
        }
    }
    _hitVO = nullptr;
    _owner.reset();
    _team.reset();
    // Lets go of whatever the callback captured.
    onRemove = nullptr;
}

}  // namespace qarn
