#pragma once
// A character clip's steps on the fight screen it stands on (four display parents up):
// the camera, and showing the stage, the HUD and the fighters again after a cinematic.
//
//   kit::FightScreenCalls screen{*this, fighter};
//   at(1206, effect.bisha(false), screen.stageShown(), screen.focusSelf(3));
//   at(1841, screen.focusSelf(3, 10));                    // with a tween speed of 10
//   at(2423, screen.focusTarget(2, 10), screen.targetShown());
//   at(1278, effect.endBisha(), screen.thirdChildShown());
//   at(1289, screen.zoom(6), screen.cameraOffset(std::nullopt, 45));
//
// `focusSelf` and `focusTarget` put the camera on the fighter's own root display, or on
// the opponent's, alone, at a fixed zoom and, when given, a tween speed (held as a whole
// number: 7.5 is 7); they hold until the next camera call or the end of a super screen,
// which gives the camera back to both fighters; `zoom` sets the zoom (and the tween) and
// leaves the focus as it is, so while the camera follows both fighters its own zoom
// overrides it on the next update. Without an opponent `focusTarget` leaves
// the camera as it is. `thirdChildShown` (`thirdChildHidden`) shows (hides) the fight screen's third child (the HUD on
// a stage with a background layer) and does nothing when there is none. Off a fight screen
// each step fails, ending the frame's script; the stage's lookups find none there.
#include <memory>
#include <optional>

#include "FighterCalls.h"
#include "Step.h"
#include "rt/MovieClip.h"

namespace qarn {
class GameState;
}

namespace kit {

class FightScreenCalls {
public:
    FightScreenCalls(rt::MovieClip& clip, const FighterCalls& fighter) : clip_(clip), fighter_(fighter) {}
    FightScreenCalls(const FightScreenCalls&) = delete;
    FightScreenCalls& operator=(const FightScreenCalls&) = delete;

    // The clip stands on a fight screen (four display parents up).
    Test onScreen() const;
    Step focusSelf(double zoom, std::optional<double> tween = std::nullopt) const;
    Step focusTarget(double zoom, std::optional<double> tween = std::nullopt) const;
    // The camera's zoom alone (`camera.setZoom`), on whatever it is focused on.
    Step zoom(double zoom, std::optional<double> tween = std::nullopt) const;
    // The camera's follow divisor alone (`camera.tweenSpd`, a whole number), the focus and
    // zoom left as they are; the end of a super screen or of a slow motion resets it.
    Step followSpeed(int tween) const;
    // The view's left edge eased towards x (`camera.setX`, clamped to the stage); the
    // camera's next step on its focus takes over again.
    Step cameraX(double x) const;
    // The camera's shift of its view (`camera.offsetX`, `offsetY`), each axis only when
    // given; nothing in the fight puts the stage's own values back.
    Step cameraOffset(std::optional<double> x, std::optional<double> y) const;
    // The camera's vertical shift now (`camera.offsetY`); fails outside a fight.
    double cameraOffsetY() const;
    // The stage's layers shown (`getMap().setVisible(true)`), or hidden.
    Step stageShown() const;
    Step stageHidden() const;
    // The HUD's display shown.
    Step hudShown() const;
    Step hudHidden() const;
    Step thirdChildShown() const;
    Step thirdChildHidden() const;
    // The HUD's own layer of the fight screen (the child that holds the HUD, whatever its
    // index after overlays were inserted below it) shown, or hidden.
    Step hudLayerShown() const;
    Step hudLayerHidden() const;
    // The opponent's root display shown, or hidden.
    Step targetShown() const;
    Step targetHidden() const;
    // The whole HUD's alpha (`gameUI.getUIDisplay().alpha`): 0 hides it; nothing in the
    // fight puts it back.
    Step hudAlpha(double alpha) const;
    // The stage's map layer (where the fighters stand), its right edge and its bottom line
    // (`right`, `bottom`), or none off a fight screen or without a stage.
    rt::MovieClipPtr mapLayer() const;
    std::optional<double> stageRight() const;
    std::optional<double> stageBottom() const;

private:
    // The fight screen four display parents up; raises rt::ScriptError off one.
    qarn::GameState& screen() const;
    // The same, or none.
    qarn::GameState* screenIfOn() const;
    Step focus(const EngineRef& on, double zoom, std::optional<double> tween) const;
    Step targetVisible(bool on) const;
    Step thirdChildVisible(bool on) const;

    rt::MovieClip& clip_;
    const FighterCalls& fighter_;
};

}  // namespace kit
