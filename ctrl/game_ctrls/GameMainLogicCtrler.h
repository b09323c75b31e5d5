#pragma once
// The fight controller's per-frame worker. Every logic frame it updates each game sprite
// of the fight screen (position fix, ground test, gravity, the sprite's frame and, on an
// animation tick, its animation step), each inside a guard that logs an error and ends
// only that sprite's update; then it takes every pair of sprites of different teams,
// pushes overlapping bodies apart and, on animation ticks, tests attacks against bodies
// and delivers each hit to the defender (beHit) and then to the attacker (hit).
//
//   auto logic = rt::make<GameMainLogicCtrler>();
//   logic->initlize(gameState, teamMap, map);
//   logic->renderAnimate();      // on animation frames, right before render
//   logic->render();
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/TeamMap.h"
#include "interfaces/BaseGameSprite.h"
#include "interfaces/IGameSprite.h"
#include "map/MapMain.h"
#include "rt/Object.h"
#include "rt/Rectangle.h"

namespace qarn {

class GameState;

class GameMainLogicCtrler : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl.game_ctrls::GameMainLogicCtrler")

    static constexpr const char* RENDER_ERROR = "GameMainLogicCtrler.renderGameSprite";

    // Off: sprites are still updated, but nothing is pushed apart or hit.
    bool renderHit = true;
    // On: bodies are still pushed apart, but nothing is hit (a round's intro: nothing moves
    // before "FIGHT!", whatever screens the intro opens and ends meanwhile).
    bool holdHits = false;

    void initlize(const std::shared_ptr<GameState>& gameState, const std::shared_ptr<TeamMap>& teamMap,
                  const MapMainPtr& map);
    // The coming render is an animation tick.
    void renderAnimate() { animateTick_ = true; }
    void render();
    // SPEED_PLUS becomes v and every team member that is not destroyed moves at rate v.
    void setSpeedPlus(double v);
    void destory();

private:
    // A team member and its kind (none when it is no BaseGameSprite, as bullets).
    struct Member {
        GameSpritePtr sprite;
        BaseGameSprite* base = nullptr;
    };

    void renderSprites();
    void renderGameSprite(IGameSprite& sp);
    void renderPairs();
    void pushApart(BaseGameSprite& a, BaseGameSprite& b);
    // Whether a stands left of b: by their points, but while either is held at a side limit
    // by the order they last stood in away from it. The limit holds a fighter walking into
    // one at the wall on the other's spot or past it, and pushing the two apart by their
    // points then swapped them, the walker ending inside the other at the wall.
    bool leftOf(BaseGameSprite& a, BaseGameSprite& b);
    void hitTest(const Member& a, const Member& b) const;

    std::weak_ptr<GameState> gameState_;
    std::shared_ptr<TeamMap> teamMap_;
    bool animateTick_ = false;
    // Per pair of sprites (by their ids), whether the first stood left of the second when
    // neither was held at a side limit.
    std::map<std::pair<std::string, std::string>, bool> order_;
};

}  // namespace qarn
