#include "input/GameKeyInput.h"

#include <algorithm>

#include "rt/Keyboard.h"
#include "rt/KeyboardEvent.h"
#include "utils/KeyBoarder.h"

namespace qarn {

GameKeyInput::~GameKeyInput() {
    if (onKey_) KeyBoarder::unListen(onKey_);
}

void GameKeyInput::initlize(const rt::StagePtr& stage) {
    KeyBoarder::initlize(stage);
    if (!onKey_) {
        std::weak_ptr<GameKeyInput> weak = self<GameKeyInput>();
        onKey_ = [weak](rt::Event& e) {
            auto device = weak.lock();
            auto* key = e.as<rt::KeyboardEvent>();
            if (!device || !key) return;
            device->held_[key->keyCode] = e.type() == rt::KeyboardEvent::KEY_DOWN ? 1 : 0;
        };
    }
    KeyBoarder::listen(onKey_);
}

void GameKeyInput::setConfig(const rt::ObjectPtr& config) { config_ = std::dynamic_pointer_cast<KeyConfigVO>(config); }

void GameKeyInput::focus() { KeyBoarder::focus(); }

bool GameKeyInput::isDown(unsigned code) const {
    auto it = held_.find(code);
    return it != held_.end() && it->second == 1;
}

bool GameKeyInput::anyKey() {
    return std::any_of(held_.begin(), held_.end(), [](const auto& kv) { return kv.second == 1; });
}

bool GameKeyInput::back() { return isDown(rt::Keyboard::ESCAPE); }

bool GameKeyInput::select() {
    return config_ && std::any_of(config_->selects.begin(), config_->selects.end(), [this](unsigned c) { return isDown(c); });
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
