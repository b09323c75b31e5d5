/*
 * Turns keyboard events into held-key state and answers the device queries from it. The listener
 * registered in `initlize` passes each key event to `record`, and the queries read the result
 * through `isDown`, mostly by way of the key codes in the configuration. Until a configuration is
 * set, only `anyKey` and `back` can answer true.
 */
#include "input/GameKeyInput.h"

#include <algorithm>

#include "rt/Keyboard.h"
#include "rt/KeyboardEvent.h"
#include "rt/Runtime.h"
#include "utils/KeyBoarder.h"

namespace qarn {

GameKeyInput::~GameKeyInput() {
    if (onKey_) KeyBoarder::unListen(onKey_);
}

void GameKeyInput::initlize(const rt::StagePtr& stage) {
    KeyBoarder::initlize(stage);
    if (!onKey_) {
        // The device stores this closure in `onKey_`, so a strong reference would form a cycle and
        // the destructor would never unregister it.
        std::weak_ptr<GameKeyInput> weak = self<GameKeyInput>();
        onKey_ = [weak](rt::Event& e) {
            auto device = weak.lock();
            auto* key = e.as<rt::KeyboardEvent>();
            if (!device || !key) return;
            device->record(key->keyCode, e.type() == rt::KeyboardEvent::KEY_DOWN);
        };
    }
    KeyBoarder::listen(onKey_);
}

void GameKeyInput::setConfig(const rt::ObjectPtr& config) { config_ = std::dynamic_pointer_cast<KeyConfigVO>(config); }

void GameKeyInput::focus() { KeyBoarder::focus(); }

std::int64_t GameKeyInput::frameTicks() {
    auto* runtime = rt::Runtime::current();
    return runtime ? runtime->ticks() : -1;
}

void GameKeyInput::record(unsigned code, bool down) {
    held_[code] = down ? 1 : 0;
    auto now = frameTicks();
    if (down) {
        pressedAt_[code] = now;
        return;
    }
    // Pressed and released at tick 500, a key is recorded as tapped at 500 and reads as down while
    // the clock stays there; released at 516, it leaves no tap. Without a runtime the clock is -1
    // and no tap is recorded.
    auto pressed = pressedAt_.find(code);
    if (now >= 0 && pressed != pressedAt_.end() && pressed->second == now) tappedAt_[code] = now;
}

bool GameKeyInput::isDown(unsigned code) const {
    auto it = held_.find(code);
    if (it != held_.end() && it->second == 1) return true;
    auto tap = tappedAt_.find(code);
    return tap != tappedAt_.end() && tap->second == frameTicks();
}

bool GameKeyInput::anyKey() {
    // Released keys stay in the map with 0, so an entry alone proves nothing; `isDown` also finds
    // this frame's taps.
    return std::any_of(held_.begin(), held_.end(), [this](const auto& kv) { return isDown(kv.first); });
}

bool GameKeyInput::back() { return isDown(rt::Keyboard::ESCAPE) || isDown(rt::Keyboard::BACKSPACE); }

// The bound attack key picks as well: a player's `selects` is the attack key it had when
// the list was made, and stays that key when the attack is rebound.
bool GameKeyInput::select() {
    return config_ && (isDown(config_->attack) || std::any_of(config_->selects.begin(), config_->selects.end(),
                                                               [this](unsigned c) { return isDown(c); }));
}

bool GameKeyInput::up() { return bound(&KeyConfigVO::up); }
bool GameKeyInput::down() { return bound(&KeyConfigVO::down); }
bool GameKeyInput::left() { return bound(&KeyConfigVO::left); }
bool GameKeyInput::right() { return bound(&KeyConfigVO::right); }
bool GameKeyInput::attack() { return bound(&KeyConfigVO::attack); }
bool GameKeyInput::jump() { return bound(&KeyConfigVO::jump); }
bool GameKeyInput::dash() { return bound(&KeyConfigVO::dash); }
bool GameKeyInput::skill() { return bound(&KeyConfigVO::skill); }
bool GameKeyInput::superSkill() { return bound(&KeyConfigVO::superKill); }
bool GameKeyInput::special() { return bound(&KeyConfigVO::beckons); }
bool GameKeyInput::wankai() { return attack() && jump(); }

}  // namespace qarn
