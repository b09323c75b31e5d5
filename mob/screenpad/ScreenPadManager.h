#pragma once
// The one router of every touch on the phone. It owns the fight pad and the select-screen
// pad, follows the current screen and the fight's pause menu to decide which pad is live
// (the input mode), passes the stage's touch events to that pad, steps the fight pad once
// a frame, and keeps a registry of tap handlers for screens that take taps from it rather
// than from the display list. Where nobody touches the screen (a desktop window without a
// touch screen or touch mode) a release of the pointer taps that registry instead, so those
// screens still answer the mouse.
//
// Modes: -1 before the first rebuild, 0 while rebuilding (and after a rebuild with no mode
// to return to), 1 menu, 2 fight, 3 select. In the fight mode the stage keeps touches to
// itself, so nothing below the pad hears them; in the others they pass on.
//
//   ScreenPadManager::initlize(stage);     // the pads exist, nothing shows
//   ScreenPadManager::reBuild();           // after the settings are applied
//   ScreenPadManager::listen();            // routing starts once the engine runs
//   ScreenPadManager::addTouchListener(button, [](const rt::DisplayObjectPtr&) { ... });
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ctrl/GameRender.h"
#include "mob/screenpad/ScreenPadGame.h"
#include "mob/screenpad/ScreenPadSelectFighter.h"
#include "rt/DisplayObject.h"
#include "rt/Event.h"
#include "rt/Listener.h"
#include "rt/Stage.h"

namespace qarn {

class ScreenPadManager {
public:
    static constexpr int MODE_NONE = -1;
    static constexpr int MODE_REBUILD = 0;
    static constexpr int MODE_MENU = 1;
    static constexpr int MODE_FIGHT = 2;
    static constexpr int MODE_SELECT = 3;
    // The select screen's class, which the router knows by name.
    static constexpr const char* SELECT_SCREEN_CLASS = "net.korrin.game.qarn.state::SelectFighterStage";

    using TouchHandler = std::function<void(const rt::DisplayObjectPtr&)>;

    // Sets the pads' picture scale from the screen height, creates both pads on the stage
    // and passes the fight's pause and resume to the fight pad. Nothing shows yet.
    static void initlize(const rt::StagePtr& stage);
    // Starts routing: the screen switches of `screens` (the engine's screen controller,
    // MainGame's stageCtrl, when none is given), the stage's touches, the pause menu and
    // the per-frame step.
    static void listen(const std::shared_ptr<rt::EventDispatcher>& screens = nullptr);
    // Both pads built anew from the settings; the mode they were in is entered again.
    static void reBuild();

    static void addTouchListener(const rt::DisplayObjectPtr& target, TouchHandler handler);
    static void removeTouchListener(const rt::DisplayObjectPtr& target);
    static void clearTouchListener();

    static int inputMode() { return state().mode; }
    // Whether nobody touches the screen (a desktop window without a touch screen or touch
    // mode), so that the pointer's releases and clicks stand for taps.
    static bool pointerTaps();
    static const ScreenPadGamePtr& gamePad() { return state().gamePad; }
    static const ScreenPadSelectFighterPtr& selectPad() { return state().selectPad; }
    // Stops listening and drops both pads and the registry (the app's end; tests).
    static void destory();

private:
    struct State {
        ScreenPadGamePtr gamePad;
        ScreenPadSelectFighterPtr selectPad;
        int mode = MODE_NONE;
        std::weak_ptr<rt::Stage> stage;
        std::vector<std::pair<rt::DisplayObjectPtr, TouchHandler>> taps;
        rt::Listener onPadPause, onPadResume, onModePause, onModeResume, onChangeState, onTouch, onPointerUp;
        std::weak_ptr<rt::EventDispatcher> stageCtrl;
        GameRender::Func step;
        bool listening = false;
    };
    static State& state();
    static void setInputMode(int mode);
    static void touchHandler(rt::Event& e);
    static void dispatchTaps(rt::Event& e);
    // Calls the handler of each visible registered control the point (stage coordinates)
    // falls in.
    static void tapAt(double stageX, double stageY);
};

}  // namespace qarn
