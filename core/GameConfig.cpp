#include "core/GameConfig.h"

namespace qarn {

void GameConfig::setGameFps(int v) {
    FPS_GAME = v;
    SPEED_PLUS = SPEED_PLUS_DEFAULT();
}

}  // namespace qarn
