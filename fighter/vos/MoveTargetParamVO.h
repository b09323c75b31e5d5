#pragma once
// How a fighter carries its target during a throw or grab: toward the position of a
// named child of its character clip (or a fixed stage point), at once or by a step per
// logic tick. Built from a movie's plain options object:
//
//   MoveTargetParamVO p(opts);    // {followmc: "mc", speed: {x: 5}} -> speed (5 x SPEED_PLUS, 0)
//   p.setTarget(enemy);           // the target stops: velocity and damping 0
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "interfaces/IGameSprite.h"
#include "rt/DisplayObject.h"
#include "rt/Object.h"
#include "rt/Point.h"
#include "rt/Ref.h"
#include "rt/Value.h"

namespace qarn {

class MoveTargetParamVO : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.fighter.vos::MoveTargetParamVO")

    explicit MoveTargetParamVO(const rt::Value& params = rt::Value());

    // Carry point in stage coordinates, used when no follow clip is named.
    double x = NAN;
    double y = NAN;
    // Child of the carrier's character clip whose position is the carry point; empty: none.
    std::string followMcName;
    // Step per logic tick toward the point; none places the target on it at once.
    std::optional<rt::Point> speed;

    rt::Ref<IGameSprite> target() const { return target_.lock(); }
    // Stores the target; a base sprite also stops (velocity and damping 0).
    void setTarget(const GameSpritePtr& v);
    // Switches the target's gravity back on; the target stays recorded.
    void clear();
    // One logic tick of the carry by `carrier`, `follow` being the child of that name on
    // the carrier's clip now: the target put on the point (or moved toward it by the
    // speed). False when it cannot go on: no target, or a follow child named but missing.
    bool step(const IGameSprite& carrier, const rt::DisplayObjectPtr& follow) const;

private:
    std::weak_ptr<IGameSprite> target_;
};

}  // namespace qarn
