/*
 * Runs the LAN menu as views of one clip: main, waiting host, guest ready, searching and joined. A
 * change of view goes through play, which sets the view to NONE, runs the clip's transition and,
 * on its COMPLETE event, enters the new view and registers its controls. onTap stores one action
 * for both touch and the menu keys. Host events and join results can arrive at any time, so their
 * handlers test `view_` or `guestIn_` first. build must come before the rest, and destory unhooks
 * what build connected.
 */
#include "mob/lan/LANGameState.h"

#include <algorithm>

#include "core/MainGame.h"
#include "ctrl/AssetManager.h"
#include "ctrl/SoundCtrl.h"
#include "lumo/stage/ZoomEffect.h"
#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/ctrls/LanEvent.h"
#include "mob/screenpad/ScreenPadManager.h"
#include "mob/utils/UIAssetUtil.h"
#include "input/GameInputer.h"
#include "rt/Capabilities.h"
#include "rt/ClassSpace.h"
#include "rt/Event.h"
#include "rt/Function.h"
#include "rt/Runtime.h"
#include "rt/Tween.h"
#include "ui/GameUI.h"

namespace qarn {

RT_REGISTER_CLASS(LANGameState);

namespace {

// The controls of the main view that the room dialog hides while it is open.
constexpr const char* MAIN_CONTROLS[] = {"btn1", "btn2", "btn_back", "label_host", "label_client", "label_back"};
constexpr const char* BACK = "btn_back";
constexpr const char* INPUT = "MENU";

}  // namespace

void LANGameState::build() {
    display_ = UIAssetUtil::I()->createMovieClip("spr_lan");
    // The callbacks hold the state weakly, so a listener or render entry that outlasts it finds
    // nothing to call and does not keep it alive.
    std::weak_ptr<LANGameState> weak = self<LANGameState>();
    onComplete_ = [weak](rt::Event&) {
        auto s = weak.lock();
        if (!s) return;
        s->display_->removeEventListener(rt::Event::COMPLETE, s->onComplete_);
        // Taken out before the call, because the action may start another play that stores a new
        // one; clearing afterwards would wipe that. The explicit null is needed because a
        // moved-from std::function has no defined content.
        auto ready = std::move(s->pendingReady_);
        s->pendingReady_ = nullptr;
        if (ready) ready();
    };
    onGuestJoined_ = [weak](rt::Event&) {
        if (auto s = weak.lock()) s->onGuestJoined();
    };
    onGuestLeft_ = [weak](rt::Event&) {
        if (auto s = weak.lock()) s->onGuestLeft();
    };
    keys_ = rt::Function::wrap([weak] {
        if (auto s = weak.lock()) s->readKeys();
    });
    // `keys_` stays a member because destory has to remove this same function object.
    GameRender::add(keys_);
    // The title switched the input off as it went.
    GameInputer::enabled = true;
    GameInputer::focus();
    focusFrame_ = rt::make<KeyFocusFrame>();
    SoundCtrl::I()->BGM(rt::Value(AssetManager::I()->getSound("continue")));
    showMain();
}

void LANGameState::destory(std::function<void()> back) {
    ScreenPadManager::clearTouchListener();
    if (keys_) GameRender::remove(keys_);
    keyed_.clear();
    if (display_) {
        display_->removeEventListener(rt::Event::COMPLETE, onComplete_);
        display_->stop();
    }
    pendingReady_ = nullptr;
    // Only the listeners go. The host and client controllers are not stopped here; in this class
    // goBack does that.
    listenHost(false);
    if (back) back();
}

void LANGameState::listenHost(bool on) {
    // The flag makes repeated calls harmless: goBack and destory may both switch off, and
    // switching on twice does not register the handlers twice.
    if (on == listeningHost_) return;
    listeningHost_ = on;
    auto* server = LANServerCtrl::I();
    if (on) {
        server->addEventListener(LanEvent::CLIENT_JOIN_SUCCESS, onGuestJoined_);
        server->addEventListener(LanEvent::CLIENT_LEAVE, onGuestLeft_);
    } else {
        server->removeEventListener(LanEvent::CLIENT_JOIN_SUCCESS, onGuestJoined_);
        server->removeEventListener(LanEvent::CLIENT_LEAVE, onGuestLeft_);
    }
}

// Plays from the label `from`, or from frame 1 when it is empty, and enters `view` at the end. It
// empties the key list but not the touch registrations, so callers unTap the old view's controls
// first.
void LANGameState::play(const std::string& from, View view, std::function<void()> ready) {
    // While this is NONE, readKeys ignores the keys and a join result that arrives late matches no
    // view.
    view_ = View::NONE;
    // The view to come registers its own controls.
    keyed_.clear();
    focus_ = 0;
    // The view is set before `ready` runs, so whatever `ready` starts already sees it. The bare
    // `this` holds because `onComplete_` locks the state before running this.
    pendingReady_ = [this, view, ready = std::move(ready)] {
        view_ = view;
        if (ready) ready();
    };
    // Removing first leaves a single listener when a play interrupts another; the interrupted
    // view's action has just been replaced and never runs.
    display_->removeEventListener(rt::Event::COMPLETE, onComplete_);
    display_->addEventListener(rt::Event::COMPLETE, onComplete_);
    if (from.empty())
        display_->gotoAndPlay(1);
    else
        display_->gotoAndPlay(from);
}

void LANGameState::onTap(const std::string& name, std::function<void()> action) {
    auto control = display_->child<rt::DisplayObject>(name);
    // A control that the current frame does not contain gets neither touch nor key.
    if (!control) return;
    ScreenPadManager::addTouchListener(control, [action](const rt::DisplayObjectPtr&) { action(); });
    // A name registered again replaces its old action and moves to the end of the cursor order,
    // which is the order of registration.
    std::erase_if(keyed_, [&](const Keyed& k) { return k.name == name; });
    keyed_.push_back({name, std::move(action)});
}

void LANGameState::unTap(const std::string& name) {
    if (auto control = display_->child<rt::DisplayObject>(name)) ScreenPadManager::removeTouchListener(control);
    std::erase_if(keyed_, [&](const Keyed& k) { return k.name == name; });
    // Keeps the cursor inside the shorter list: at index 2 of three controls, removing one leaves
    // indices 0 and 1, so it returns to 0.
    if (focus_ >= static_cast<int>(keyed_.size())) focus_ = 0;
}

// The menu keys, as on the menus: up and down (or left and right) move the cursor over
// the view's controls, select presses the one under it, back presses BACK. The room
// dialog reads the keys itself while it is open.
void LANGameState::readKeys() {
    const bool live = display_ && !dialog_ && view_ != View::NONE && !keyed_.empty() && !GameUI::showingDialog();
    if (live) {
        const int n = static_cast<int>(keyed_.size());
        const bool prev = GameInputer::up(INPUT, 1) || GameInputer::left(INPUT, 1);
        const bool next = GameInputer::down(INPUT, 1) || GameInputer::right(INPUT, 1);
        // Opposite directions in the same frame cancel out, and the cursor stays.
        if (prev != next) {
            // Wraps at both ends: with 3 controls, next from 2 gives 3 % 3 = 0, and previous from
            // 0 gives -1, then 2.
            focus_ = ((prev ? focus_ - 1 : focus_ + 1) % n + n) % n;
            keysUsed_ = true;
            SoundCtrl::I()->sndSelect();
        }
        if (GameInputer::select(INPUT, 1)) {
            keysUsed_ = true;
            // Copied before the call: the action may unTap controls, which would destroy the
            // stored function while it runs.
            auto act = keyed_[static_cast<size_t>(focus_)].act;
            act();
        } else if (GameInputer::back(1)) {
            keysUsed_ = true;
            // A view without a back control ignores the key.
            auto it = std::find_if(keyed_.begin(), keyed_.end(), [](const Keyed& k) { return k.name == BACK; });
            if (it != keyed_.end()) {
                auto act = it->act;
                act();
            }
        }
    }
    // Called in the inactive case too, so the frame disappears during transitions and under
    // dialogs.
    drawFocus(live);
}

// The key cursor's frame shows where there is a keyboard, or once a key was used.
void LANGameState::drawFocus(bool live) {
    // The index is tested again because an action run since `live` was computed may have shortened
    // or emptied the list.
    const bool shown = live && (rt::Capabilities::keyboard() || keysUsed_) && focus_ < static_cast<int>(keyed_.size());
    focusFrame_->around(display_, shown ? display_->child<rt::DisplayObject>(keyed_[size_t(focus_)].name) : nullptr);
}

// Shrinks and dims the control, springs it back to the values it had and runs `action` when the
// tween ends. With a missing or hidden control nothing happens, and `action` is dropped.
void LANGameState::feedback(const rt::DisplayObjectPtr& control, bool silent, std::function<void()> action) {
    if (!control || !control->visible) return;
    if (!silent) SoundCtrl::I()->sndSelect();
    const double sx = control->scaleX, sy = control->scaleY, alpha = control->alpha;
    control->scaleX = sx * TAP_SCALE;
    control->scaleY = sy * TAP_SCALE;
    control->alpha = alpha * TAP_SCALE;
    rt::Tween::to(control, TAP_SPRING_S,
                  {.scaleX = sx, .scaleY = sy, .alpha = alpha, .ease = rt::Ease::backOut,
                   .onComplete = std::move(action)});
}

void LANGameState::showMain() {
    std::weak_ptr<LANGameState> weak = self<LANGameState>();
    // The state can go away between the tap and the end of the spring, so each of the two
    // callbacks locks it for itself.
    auto button = [this, weak](const std::string& name, void (LANGameState::*act)()) {
        onTap(name, [weak, name, act] {
            auto s = weak.lock();
            if (!s) return;
            s->feedback(s->display_->child<rt::DisplayObject>(name), false, [weak, act] {
                if (auto me = weak.lock()) ((*me).*act)();
            });
        });
    };
    // `button` is captured by value, since this runs after showMain has returned.
    play("", View::MAIN, [this, button] {
        button("btn1", &LANGameState::openDialog);
        button("btn2", &LANGameState::joinFlow);
        onTap("btn_back", [weak = std::weak_ptr<LANGameState>(self<LANGameState>())] {
            auto s = weak.lock();
            if (!s) return;
            s->feedback(s->display_->child<rt::DisplayObject>("btn_back"), false, [] {
                if (auto game = MainGame::I()) game->goMenu();
            });
        });
    });
}

void LANGameState::showMainControls(bool on) {
    for (const char* name : MAIN_CONTROLS)
        if (auto control = display_->child<rt::DisplayObject>(name)) control->visible = on;
}

void LANGameState::openDialog() {
    // `dialog_` is set from here until `onClose`, so a second press cannot stack another dialog.
    if (dialog_) return;
    auto dialog = rt::make<LANHostCreateDialog>();
    std::weak_ptr<LANGameState> weak = self<LANGameState>();
    std::weak_ptr<LANHostCreateDialog> weakDialog = dialog;
    // The dialog owns this callback; capturing it strongly would make a cycle that keeps it alive
    // for good.
    dialog->onOK = [weak, weakDialog] {
        auto s = weak.lock();
        auto d = weakDialog.lock();
        if (s && d) s->hostFlow(d->setting);
    };
    dialog->onClose = [weak] {
        auto s = weak.lock();
        if (!s) return;
        // Letting go of the dialog also returns the menu keys to readKeys.
        s->dialog_.reset();
        s->showMainControls(true);
    };
    dialog_ = dialog;
    MainGame::I()->stageCtrl()->addLayer(dialog, DIALOG_X, DIALOG_Y, false, std::make_shared<lumo::ZoomEffect>(0.3));
    // The controls stay registered while hidden; feedback turns their actions away because they
    // are not visible.
    showMainControls(false);
}

// Used both for a new room and after a guest has left. `then` opens the room the first time; it is
// null when the room already stands and only the view has to return.
void LANGameState::waitForGuest(std::function<void()> then) {
    std::weak_ptr<LANGameState> weak = self<LANGameState>();
    play("conn_host", View::HOST, [this, weak, then = std::move(then)] {
        onTap("btn_back", [weak] {
            if (auto s = weak.lock()) s->goBack();
        });
        if (then) then();
    });
}

void LANGameState::hostFlow(const std::map<std::string, int>& setting) {
    // play would leave these in the touch router, so they are taken out by name.
    for (const char* name : {"btn1", "btn2", "btn_back"}) unTap(name);
    // `setting` is copied because the reference points into the dialog, which may be gone when the
    // transition ends.
    waitForGuest([this, setting] {
        auto room = rt::make<HostVO>();
        // A key the dialog did not supply keeps the HostVO default: with only "hp" set, mode and
        // time stay as constructed.
        auto value = [&setting](const char* key, int fallback) {
            auto it = setting.find(key);
            return it == setting.end() ? fallback : it->second;
        };
        room->gameMode = value("game_mode", room->gameMode);
        room->gameTime = value("game_time", room->gameTime);
        room->hp = value("hp", room->hp);
        // The room opens once `view_` is HOST, so the first guest passes the test in
        // onGuestJoined.
        LANServerCtrl::I()->startServer(room);
        listenHost(true);
    });
}

void LANGameState::onGuestJoined() {
    // Once a guest is ready the view is no longer HOST, and a further join does not restart the
    // transition.
    if (view_ != View::HOST) return;
    unTap("btn_back");
    // Set before the transition, so a guest who leaves while it plays is still noticed;
    // onGuestLeft then starts a new play that replaces this one.
    guestIn_ = true;
    std::weak_ptr<LANGameState> weak = self<LANGameState>();
    play("conn_host_ready", View::HOST_READY, [this, weak] {
        onTap("btn", [weak] {
            auto s = weak.lock();
            if (!s) return;
            // Silent, because startMatch plays its own sound.
            s->feedback(s->display_->child<rt::DisplayObject>("btn"), true, [weak] {
                if (auto me = weak.lock()) me->startMatch();
            });
        });
        onTap("btn_back", [weak] {
            if (auto s = weak.lock()) s->goBack();
        });
    });
}

// The guest left before the start: the room, still open, waits for the next one.
void LANGameState::onGuestLeft() {
    // The leave event and startMatch can both report the same departure; the second report stops
    // here.
    if (!guestIn_) return;
    guestIn_ = false;
    unTap("btn");
    unTap("btn_back");
    waitForGuest(nullptr);
}

void LANGameState::startMatch() {
    auto* server = LANServerCtrl::I();
    // The guest may have gone while the button sprang back: nobody to start with.
    if (server->clients().empty()) return onGuestLeft();
    SoundCtrl::I()->sndConfrim();
    server->sendGameStart();
    server->gameStart();
}

void LANGameState::joinFlow() {
    for (const char* name : {"btn1", "btn2", "btn_back"}) unTap(name);
    std::weak_ptr<LANGameState> weak = self<LANGameState>();
    play("conn_client", View::CLIENT, [this, weak] {
        onTap("btn_back", [weak] {
            if (auto s = weak.lock()) s->goBack();
        });
        // The search starts only in the CLIENT view, the one onJoined requires.
        auto* client = LANClientCtrl::I();
        client->initlize();
        client->findHost([weak](const HostPtr& room) {
            if (auto s = weak.lock()) s->onRoomFound(room);
        });
    });
}

void LANGameState::onRoomFound(const HostPtr& room) {
    auto* client = LANClientCtrl::I();
    // The first room found is taken, and the search ends before the join so that another find does
    // not start a second one.
    client->cancelFindHost();
    std::weak_ptr<LANGameState> weak = self<LANGameState>();
    client->join(room, [weak](bool success) {
        if (auto s = weak.lock()) s->onJoined(success);
    });
}

void LANGameState::onJoined(bool success) {
    // The player may have gone back while the join was pending; the late answer, good or bad, is
    // then dropped without an alert.
    if (view_ != View::CLIENT) return;
    // Refused (the room is full) or not reached: a new search would only find the same
    // room, so the guest is told and taken back to the LAN menu.
    if (!success) {
        GameUI::alert("JOIN FAILED", "加入房间失败");
        goBack();
        return;
    }
    unTap("btn_back");
    std::weak_ptr<LANGameState> weak = self<LANGameState>();
    play("conn_client_ready", View::CLIENT_READY, [this, weak] {
        onTap("btn_back", [weak] {
            if (auto s = weak.lock()) s->goBack();
        });
    });
}

void LANGameState::goBack() {
    // Both roles are shut down without asking which was in use, so each call has to cope with an
    // idle controller.
    LANClientCtrl::I()->dispose();
    LANServerCtrl::I()->stopServer();
    listenHost(false);
    guestIn_ = false;
    auto control = display_->child<rt::DisplayObject>("btn_back");
    // Unregistered before the spring starts, so a second press cannot run goBack again while it
    // plays.
    unTap("btn_back");
    // The start button leaves the clip with its view; its tap goes with it.
    unTap("btn");
    std::weak_ptr<LANGameState> weak = self<LANGameState>();
    // The main view waits for the spring to finish, since showMain sends the clip back to frame 1.
    feedback(control, false, [weak] {
        if (auto s = weak.lock()) s->showMain();
    });
}

}  // namespace qarn
