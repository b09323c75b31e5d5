/*
 * Finds the fight screen by climbing from the clip and works its camera, stage and HUD. The climb
 * is repeated at each use, so a step may be made before the clip is on the stage. Queries go
 * through `screenIfOn` and answer none or false off a fight screen, while most steps go through
 * `screen`, which raises an error there. Steps keep a pointer to this object, which must therefore
 * live as long as they do.
 */
#include "FightScreenCalls.h"

#include "map/MapMain.h"
#include "rt/ScriptError.h"
#include "state/GameCamera.h"
#include "state/GameState.h"
#include "ui/GameUI.h"
#include "ui/IGameUI.h"

namespace kit {

qarn::GameState* FightScreenCalls::screenIfOn() const {
    const rt::DisplayObject* up = &clip_;
    // Exactly four parents up: a clip nested deeper or shallower lands on another object, and the
    // cast then answers null.
    for (int i = 0; i < 4 && up; ++i) up = up->parent().get();
    // The climb reads through const pointers; the cast gives back a screen that the steps can
    // change.
    return dynamic_cast<qarn::GameState*>(const_cast<rt::DisplayObject*>(up));
}

qarn::GameState& FightScreenCalls::screen() const {
    auto* fight = screenIfOn();
    if (!fight) throw rt::ScriptError(clip_.className() + ": not on a fight screen");
    return *fight;
}

Test FightScreenCalls::onScreen() const {
    // Gives a test to be run later, not the answer at this moment.
    return [this] { return screenIfOn() != nullptr; };
}

rt::MovieClipPtr FightScreenCalls::mapLayer() const {
    auto* fight = screenIfOn();
    auto map = fight ? fight->getMap() : nullptr;
    return map ? map->mapLayer : nullptr;
}

std::optional<double> FightScreenCalls::stageRight() const {
    auto* fight = screenIfOn();
    auto map = fight ? fight->getMap() : nullptr;
    return map ? std::optional<double>(map->right) : std::nullopt;
}

std::optional<double> FightScreenCalls::stageBottom() const {
    auto* fight = screenIfOn();
    auto map = fight ? fight->getMap() : nullptr;
    return map ? std::optional<double>(map->bottom) : std::nullopt;
}

Step FightScreenCalls::focus(const EngineRef& on, double zoom, std::optional<double> tween) const {
    // `on` is held by reference and resolved when the step runs, so the handle must outlive the
    // step.
    return [this, &on, zoom, tween] {
        // The screen is asked for first, so off a fight this raises an error even when there is
        // nothing to focus on.
        auto& fight = screen();
        auto shown = std::dynamic_pointer_cast<rt::DisplayObject>(on.resolve());
        // With nothing to show, the zoom and follow speed stay as they were too.
        if (!shown) return;
        fight.camera->focus({shown});
        fight.camera->setZoom(zoom);
        // The fraction is dropped: 2.9 gives 2. Without a value the camera keeps its present
        // speed.
        if (tween) fight.camera->tweenSpd = static_cast<int>(*tween);
    };
}

Step FightScreenCalls::focusSelf(double zoom, std::optional<double> tween) const { return focus(fighter_.self, zoom, tween); }

Step FightScreenCalls::focusTarget(double zoom, std::optional<double> tween) const {
    return focus(fighter_.target, zoom, tween);
}

Step FightScreenCalls::followSpeed(int tween) const {
    return [this, tween] { screen().camera->tweenSpd = tween; };
}

Step FightScreenCalls::zoom(double zoom, std::optional<double> tween) const {
    return [this, zoom, tween] {
        auto& fight = screen();
        fight.camera->setZoom(zoom);
        if (tween) fight.camera->tweenSpd = static_cast<int>(*tween);
    };
}

Step FightScreenCalls::cameraX(double x) const {
    return [this, x] { screen().camera->setX(x); };
}

Step FightScreenCalls::cameraOffset(std::optional<double> x, std::optional<double> y) const {
    return [this, x, y] {
        auto& camera = *screen().camera;
        // Each axis is written only when given, so one can be moved while the other keeps its
        // offset.
        if (x) camera.offsetX = *x;
        if (y) camera.offsetY = *y;
    };
}

// Read at once, unlike the steps around it, so calling it off a fight screen raises the error
// right there.
double FightScreenCalls::cameraOffsetY() const { return screen().camera->offsetY; }

Step FightScreenCalls::stageShown() const {
    return [this] { screen().getMap()->setVisible(true); };
}

Step FightScreenCalls::stageHidden() const {
    return [this] { screen().getMap()->setVisible(false); };
}

Step FightScreenCalls::hudHidden() const {
    return [this] { screen().gameUI->getUI()->getUI()->visible = false; };
}

Step FightScreenCalls::hudShown() const {
    return [this] { screen().gameUI->getUI()->getUI()->visible = true; };
}

Step FightScreenCalls::thirdChildShown() const { return thirdChildVisible(true); }

Step FightScreenCalls::thirdChildHidden() const { return thirdChildVisible(false); }

Step FightScreenCalls::thirdChildVisible(bool on) const {
    return [this, on] {
        auto& fight = screen();
        // Index 2 is the third child; with fewer than three the step does nothing.
        if (fight.numChildren() >= 3) fight.getChildAt(2)->visible = on;
    };
}

Step FightScreenCalls::hudLayerShown() const {
    return [this] {
        // Works on the object `getUIDisplay` gives, while `hudHidden` and `hudShown` switch the
        // one reached through `getUI`, so showing one does not undo hiding the other.
        if (auto hud = screen().gameUI->getUIDisplay()) hud->visible = true;
    };
}

Step FightScreenCalls::hudLayerHidden() const {
    return [this] {
        if (auto hud = screen().gameUI->getUIDisplay()) hud->visible = false;
    };
}

Step FightScreenCalls::targetShown() const { return targetVisible(true); }

Step FightScreenCalls::targetHidden() const { return targetVisible(false); }

Step FightScreenCalls::targetVisible(bool on) const {
    return [this, on] {
        // Does not ask for the screen, so it also works off a fight; no target, or one that is no
        // display object, is passed over.
        if (auto shown = std::dynamic_pointer_cast<rt::DisplayObject>(fighter_.target.resolve())) shown->visible = on;
    };
}

Step FightScreenCalls::hudAlpha(double alpha) const {
    return [this, alpha] { screen().gameUI->getUIDisplay()->alpha = alpha; };
}

}  // namespace kit
