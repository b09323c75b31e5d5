/*
 * Answers key queries for an input type by asking that type's enabled devices through a table of
 * member functions. Each public query goes through `query`, which reads the devices directly or by
 * way of `justPressed`, whose edge marks modes 1 and 2 share. The per-frame `render` step ages the
 * buffer windows, drops the marks of released keys and then polls the listened keys. All of it
 * works on one static `State`, so every caller sees the same marks and windows. `initlize` has to
 * run for the devices to exist and for the windows to count down.
 */
#include "input/GameInputer.h"

#include <algorithm>
#include <array>

#include "data/GameData.h"
#include "input/GameInputType.h"
#include "input/GameKeyInput.h"
#include "interfaces/GameInterface.h"
#include "rt/ClassSpace.h"
#include "rt/Runtime.h"

namespace qarn {

RT_REGISTER_CLASS(GameInputer);

namespace {

using Query = bool (IGameInput::*)();
// The size has to match the entries: a spare slot would hold a null name, which the string
// comparison in `queryOf` cannot take. A name missing here makes `deviceCall` answer false.
constexpr std::array<std::pair<const char*, Query>, 14> kQueries = {{
    {"anyKey", &IGameInput::anyKey},
    {"back", &IGameInput::back},
    {"select", &IGameInput::select},
    {"up", &IGameInput::up},
    {"down", &IGameInput::down},
    {"left", &IGameInput::left},
    {"right", &IGameInput::right},
    {"attack", &IGameInput::attack},
    {"jump", &IGameInput::jump},
    {"dash", &IGameInput::dash},
    {"skill", &IGameInput::skill},
    {"superSkill", &IGameInput::superSkill},
    {"special", &IGameInput::special},
    {"wankai", &IGameInput::wankai},
}};

Query queryOf(const std::string& key) {
    for (auto& [name, q] : kQueries)
        if (key == name) return q;
    return nullptr;
}

// The buffer window in frames: a tenth of the stage frame rate.
double windowFrames() {
    // At 60 frames per second the window is 6 frames; without a runtime 30 is assumed, which gives
    // 3.
    auto* runtime = rt::Runtime::current();
    return (runtime ? runtime->stage()->frameRate() : 30.0) / 10.0;
}

}  // namespace

GameInputer::State& GameInputer::state() {
    static State s;
    return s;
}

// Only devices enabled at this moment are hooked to the stage. The lists are built first because
// `initInput` discards the earlier ones.
void GameInputer::initlize(const rt::StagePtr& stage) {
    initInput();
    for (auto& [type, list] : state().devices)
        for (auto& d : list)
            if (d->enabled()) d->initlize(stage);
    auto& s = state();
    // The function is built once and kept, so a repeated `initlize` hands the dispatcher the same
    // object.
    if (!s.step) s.step = rt::Function::wrap([] { render(); });
    GameRender::add(s.step);
}

void GameInputer::initInput() {
    auto& s = state();
    s.devices.clear();
    for (const char* type : GameInputType::ALL) {
        std::optional<std::vector<GameInputPtr>> list;
        if (GameInterface::instance) list = GameInterface::instance->getGameInput(type);
        s.devices[type] = list ? *list : std::vector<GameInputPtr>{rt::make<GameKeyInput>()};
    }
}

// Replaces the type's list only: the new devices are neither hooked to the stage nor configured
// here, and the type's edges and windows stay.
void GameInputer::setInput(const std::string& type, std::vector<GameInputPtr> list) {
    state().devices[type] = std::move(list);
}

void GameInputer::updateConfig() {
    if (GameInterface::instance && GameInterface::instance->updateInputConfig()) return;
    if (!enabled) return;
    auto& config = *GameData::I()->config;
    const std::pair<const char*, KeyConfigPtr> sets[] = {
        {GameInputType::MENU, config.key_menu}, {GameInputType::P1, config.key_p1}, {GameInputType::P2, config.key_p2}};
    for (auto& [type, keys] : sets) {
        auto it = state().devices.find(type);
        // `find` is used so that a type without a list is skipped and not created empty.
        if (it == state().devices.end()) continue;
        for (auto& d : it->second)
            if (d->enabled()) d->setConfig(keys);
    }
}

void GameInputer::broadcast(void (IGameInput::*op)()) {
    for (auto& [type, list] : state().devices)
        for (auto& d : list)
            if (d->enabled()) ((*d).*op)();
}

void GameInputer::focus() { broadcast(&IGameInput::focus); }

// Listened registrations survive. With the marks gone, a key that a device still reports as held
// counts as a new press.
void GameInputer::clearInput() {
    state().edges.clear();
    state().windows.clear();
    broadcast(&IGameInput::clear);
}

bool GameInputer::deviceCall(const std::string& type, const std::string& key) {
    // A false answer here also resets edge marks in `justPressed` and `render`, so a key held
    // while input is switched off and on again counts as newly pressed.
    if (!enabled) return false;
    auto it = state().devices.find(type);
    if (it == state().devices.end()) return false;
    Query q = queryOf(key);
    if (!q) return false;
    for (auto& d : it->second)
        if (d->enabled() && ((*d).*q)()) return true;
    return false;
}

bool GameInputer::hasKeyboard(const std::string& type) {
    auto it = state().devices.find(type);
    return it != state().devices.end() && std::any_of(it->second.begin(), it->second.end(), [](const GameInputPtr& d) {
               return d->enabled() && std::dynamic_pointer_cast<GameKeyInput>(d);
           });
}

// For a key held over two calls, released for one and held again, the answers are true, false,
// false, true. The mark belongs to the type and key, not to the caller, so the first one to ask
// takes the press.
bool GameInputer::justPressed(const std::string& type, const std::string& key) {
    bool& seen = state().edges[{type, key}];
    if (!deviceCall(type, key)) {
        seen = false;
        return false;
    }
    if (seen) return false;
    seen = true;
    return true;
}

bool GameInputer::query(const std::string& type, const std::string& key, int mode) {
    if (mode == 1) return justPressed(type, key);
    if (mode == 2) {
        auto& windows = state().windows;
        // A new press sets the window back to its full length. A window of 3 goes 2, 1, 0 over the
        // next three `render` steps, and the answer is true until it reaches 0.
        if (justPressed(type, key)) windows[{type, key}] = windowFrames();
        auto it = windows.find({type, key});
        return it != windows.end() && it->second > 0;
    }
    // Any mode other than 1 and 2 ends here and reads the held state.
    return deviceCall(type, key);
}

void GameInputer::render() {
    auto& windows = state().windows;
    for (auto it = windows.begin(); it != windows.end();) {
        if (it->second > 0) {
            it->second -= 1;
            ++it;
        } else {
            // An entry that has reached 0 is removed one step later; `query` tests for more than
            // 0, so it already reads as closed.
            it = windows.erase(it);
        }
    }
    // A key let go while no screen asked for it counts as new at its next press.
    for (auto& [key, seen] : state().edges)
        if (seen && !deviceCall(key.first, key.second)) seen = false;
    // Polling comes after the countdown, so a window opened here keeps its full length this frame.
    // The answers are dropped: what counts is the window left behind, which buffers a mode 2 press
    // nobody asked about. Walking a copy keeps the loop valid if the registrations change
    // meanwhile.
    auto listened = state().listened;
    for (auto& [typeMode, ids] : listened)
        for (auto& key : ids) query(typeMode.first, key, typeMode.second);
}

void GameInputer::listenKeys(const std::string& type, std::vector<std::string> ids, int justDown) {
    // Mode 0 leaves no mark or window behind, so polling it would have no effect.
    if (justDown != 1 && justDown != 2) return;
    state().listened[{type, justDown}] = std::move(ids);
}

void GameInputer::unListenKeys(const std::string& type, int justDown) { state().listened.erase({type, justDown}); }

bool GameInputer::anyKey(int justDown) { return query(GameInputType::MENU, "anyKey", justDown); }
bool GameInputer::back(int justDown) { return query(GameInputType::MENU, "back", justDown); }
bool GameInputer::select(const std::string& type, int justDown) { return query(type, "select", justDown); }
bool GameInputer::up(const std::string& type, int justDown) { return query(type, "up", justDown); }
bool GameInputer::down(const std::string& type, int justDown) { return query(type, "down", justDown); }
bool GameInputer::left(const std::string& type, int justDown) { return query(type, "left", justDown); }
bool GameInputer::right(const std::string& type, int justDown) { return query(type, "right", justDown); }
bool GameInputer::attack(const std::string& type, int justDown) { return query(type, "attack", justDown); }
bool GameInputer::jump(const std::string& type, int justDown) { return query(type, "jump", justDown); }
bool GameInputer::dash(const std::string& type, int justDown) { return query(type, "dash", justDown); }
bool GameInputer::skill(const std::string& type, int justDown) { return query(type, "skill", justDown); }
bool GameInputer::superSkill(const std::string& type, int justDown) { return query(type, "superSkill", justDown); }
bool GameInputer::special(const std::string& type, int justDown) { return query(type, "special", justDown); }
bool GameInputer::wankai(const std::string& type, int justDown) { return query(type, "wankai", justDown); }

}  // namespace qarn
