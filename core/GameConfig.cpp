#include "core/GameConfig.h"

void GameConfig::setGameFps(int v) {
    FPS_GAME = v;
    SPEED_PLUS = SPEED_PLUS_DEFAULT();
}
