#pragma once
// The giant form's character clip (`mc` of root frame 3): a slow, armoured titan that
// stomps as it walks and lives on a timer. From its standing frame, on every stage frame,
// `attackerType` keeps hit tints off it, `钢身不停帧` lifts the fight's pauses while it
// holds a hurt hit, `镜头` pins the camera's zoom bounds at 2 and `消耗体力` spends 0.5 of
// its energy, sending it to "招2", the stamina exit, once less is left. The stamina exit,
// the super and the ultimate end the form: the flash limit and the camera's bounds go back
// to the engine's and the root switches to the human form's "成人".
#include "GiantFormClip.h"
#include "NumberField.h"
#include "Watch.h"

namespace giantFormFighter {

class GiantClip : public GiantFormClip {
public:
    RT_CLASS("giantFormFighter::GiantClip")
    GiantClip();

    static constexpr int MOVES = 752;
    static constexpr double DRAIN = 0.5;
    static constexpr double ZOOM = 2;

private:
    void drain();
    // Every listener of the form removed but the drain, the flash limit back to 3.
    kit::Step leaving();

    kit::NumberField armed{home, "f"};
    kit::Watch lens{*this, [this] {
        if (ownFighter()) kit::fight::zoomBounds(ZOOM, ZOOM)();
    }};
    kit::Watch stamina{*this, [this] { drain(); }};
};

}  // namespace giantFormFighter
