/*
 * Reads where and how fast a target is to be moved, then moves it by one step per call. The
 * destination is a fixed point or a clip followed on the carrier; without a speed the target is
 * put there at once. step answers false only when the target is gone or the named clip was not
 * supplied, so true does not mean arrived.
 */
#include "fighter/vos/MoveTargetParamVO.h"

#include <cmath>

#include "core/GameConfig.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/ClassSpace.h"
#include "rt/Unanswered.h"

namespace qarn {

RT_REGISTER_CLASS(MoveTargetParamVO);

namespace {

double numberOrZero(const rt::Value& v) { return v.isNone() ? 0 : v.toNumber(); }

}  // namespace

MoveTargetParamVO::MoveTargetParamVO(const rt::Value& params) {
    auto opts = params.toObject();
    if (!opts) return;
    x = numberOrZero(rt::getIfSet(*opts, "x"));
    y = numberOrZero(rt::getIfSet(*opts, "y"));
    if (opts->has("followmc")) {
        rt::Value follow = opts->get("followmc");
        if (!follow.isNone()) followMcName = follow.toString();
    }
    rt::Value s = rt::getIfSet(*opts, "speed");
    const double k = GameConfig::SPEED_PLUS;
    // An object sets each axis separately and counts as a speed even when both are 0; a plain
    // number serves both axes, and 0, NaN or none leaves speed unset, which makes step place the
    // target directly.
    if (auto o = s.toObject()) {
        speed = rt::Point{numberOrZero(rt::getIfSet(*o, "x")) * k, numberOrZero(rt::getIfSet(*o, "y")) * k};
    } else if (const double n = numberOrZero(s); n != 0 && !std::isnan(n)) {
        speed = rt::Point{n * k, n * k};
    }
}

// Stops the sprite's own motion so that it does not add to the steps.
void MoveTargetParamVO::setTarget(const GameSpritePtr& v) {
    target_ = v;
    if (auto sp = std::dynamic_pointer_cast<BaseGameSprite>(v)) sp->setVelocity(0, 0);
}

// Turns gravity back on for the sprite but keeps it as the target.
void MoveTargetParamVO::clear() {
    if (auto sp = std::dynamic_pointer_cast<BaseGameSprite>(target_.lock())) sp->isApplyG = true;
}

bool MoveTargetParamVO::step(const IGameSprite& carrier, const rt::DisplayObjectPtr& follow) const {
    auto t = target();
    if (!t) return false;
    double px = x;
    double py = y;
    if (!followMcName.empty()) {
        if (!follow) return false;
        // The clip's x is mirrored by the carrier's facing: carrier at 100, clip at 30 and
        // direct() -1 give 70.
        px = carrier.x() + follow->x * carrier.direct();
        py = carrier.y() + follow->y;
    }
    if (!speed) {
        // A NaN coordinate leaves its axis where it is.
        if (!std::isnan(px)) t->x(px);
        if (!std::isnan(py)) t->y(py);
        return true;
    }
    const double sx = speed->x;
    const double sy = speed->y;
    // The x speed decides for both axes: when it is not positive, y does not move either.
    if (!(sx > 0) || std::isnan(px)) return true;
    const double tx = t->x();
    // A gap no larger than one step is left open, which avoids swinging past the point: from 100
    // towards 108 at speed 5 the target goes to 105 and stays.
    if (std::abs(px - tx) > sx) t->x(tx + (px > tx ? sx : -sx));
    auto base = std::dynamic_pointer_cast<BaseGameSprite>(std::shared_ptr<IGameSprite>(t));
    const double ty = t->y();
    if (ty - py > sy) {
        // A BaseGameSprite is moved vertically through its velocity, other sprites by setting y
        // directly; x is set directly for both.
        if (base) {
            base->setVecY(-sy);
            base->setDampingY(1);
        } else {
            t->y(ty - sy);
        }
    } else if (py - ty > sy) {
        if (base) {
            base->setVecY(sy);
            base->setDampingY(1);
        } else {
            t->y(ty + sy);
        }
    }
    return true;
}

}  // namespace qarn
