#pragma once
// The fight's rules, all static: the ground and platform test every sprite runs each
// frame, the side and bottom clamps, the out-of-range test for bullets, the death test,
// the combo counts behind the HUD's hit counters, the report of a landed hit
// ("HIT_TARGET"), the arcade score, the hit points a fighter starts each round with, the
// mission stage's attack rate and membership of the select grid. The fight controller
// hands over the stage and camera when it builds a fight and takes them back at teardown.
// Movie scripts reach the class as "net.korrin.game.qarn.ctrl::GameLogic".
//
//   GameLogic::initGameLogic(map, gameState->camera);
//   GameLogic::fixGameSpritePosition(sp);
//   sp->setInAir(GameLogic::isInAir(sp));          // also lands it on the ground or a platform
//   int n = GameLogic::addHits(attacker->id, target->id, 1);
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fighter/models/HitVO.h"
#include "interfaces/BaseGameSprite.h"
#include "map/FloorVO.h"
#include "map/MapMain.h"
#include "state/GameCamera.h"

namespace qarn {

class FighterMain;

class GameLogic {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.ctrl::GameLogic";
    static constexpr const char* NO_MAP = "error:map is null!";

    // One attacker's running combo.
    struct HitsObj {
        int hits = 0;
        // The id of the sprite hit last; none for a target that is no base sprite.
        std::optional<std::string> targetID;
        // The HUD counter showing it: 1 for side 1, 2 for side 2.
        int uiID = 0;
    };
    using HitsObjPtr = std::shared_ptr<HitsObj>;

    // Once per fight, while it is built.
    static void initGameLogic(const MapMainPtr& map, const GameCameraPtr& camera);
    // At fight teardown: forgets the stage and camera, and the platform and combo tables.
    static void clear();
    // The stage of the running fight; none outside a fight.
    static const MapMainPtr& getMap() { return _map; }

    // In the air, after snapping a sprite that is not rising onto the ground line or the
    // platform under it. False without a stage.
    static bool isInAir(const BaseGameSpritePtr& target);
    // Strictly below the ground line.
    static bool isTouchBottomFloor(const IGameSprite& target);
    // More than 20 px beyond the side limits or the bottom.
    static bool isOutRange(const IGameSprite& target);
    // Holds the sprite inside the side limits (and a moving fighter inside the picture
    // while the camera cannot zoom out further) and above the bottom.
    static void fixGameSpritePosition(IGameSprite& sp);

    // One more hit for the attacker's combo, which goes on across targets; the new count.
    static int addHits(const std::string& id, const std::optional<std::string>& targetID, int uiID);
    // The record, if any, back to no hits, no target and no counter.
    static void clearHits(const std::string& id);
    static HitsObjPtr getHitsObj(const std::string& id);
    // The first record, oldest first, whose last target is id.
    static HitsObjPtr getHitsObjByTargetId(const std::string& id);
    static void clearHitsByTargetId(const std::string& id);

    // Out of hit points; never in training.
    static bool checkFighterDie(const FighterMain& v);
    // Raises "HIT_TARGET" for a fighter whose hit left a fighter hurt.
    static void hitTarget(const HitVOPtr& hitvo, const GameSpritePtr& attacker, const GameSpritePtr& target);

    // Arcade score; the callers check for an arcade run.
    static void addScoreByHitTarget(const HitVO& hitvo);
    static void addScoreByKO();
    static void addScoreByPassMission();
    static void loseScoreByContinue();

    // Hit points at fight and round start: the base times the settings' HP rate, times the
    // mission stage's rate in an arcade run.
    static void resetFighterHP(FighterMain& v);
    static void setMessionEnemyAttack(FighterMain& v);

    static bool canSelectFighter(const std::string& id);
    static bool canSelectAssist(const std::string& id);
    // 1: the second select layout, its winner screen and the second layout of the team
    // order lists; anything else the first of each.
    static void setGameMode(int v);

    GameLogic() = delete;

private:
    struct HitsEntry {
        std::string id;
        HitsObjPtr record;
    };

    // Adds amount, scaled down for the classic key mode, to the saved score.
    static void addScore(double amount);
    static std::shared_ptr<FighterMain> p1CurrentFighter();

    static inline MapMainPtr _map;
    static inline GameCameraPtr _camera;
    // Keyed by sprite identity: an entry never matches a later sprite.
    static inline std::map<std::weak_ptr<rt::Object>, FloorPtr, std::owner_less<>> _floorContact;
    // In order of creation.
    static inline std::vector<HitsEntry> _hitsObj;
};

}  // namespace qarn
