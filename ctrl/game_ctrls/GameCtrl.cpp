#include "ctrl/game_ctrls/GameCtrl.h"

#include <memory>

#include "core/GameConfig.h"
#include "data/TeamVO.h"
#include "rt/Log.h"
#include "state/GameState.h"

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

void GameCtrl::addGameSprite(int teamId, const GameSpritePtr& sp, int index) {
    if (!sp || !gameState) return;
    if (index == -1)
        gameState->addGameSprite(sp);
    else
        gameState->addGameSpriteAt(sp, index);
    TeamVOPtr team;
    for (const auto& group : {gameRunData->p1FighterGroup, gameRunData->p2FighterGroup})
        if (auto f = group->currentFighter; f && f->team() && f->team()->id == teamId) team = f->team();
    if (!team) {
        rt::Log::trace("GameCtrl.addGameSprite :: team is null!");
        return;
    }
    sp->team(team);
    team->addChild(sp);
}

void GameCtrl::removeGameSprite(const GameSpritePtr& sp, bool dispose) {
    if (!sp) return;
    if (gameState) gameState->removeGameSprite(sp);
    if (auto team = sp->team()) team->removeChild(sp);
    sp->destory(dispose);
}

}  // namespace qarn
