#pragma once
// The screen a fight is played on. Bottom to top it holds the stage's background
// picture, the game layer that the camera moves and scales (the stage's map layer, the
// player layer with every game sprite's display, the stage's fixed front and front
// layers) and the HUD. Movie scripts climb to it from their clips (four parents up from a
// character clip, three from a fighter root, attack clip or assist root) and use its
// camera, stage, HUD, sprite list and children by index, so the layer order is kept as is.
//
//   auto screen = rt::make<GameState>();
//   screen->build();
//   screen->addGameSprite(fighter);                 // the fight controller adds the sprites
//   screen->initFight(p1Group, p2Group, map);       // stacks the layers, places the fighters
//   screen->render();                               // every frame: camera, HUD, stage
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/GameRunFighterGroup.h"
#include "interfaces/IGameSprite.h"
#include "lumo/stage/Istage.h"
#include "map/MapMain.h"
#include "rt/Class.h"
#include "rt/Point.h"
#include "rt/Ref.h"
#include "rt/Sprite.h"
#include "state/GameCamera.h"
#include "ui/GameUI.h"

namespace qarn {

class GameState : public rt::Sprite, public lumo::Istage {
public:
    RT_CLASS("net.korrin.game.qarn.state::GameState")

    // Starts the trace of a fighter script that failed as resetFight stood its fighter up.
    static constexpr const char* RESET_ERROR = "GameState.resetFight";

    GameState();

    // Made by initFight.
    rt::Ref<GameCamera> camera;
    // Made by build.
    rt::Ref<GameUI> gameUI;

    rt::DisplayObjectPtr display() override;
    // Sets the fight controller and the effect controller up on this screen and makes the
    // HUD holder.
    void build() override;
    void afterBuild() override {}
    // Takes the fight down: children, sprites, layers, camera, HUD, the effect and fight
    // controllers, and the stage.
    void destory(std::function<void()> back = nullptr) override;

    // Once per fight, after the fighters joined as game sprites and the stage was set up:
    // stacks the layers, gives both current fighters their starting hit points (and, in an
    // arcade run, side 2 the mission stage's attack rate), places them on their start
    // points, sets the camera up on them and puts the HUD on top.
    void initFight(const GameRunFighterGroupPtr& p1, const GameRunFighterGroupPtr& p2, const MapMainPtr& map);
    // Between rounds: the current fighters' hit points reset, the fighters back on their
    // start points and standing, the camera on them. A fighter script that fails as its
    // fighter stands up is logged (RESET_ERROR) and the reset goes on: the next round
    // always gets its intro.
    void resetFight(const GameRunFighterGroupPtr& p1, const GameRunFighterGroupPtr& p2);

    rt::Ref<MapMain> getMap() const { return map_; }
    // The layer in world coordinates holding every game sprite's display; effects of the
    // fight are drawn into it too.
    rt::SpritePtr playerLayer() const { return playerLayer_; }
    // The live list, in update order.
    std::vector<GameSpritePtr>& getGameSprites() { return gameSprites_; }
    // Once per sprite: listed, its display on top of the player layer, at the settings'
    // sound volume.
    void addGameSprite(const GameSpritePtr& sp);
    // As addGameSprite, the display going to that index of the player layer.
    void addGameSpriteAt(const GameSpritePtr& sp, int index);
    void removeGameSprite(const GameSpritePtr& sp);
    // Shows or hides the displays of the sprites of exactly that class (not a subclass).
    void setVisibleByClass(const rt::Class& cls, bool shown);
    // The sprite's point (plus the offsets) on the 800 x 600 screen, as the camera shows it now.
    rt::Point getGameSpriteGlobalPosition(const GameSpritePtr& sp, double offsetX = 0, double offsetY = 0) const;

    // The camera on that display alone, close up.
    void cameraFocusOne(const rt::DisplayObjectPtr& display);
    // The camera on the round's fighters again.
    void cameraResume();
    // Every frame of the fight, also during hit-stop: camera, HUD, stage.
    void render();
    // After the fight's logic has moved the sprites in a frame: the camera goes on holding
    // the fighters' bodies where they now stand (its render came before they moved), the
    // stage's front layer following it.
    void holdCamera();

private:
    // At the top of the player layer without an index.
    void addSprite(const GameSpritePtr& sp, std::optional<int> index);
    void stackLayers();
    // The fight rules' starting hit points for the side's current fighter, if it is one.
    static void resetHP(const GameRunFighterGroupPtr& group, bool missionAttack);
    // Places the side's current fighter at its start point, facing into the stage.
    void placeFighter(const GameRunFighterGroupPtr& group, const std::optional<rt::Point>& start, int direct);
    void focusFighters(const GameRunFighterGroupPtr& p1, const GameRunFighterGroupPtr& p2);
    void initCamera();

    MapMainPtr map_;
    std::vector<GameSpritePtr> gameSprites_;
    // The round's fighters' displays: player 1's, then player 2's.
    std::vector<rt::DisplayObjectPtr> cameraFocus_;
    rt::SpritePtr gameLayer_;
    rt::SpritePtr playerLayer_;
};

using GameStatePtr = std::shared_ptr<GameState>;

}  // namespace qarn
