#include "ctrl/game_ctrls/GameCtrl.h"

#include <memory>

namespace qarn {

GameCtrl* GameCtrl::I() {
    static const std::shared_ptr<GameCtrl> instance = rt::make<GameCtrl>();
    return instance.get();
}

}  // namespace qarn
