#include "ctrl/game_ctrls/GameCtrl.h"

#include <memory>

#include "core/GameConfig.h"

namespace qarn {

GameCtrl* GameCtrl::I() {
    static const std::shared_ptr<GameCtrl> instance = rt::make<GameCtrl>();
    return instance.get();
}

void GameCtrl::slow(double rate) {
    slowRate_ = rate;
    GameConfig::SPEED_PLUS = GameConfig::SPEED_PLUS_DEFAULT() / rate;
}

void GameCtrl::slowResume() {
    slowRate_ = 1;
    GameConfig::SPEED_PLUS = GameConfig::SPEED_PLUS_DEFAULT();
}

}  // namespace qarn
