/*
 * Routes stage touches to whichever pad the input mode makes live, and on to a registry of tap
 * handlers. Everything hangs on one static State: screen changes and pause events set the mode,
 * setInputMode shows or hides the pads by it, and touchHandler reads it to choose the pad.
 * initlize has to run before listen, which hooks its handlers to the stage stored there. destory
 * unhooks the same stored listeners and resets the State, after which both can run again.
 */
#include "mob/screenpad/ScreenPadManager.h"

#include <algorithm>

#include "core/MainGame.h"
#include "events/GameEvent.h"
#include "lumo/stage/events/LumoStageEvent.h"
#include "mob/ctrls/MobileCtrler.h"
#include "mob/input/InputManager.h"
#include "mob/screenpad/ScreenPadUtils.h"
#include "mob/utils/ScreenScaler.h"
#include "rt/Capabilities.h"
#include "rt/MouseEvent.h"
#include "rt/Object.h"
#include "rt/TouchEvent.h"
#include "state/GameState.h"

namespace qarn {

namespace {

// One list serves both listen and destory, so each type that is hooked is also unhooked.
constexpr const char* TOUCH_EVENTS[] = {rt::TouchEvent::TOUCH_BEGIN, rt::TouchEvent::TOUCH_MOVE,
                                        rt::TouchEvent::TOUCH_END};

}  // namespace

bool ScreenPadManager::pointerTaps() { return rt::Capabilities::mouseOnly(); }

// Created at the first call. destory assigns a fresh State into the same object, so references to
// it stay valid while the pointers inside become empty.
ScreenPadManager::State& ScreenPadManager::state() {
    static State s;
    return s;
}

void ScreenPadManager::initlize(const rt::StagePtr& stage) {
    auto& s = state();
    // Must come before the pads are made: a button takes this scale when it is built, and a later
    // change does not reach it.
    ScreenPadUtils::scale = ScreenPadUtils::pictureScale(ScreenScaler::FULL_SCREEN_SIZE().y);
    s.stage = stage;
    // The listeners look the pad up through state() at each event instead of capturing it, so they
    // keep no pad alive and do nothing once it is gone.
    s.onPadPause = [](rt::Event&) {
        if (auto& pad = state().gamePad) pad->onPause();
    };
    s.onPadResume = [](rt::Event&) {
        if (auto& pad = state().gamePad) pad->onResume();
    };
    GameEvent::addEventListener(GameEvent::PAUSE_GAME, s.onPadPause);
    GameEvent::addEventListener(GameEvent::RESUME_GAME, s.onPadResume);
    auto inputs = InputManager::I();
    s.gamePad = rt::make<ScreenPadGame>(stage, std::vector{inputs->screen_p1}, inputs->screen_menu);
    // Back on the select pad goes to the menu device and to player 1's device. The latter is
    // shared with the fight pad, and hiding either pad clears it.
    s.selectPad = rt::make<ScreenPadSelectFighter>(stage, std::vector{inputs->screen_menu, inputs->screen_p1});
}

void ScreenPadManager::listen(const std::shared_ptr<rt::EventDispatcher>& screens) {
    auto& s = state();
    // A second call changes nothing, not even when it brings another `screens`; only destory lets
    // listen run again.
    if (s.listening) return;
    s.listening = true;
    std::shared_ptr<rt::EventDispatcher> ctrl = screens;
    if (auto game = MainGame::I(); !ctrl && game) ctrl = game->stageCtrl();
    if (ctrl) {
        s.onChangeState = [](rt::Event& e) {
            auto* change = e.as<lumo::LumoStageEvent>();
            if (!change) return;
            // The fight is recognised by type, the select screen by its class name. Any other
            // screen, or none, means the menu mode.
            if (std::dynamic_pointer_cast<GameState>(change->stage)) return setInputMode(MODE_FIGHT);
            auto* screen = dynamic_cast<rt::Object*>(change->stage.get());
            setInputMode(screen && screen->className() == SELECT_SCREEN_CLASS ? MODE_SELECT : MODE_MENU);
        };
        ctrl->addEventListener(lumo::LumoStageEvent::CHANGE_STATE, s.onChangeState);
        s.stageCtrl = ctrl;
    }
    s.onTouch = [](rt::Event& e) { touchHandler(e); };
    s.onPointerUp = [](rt::Event& e) {
        auto* pointer = e.as<rt::MouseEvent>();
        // pointerTaps is asked at each release. Where touches are in use, the touch end does the
        // tapping, and a release must not tap a second time.
        if (pointer && pointerTaps()) tapAt(pointer->stageX, pointer->stageY);
    };
    if (auto stage = s.stage.lock()) {
        for (const char* type : TOUCH_EVENTS) stage->addEventListener(type, s.onTouch);
        stage->addEventListener(rt::MouseEvent::MOUSE_UP, s.onPointerUp);
    }
    s.onModePause = [](rt::Event&) { setInputMode(MODE_MENU); };
    s.onModeResume = [](rt::Event&) { setInputMode(MODE_FIGHT); };
    GameEvent::addEventListener(GameEvent::PAUSE_GAME, s.onModePause);
    GameEvent::addEventListener(GameEvent::RESUME_GAME, s.onModeResume);
    // The wrapped function is kept because GameRender::remove needs the same one that was added.
    // It renders the fight pad only while that shows, so no keys are sampled in the other modes.
    if (!s.step) s.step = rt::Function::wrap([] {
        if (auto& pad = state().gamePad; pad && pad->isShowing()) pad->render();
    });
    GameRender::add(s.step);
}

void ScreenPadManager::reBuild() {
    auto& s = state();
    const int mode = s.mode;
    // Leaving the old mode first makes setInputMode see a change. From the fight, the mode goes 2,
    // 0, 2 and the new buttons are shown; without the 0 in between, setInputMode(2) would return
    // at once and they would stay off the stage.
    s.mode = MODE_REBUILD;
    if (s.gamePad) s.gamePad->reBuild();
    if (s.selectPad) s.selectPad->reBuild();
    // Before any mode was entered (-1) there is nothing to return to, and the mode stays 0.
    if (mode >= MODE_MENU) setInputMode(mode);
}

void ScreenPadManager::setInputMode(int mode) {
    auto& s = state();
    // Entering the current mode again does nothing, so keys held on the live pad are not released
    // by a repeated event.
    if (mode == s.mode) return;
    s.mode = mode;
    auto stage = s.stage.lock();
    // The pads show only to a player who touches the screen (a desktop window without a
    // touch screen or touch mode has none); the modes and the stage's switch still hold.
    const bool shown = !pointerTaps();
    // The outgoing pad is hidden before the other is shown. Both hold player 1's device and hide()
    // clears it, so no key pressed on one screen carries over to the next.
    switch (mode) {
        case MODE_MENU:
            if (stage) stage->inputBlocked = false;
            if (s.gamePad) s.gamePad->hide();
            if (s.selectPad) s.selectPad->hide();
            break;
        case MODE_FIGHT:
            if (stage) stage->inputBlocked = true;
            if (s.selectPad) s.selectPad->hide();
            if (s.gamePad && shown) s.gamePad->show();
            break;
        case MODE_SELECT:
            if (stage) stage->inputBlocked = false;
            if (s.gamePad) s.gamePad->hide();
            if (s.selectPad && shown) s.selectPad->show();
            break;
        default: break;
    }
}

void ScreenPadManager::touchHandler(rt::Event& e) {
    auto& ads = *MobileCtrler::I();
    // While an ad has the game paused, a touch only resumes it; neither the pads nor the registry
    // get that event.
    if (ads.isAdPause) return ads.adResume();
    auto& s = state();
    if (s.mode == MODE_FIGHT && s.gamePad) s.gamePad->touchHandler(e);
    if (s.mode == MODE_SELECT && s.selectPad) s.selectPad->touchHandler(e);
    // Registered targets get their taps in every mode, after the live pad has had the event.
    dispatchTaps(e);
}

void ScreenPadManager::dispatchTaps(rt::Event& e) {
    // A tap is judged by where the finger lifts; where it began plays no part.
    if (e.type() != rt::TouchEvent::TOUCH_END) return;
    if (auto* touch = e.as<rt::TouchEvent>()) tapAt(touch->stageX, touch->stageY);
}

void ScreenPadManager::tapAt(double stageX, double stageY) {
    auto& s = state();
    auto stage = s.stage.lock();
    if (!stage) return;
    // Handlers may change the registry: the visit runs over a copy, and an entry dropped
    // meanwhile no longer fires.
    auto entries = s.taps;
    for (auto& [target, handler] : entries) {
        // Looked up again in the live registry, so a handler replaced during the visit fires in
        // its new form. A target added meanwhile is not in the copy and waits for the next tap.
        auto it = std::find_if(s.taps.begin(), s.taps.end(), [&](const auto& t) { return t.first == target; });
        if (it == s.taps.end() || !target->visible) continue;
        // An entry with an empty handler is dropped here, at the first tap that finds its target
        // visible.
        if (!it->second) {
            s.taps.erase(it);
            continue;
        }
        // Bounds are taken in stage coordinates to match the point. It is a rectangle test without
        // regard to overlap, so one tap can fire several targets.
        if (target->getBounds(stage.get()).contains(stageX, stageY)) {
            // Copied out because the handler may remove its own entry, which would destroy the
            // function while it runs.
            auto fire = it->second;
            fire(target);
        }
    }
}

void ScreenPadManager::addTouchListener(const rt::DisplayObjectPtr& target, TouchHandler handler) {
    if (!target) return;
    auto& taps = state().taps;
    // One entry per target: adding it again replaces the handler and keeps its place in the firing
    // order.
    auto it = std::find_if(taps.begin(), taps.end(), [&](const auto& t) { return t.first == target; });
    if (it != taps.end())
        it->second = std::move(handler);
    else
        taps.emplace_back(target, std::move(handler));
}

void ScreenPadManager::removeTouchListener(const rt::DisplayObjectPtr& target) {
    auto& taps = state().taps;
    std::erase_if(taps, [&](const auto& t) { return t.first == target; });
}

void ScreenPadManager::clearTouchListener() { state().taps.clear(); }

void ScreenPadManager::destory() {
    auto& s = state();
    GameEvent::removeEventListener(GameEvent::PAUSE_GAME, s.onPadPause);
    GameEvent::removeEventListener(GameEvent::RESUME_GAME, s.onPadResume);
    GameEvent::removeEventListener(GameEvent::PAUSE_GAME, s.onModePause);
    GameEvent::removeEventListener(GameEvent::RESUME_GAME, s.onModeResume);
    if (auto ctrl = s.stageCtrl.lock()) ctrl->removeEventListener(lumo::LumoStageEvent::CHANGE_STATE, s.onChangeState);
    if (auto stage = s.stage.lock()) {
        for (const char* type : TOUCH_EVENTS) stage->removeEventListener(type, s.onTouch);
        stage->removeEventListener(rt::MouseEvent::MOUSE_UP, s.onPointerUp);
        // Ending during a fight would otherwise leave the stage keeping touches to itself.
        stage->inputBlocked = false;
    }
    if (s.step) GameRender::remove(s.step);
    if (s.gamePad) s.gamePad->hide();
    if (s.selectPad) s.selectPad->hide();
    // Comes last, since the steps above need the listeners, the step and the pads stored here. It
    // also clears `listening` and puts the mode back to -1.
    s = State{};
}

}  // namespace qarn
