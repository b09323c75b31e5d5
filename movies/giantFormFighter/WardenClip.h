#pragma once
// The stationary giant's character clip (`mc` of root frame 4): it holds the fighter at the
// centre of the stage in super armour, pins the camera's zoom at 1.2, forbids walking,
// jumping, dashing and guarding, and on frames 179 and 211 calls a giant ally (its children
// "old1" and "old2") onto the field as a computer-driven fighter of its own side, 5 px
// behind it. Its listeners run on every stage frame, also while the fight logic is
// paused, from frame 1 until frame 582 (`血量检测` from frame 496 until frame 282;
// `attackerType` for as long as the clip lasts). Frame 1 sets the engine's flash limit to 2
// for the rest of the run.
#include "GiantFormClip.h"
#include "NestedFighter.h"
#include "NumberField.h"
#include "Watch.h"

namespace giantFormFighter {

class WardenClip : public GiantFormClip {
public:
    RT_CLASS("giantFormFighter::WardenClip")
    WardenClip();

    static constexpr int MOVES = 674;
    // The zoom the camera is held at.
    static constexpr double ZOOM = 1.2;

    // The last ally of each kind called, or none.
    const qarn::FighterMainPtr& fighter1() const { return first.last(); }
    const qarn::FighterMainPtr& fighter2() const { return second.last(); }

private:
    void cannotMove();
    void keepCentred();
    void checkHp();
    kit::Step stageBounds();

    kit::NumberField left{*this, "left", 0};
    kit::NumberField right{*this, "right", 0};
    kit::NumberField centerX{*this, "centerX", 0};
    kit::NumberField a{*this, "a", 0};
    kit::NestedFighter first{*this, {.aiLevel = 1, .ahead = -5, .faceAsSummoner = false}};
    kit::NestedFighter second{*this, {.aiLevel = 1, .ahead = -5, .faceAsSummoner = false}};
    kit::Watch noMoving{*this, [this] { cannotMove(); }};
    kit::Watch fixedPlace{*this, [this] { keepCentred(); }};
    kit::Watch lens{*this, [this] {
        if (ownFighter()) kit::fight::zoomBounds(ZOOM, ZOOM)();
    }};
    kit::Watch hpCheck{*this, [this] { checkHp(); }};
};

}  // namespace giantFormFighter
