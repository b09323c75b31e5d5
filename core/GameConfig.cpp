/*
 * Stores the frame rate first, since SPEED_PLUS_DEFAULT divides by it: 60 gives 0.5.
 */
#include "core/GameConfig.h"

#include "rt/ClassSpace.h"

namespace qarn {

RT_REGISTER_CLASS(GameConfig);

void GameConfig::setGameFps(int v) {
    FPS_GAME = v;
    SPEED_PLUS = SPEED_PLUS_DEFAULT();
}

}  // namespace qarn
