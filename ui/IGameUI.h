#pragma once
// The fight HUD as the fight screen and its HUD holder drive it: volume, per-frame and
// per-animation-tick updates, its display and its release, and what the round flow and
// the fight events show on it: the bars fading, the round's start and end clip, the two
// combo counters and the pause dialog.
#include <functional>
#include <memory>

#include "rt/DisplayObject.h"
#include "rt/Object.h"
#include "rt/Ref.h"
#include "rt/Value.h"

namespace qarn {

class IGameUI : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ui::IGameUI")

    // Volume of the sounds the HUD's clips play, 0 to 1.
    virtual void setVolume(double v) = 0;
    virtual void destory() = 0;
    // The HUD's display object.
    virtual rt::Ref<rt::DisplayObject> getUI() = 0;
    virtual void render() = 0;
    virtual void renderAnimate() = 0;

    // Shows or hides the HP strip and the gauges.
    virtual void fadIn(bool animate = true) = 0;
    virtual void fadOut(bool animate = true) = 0;
    // Side 1's counter for side id 1, side 2's for any other.
    virtual void showHits(int hits, int id) = 0;
    virtual void hideHits(int id) = 0;
    // Plays the round's start clip; finishBack runs when it has played.
    virtual void showStart(std::function<void()> finishBack = nullptr, rt::ObjectPtr params = nullptr) = 0;
    // Plays the round's end: params holds `winner` and `loser`, or `drawGame` true.
    virtual void showEnd(std::function<void()> finishBack = nullptr, rt::ObjectPtr params = nullptr) = 0;
    // The start/end clip back on its first frame.
    virtual void clearStartAndEnd() = 0;
    // Shows the pause dialog, made on first use; resume hides it.
    virtual void pause() = 0;
    virtual void resume() = 0;
};

using GameUIInterfacePtr = std::shared_ptr<IGameUI>;

}  // namespace qarn
