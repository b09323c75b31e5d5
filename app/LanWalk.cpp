/*
 * Runs a headless game from outside its engine loop. Before each step, beforeFrame notes the
 * lock-step's frame, plays the key file's keys that are due and moves the LAN walk on by at most
 * one step; after it, afterFrame compares match, screen, fighters and alert with what it saw last
 * and reports the differences. Round and fight ends come through event listeners instead, in the
 * middle of a step. Report lines all go through emit, which drops them unless state dumping is on,
 * so the walk itself runs the same either way.
 */
#include "app/LanWalk.h"

#include <sys/resource.h>

#include <iostream>

#include "core/GameConfig.h"
#include "core/MainGame.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "events/GameEvent.h"
#include "fighter/Assister.h"
#include "lumo/display/BitmapFontText.h"
#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANGameCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/ctrls/LockFrameClientLogic.h"
#include "mob/ctrls/LockFrameLogic.h"
#include "mob/ctrls/LockFrameServerLogic.h"
#include "mob/lan/LANGameState.h"
#include "rt/Object.h"
#include "state/GameLoadingState.h"
#include "state/MenuState.h"
#include "ui/GameUI.h"
#include "ui/dialog/AlertUI.h"

namespace qarn {

namespace {

// Frames the walk lets a view's animation and a dialog's zoom settle before tapping.
constexpr int SETTLE_FRAMES = 15;

// An alert without a parent is off the display list and counts as closed, even if its object and
// text are still there.
std::string alertText() {
    auto alert = GameUI::alertUI();
    if (!alert || !alert->parent() || !alert->enText()) return "";
    return alert->enText()->text();
}

lumo::IstagePtr currentStage() {
    auto game = MainGame::I();
    return game && game->stageCtrl() ? game->stageCtrl()->currentStage() : nullptr;
}

}  // namespace

// Both arguments are kept by reference and must outlive the walk.
LanWalk::LanWalk(rt::HeadlessBackend& app, const AppOptions& options) : app_(app), options_(options) {
    // Heard before the LAN controllers, which reset the lock-step's frame on these events.
    GameEvent::addEventListener(GameEvent::ROUND_END, onRoundEnd_);
    GameEvent::addEventListener(GameEvent::GAME_END, onGameEnd_);
}

// The listeners capture this, so they have to be gone before the object is.
LanWalk::~LanWalk() {
    GameEvent::removeEventListener(GameEvent::ROUND_END, onRoundEnd_);
    GameEvent::removeEventListener(GameEvent::GAME_END, onGameEnd_);
}

// Host and guest keep the frame under different names, renderFrame and clientFrame. The active
// test keeps a side that is not in a match from giving a number.
std::optional<int> LanWalk::lockFrame() {
    if (LANServerCtrl::I()->active && LANServerCtrl::I()->lockFrameLogic)
        return LANServerCtrl::I()->lockFrameLogic->renderFrame();
    if (LANClientCtrl::I()->active && LANClientCtrl::I()->lockFrameLogic)
        return LANClientCtrl::I()->lockFrameLogic->clientFrame();
    return std::nullopt;
}

// Unlike lockFrame, this goes by the logic object alone and not by active, so the final line can
// still describe a lock-step whose side is no longer active. The host's is looked at first.
nlohmann::json LanWalk::lockStepState() {
    if (auto& host = LANServerCtrl::I()->lockFrameLogic)
        return {{"enabled", host->enabled}, {"frame", host->renderFrame()}, {"guestFrame", host->clientFrame()},
                {"guestKeys", host->clientK()}};
    if (auto& guest = LANClientCtrl::I()->lockFrameLogic)
        return {{"enabled", guest->enabled}, {"frame", guest->clientFrame()}, {"until", guest->serverNextFrame()}};
    return nullptr;
}

// The round and fight end listeners pass no frame, so their lines carry a null lockFrame; only the
// knock-out line can name one. A side without a current fighter is written as null.
void LanWalk::emitFightState(const char* event, const nlohmann::json& frame) {
    const auto& run = *GameCtrl::I()->gameRunData;
    auto fighter = [](const GameRunFighterGroupPtr& g) -> nlohmann::json {
        if (!g || !g->currentFighter) return nullptr;
        const auto& f = *g->currentFighter;
        return {{"id", f.data ? f.data->id : ""},
                {"assist", g->fuzhu && g->fuzhu->data ? nlohmann::json(g->fuzhu->data->id) : nlohmann::json(nullptr)},
                {"hp", f.hp},
                {"x", f.x()},
                {"y", f.y()}};
    };
    emit({{"event", event},
          {"round", run.round},
          {"winner", run.lastWinnerTeam ? nlohmann::json(run.lastWinnerTeam->name) : nlohmann::json(nullptr)},
          {"draw", run.isDrawGame},
          {"timeOver", run.isTimerOver},
          {"clock", run.gameTime},
          {"p1", fighter(run.p1FighterGroup)},
          {"p2", fighter(run.p2FighterGroup)},
          {"p1wins", run.p1Wins},
          {"p2wins", run.p2Wins},
          {"lockFrame", frame}});
}

void LanWalk::emit(nlohmann::json line) {
    if (!options_.dumpState) return;
    // endl flushes line by line, so a program reading the output through a pipe sees each event as
    // it happens.
    std::cout << line.dump() << std::endl;
}

// Cuts the class name after its last "::", so "demo::SignalClip" would give "SignalClip". With no
// current stage, or one that is not an rt::Object, the name is empty.
std::string LanWalk::screenName() const {
    auto* o = dynamic_cast<rt::Object*>(currentStage().get());
    if (!o) return "";
    std::string name = o->className();
    auto cut = name.rfind("::");
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

nlohmann::json LanWalk::startUpStatus() {
    auto loading = std::dynamic_pointer_cast<GameLoadingState>(currentStage());
    if (!loading || !loading->statusText() || !loading->statusTextEn()) return nullptr;
    return {{"text", loading->statusText()->text()}, {"english", loading->statusTextEn()->text()}};
}

std::shared_ptr<LANGameState> LanWalk::lanScreen() const {
    return std::dynamic_pointer_cast<LANGameState>(currentStage());
}

// The bounds are taken in the stage's coordinates, which the tap uses: a box at 100, 50 of 40 by
// 20 is tapped at 120, 60. Each tap uses up a touch id of its own.
void LanWalk::tapCentre(const rt::DisplayObjectPtr& target) {
    auto stage = app_.stage();
    auto box = target->getBounds(stage.get());
    app_.tap(touchId_++, box.x + box.width / 2, box.y + box.height / 2);
}

bool LanWalk::tapChild(const std::string& name) {
    auto screen = lanScreen();
    auto control = screen ? screen->clip()->child<rt::DisplayObject>(name) : nullptr;
    if (!control) return false;
    tapCentre(control);
    return true;
}

void LanWalk::beforeFrame(int frame) {
    // A step the lock-step let through in the frame before runs one fight frame, so the
    // count read now is the count once this step is done.
    stepFrame_ = lockFrame();
    // The walk works the LAN screens itself, which take the keys too: the key file's keys
    // reach the game once the match has started, their frames counted from that frame, so a
    // script does not depend on how long the search and the join took.
    const bool walking = options_.lanHost || options_.lanJoin;
    // Set once and then kept. If a walk's match is first seen active at frame 412, a key written
    // for frame 5 goes out at frame 417.
    if (!keysFrom_ && (!walking || LANServerCtrl::I()->active || LANClientCtrl::I()->active))
        keysFrom_ = walking ? frame : 0;
    for (const auto& k : options_.keys) {
        // A section whose opening has not come yet is passed over, which also keeps the index
        // below in range: with one opening seen, "select 2" waits and "select 1" reads entry 0.
        if (k.select > static_cast<int>(selectOpened_.size())) continue;
        const std::optional<int> from = k.select == 0 ? keysFrom_ : selectOpened_[k.select - 1];
        if (!from || k.frame != frame - *from) continue;
        if (k.down)
            app_.keyDown(k.keyCode);
        else
            app_.keyUp(k.keyCode);
    }
    if (options_.lanHost || options_.lanJoin) walk();
}

// Called once a frame. A step whose screen or view is not there yet returns without moving step_,
// so it is tried again next frame, with no time limit.
void LanWalk::walk() {
    if (wait_ > 0) {
        --wait_;
        return;
    }
    auto screen = lanScreen();
    switch (step_) {
        case Step::START:
            // The title screen is up: the game has started.
            if (!std::dynamic_pointer_cast<MenuState>(currentStage())) return;
            LANGameCtrl::I()->goLANGameState();
            step_ = Step::LAN_SCREEN;
            return;
        case Step::LAN_SCREEN:
            if (!screen || screen->view() != LANGameState::View::MAIN) return;
            emit({{"event", "lan_screen"}});
            tapChild(options_.lanHost ? "btn1" : "btn2");
            step_ = options_.lanHost ? Step::DIALOG : Step::SEARCH;
            // Set on frame f, the count runs down on frames f+1 to f+15, and the next step first
            // looks at the screen on f+16.
            wait_ = SETTLE_FRAMES;
            return;
        case Step::DIALOG: {
            if (!screen || !screen->dialog()) return;
            // Each row's option: the rule's value picks it.
            const int wanted[] = {options_.lanHost->gameMode, options_.lanHost->gameTime, options_.lanHost->hp};
            // Rows are matched to wanted by position: mode, time, HP. A value that is its row's
            // first option, or that no option has, gets no tap, and the row stays as it stands.
            const auto& rows = screen->dialog()->items();
            for (size_t r = 0; r < rows.size() && r < 3; ++r)
                for (const auto& option : rows[r]->group->items())
                    if (option->data.value == wanted[r] && option != rows[r]->group->items().front())
                        tapCentre(option->ui);
            // OK is left to the next call, so a whole engine step lies between the option taps and
            // it.
            step_ = Step::RULES;
            return;
        }
        case Step::RULES:
            if (!screen || !screen->dialog()) return;
            if (auto ok = screen->dialog()->display()) {
                if (auto button = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(ok))
                    if (auto b = button->child<rt::DisplayObject>("btn_ok")) tapCentre(b);
            }
            step_ = Step::ROOM;
            return;
        case Step::ROOM:
            if (!screen) return;
            // This case runs every frame while the room waits for a guest; roomAnnounced_ keeps
            // the line to one.
            if (screen->view() == LANGameState::View::HOST && LANServerCtrl::I()->host && !roomAnnounced_) {
                roomAnnounced_ = true;
                emit({{"event", "room_open"}});
            }
            if (screen->view() != LANGameState::View::HOST_READY) return;
            emit({{"event", "guest_joined"}});
            tapChild("btn");
            step_ = Step::MATCH;
            return;
        // The guest taps nothing more here and only waits for the screen to reach CLIENT_READY.
        case Step::SEARCH:
            if (!screen || screen->view() != LANGameState::View::CLIENT_READY) return;
            emit({{"event", "joined"}});
            step_ = Step::MATCH;
            return;
        case Step::MATCH:
            return;
    }
}

void LanWalk::afterFrame(int frame) {
    const bool host = LANServerCtrl::I()->active;
    const bool guest = LANClientCtrl::I()->active;
    const std::string screen = screenName();
    // matchAnnounced_ is not reset, so a run reports only the first match it sees.
    if (!matchAnnounced_ && (host || guest)) {
        matchAnnounced_ = true;
        auto room = host ? LANServerCtrl::I()->host : LANClientCtrl::I()->host;
        if (room)
            emit({{"event", "match_start"},
                  {"frame", frame},
                  {"role", host ? "host" : "guest"},
                  {"mode", room->gameMode},
                  {"time", room->gameTime},
                  {"hp", room->hp}});
    }
    if (screen != lastScreen_) {
        // The next frame is frame 0 of the key file's section for this opening (in a LAN
        // walk, the openings of the match).
        const bool counted = host || guest || !(options_.lanHost || options_.lanJoin);
        // An opening seen after frame 200 is stored as 201, and a key for frame 0 of its section
        // is played before step 201.
        if (counted && screen == "SelectFighterStage") selectOpened_.push_back(frame + 1);
        emit({{"event", "screen"}, {"frame", frame}, {"name", screen}});
        lastScreen_ = screen;
    }
    // Every ten seconds of a match, where the lock-step stands: a held match shows who waits.
    if (frame % 300 == 0 && (host || guest))
        if (auto state = lockStepState(); !state.is_null())
            emit({{"event", "lock_step"}, {"frame", frame}, {"screen", screen}, {"state", state}});
    // A fighter falling in step falls on the same lock-step frame on both sides; outside a
    // match the line names no lock-step frame.
    const auto& run = *GameCtrl::I()->gameRunData;
    auto down = [](const GameRunFighterGroupPtr& g) { return g && g->currentFighter && g->currentFighter->hp <= 0; };
    // Fighters count as down only while the fight screen is current; a missing group or fighter
    // counts as standing.
    const bool out = LockFrameLogic::fightScreenCurrent() && (down(run.p1FighterGroup) || down(run.p2FighterGroup));
    // Uses the frame read before the step, because a round or fight end within the step resets the
    // lock-step's count.
    if (out && !knockedOut_ && (stepFrame_ || !(host || guest)))
        emitFightState("knock_out", stepFrame_ ? nlohmann::json(*stepFrame_) : nlohmann::json(nullptr));
    // Follows the state on each frame, so one fall gives at most one line, and a new one is
    // possible once both sides stand again or the fight screen is left.
    knockedOut_ = out;
    const std::string alert = alertText();
    // Closing an alert sets lastAlert_ back to empty without a line, so the same text shown again
    // later is reported again.
    if (alert != lastAlert_) {
        if (!alert.empty()) emit({{"event", "alert"}, {"frame", frame}, {"text", alert}});
        lastAlert_ = alert;
    }
}

void LanWalk::finish(int frames) {
    const auto& run = *GameCtrl::I()->gameRunData;
    auto hpOf = [](const GameRunFighterGroupPtr& g) -> nlohmann::json {
        if (!g || !g->currentFighter) return nullptr;
        return g->currentFighter->hp;
    };
    // Linux gives ru_maxrss, the peak resident memory, in kilobytes, as the key maxRssKb says.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    emit({{"event", "final"},
          {"frames", frames},
          {"screen", screenName()},
          {"round", run.round},
          {"p1hp", hpOf(run.p1FighterGroup)},
          {"p2hp", hpOf(run.p2FighterGroup)},
          {"p1wins", run.p1Wins},
          {"p2wins", run.p2Wins},
          {"alert", alertText()},
          {"lanActive", LANServerCtrl::I()->active || LANClientCtrl::I()->active},
          {"fighterHP", GameData::I()->config->fighterHP},
          {"fightTime", GameData::I()->config->fightTime},
          {"fps", GameConfig::FPS_GAME},
          {"maxRssKb", usage.ru_maxrss},
          {"lockStep", lockStepState()},
          {"startUp", startUpStatus()}});
}

}  // namespace qarn
