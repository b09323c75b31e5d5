/*
 * Applies the fight's rules to sprites and to the saved score, holding its state in static
 * members. The stage and camera arrive through initGameLogic; without a stage the position tests
 * trace an error and leave the sprite alone. Landing remembers the platform under a sprite from
 * one call to the next, and the combo records built by addHits are read back when a hit is scored.
 * Score gains pass through addScore into GameData, and the hit and KO paths raise the update event
 * afterwards. Hit points and attack rates draw on the current mission stage.
 */
#include "ctrl/GameLogic.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/MessionModel.h"
#include "data/SelectStageConfigVO.h"
#include "events/GameEvent.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "rt/ClassSpace.h"
#include "rt/Log.h"
#include "ui/SelectIndexUI.h"
#include "utils/ResUtils.h"

namespace qarn {

RT_REGISTER_CLASS(GameLogic);

namespace {

// A sprite this close above the ground line lands on it.
constexpr double kLandDistance = 12;
// Falling at this many SPEED_PLUS or faster passes through platforms.
constexpr double kFallThroughSpeed = 5;
// Platform tolerance in SPEED_PLUS_DEFAULT.
constexpr double kFloorTolerance = 10;
// Used both for the stage's side limits and for the picture's edges, so changing it moves both
// clamps.
constexpr double kSideMargin = 10;
constexpr double kOutRangeMargin = 20;

constexpr double kClassicKeyScoreRate = 0.8;
constexpr int kThrowBonus = 500;
constexpr int kBreakDefBonus = 200;
constexpr int kKnockDownBonus = 200;
constexpr int kSmallComboLimit = 4;
constexpr int kSmallComboBonus = 50;
constexpr int kComboBonus = 100;
constexpr int kSuperKOBonus = 2000;
constexpr int kPerfectKOBonus = 20000;
constexpr int kKOBonus = 3000;
constexpr int kTeamPassBonus = 15000;
constexpr int kPassBonus = 5000;
constexpr int kContinueCost = 10000;
constexpr double kDefaultHp = 1000;

// A missing grid counts as having no entries, and empty items in the list are skipped.
bool hasSelectEntry(const SelectCharListConfigPtr& grid, const std::string& id) {
    return grid && std::any_of(grid->list.begin(), grid->list.end(),
                               [&id](const SelectCharListItemPtr& item) { return item && item->fighterID == id; });
}

}  // namespace

void GameLogic::initGameLogic(const MapMainPtr& map, const GameCameraPtr& camera) {
    _map = map;
    _camera = camera;
}

// Releases the shared stage and camera. Platform entries of sprites that vanished in mid-fight are
// dropped here too, since isInAir erases an entry only when its own sprite leaves the platform.
void GameLogic::clear() {
    _map = nullptr;
    _camera = nullptr;
    _floorContact.clear();
    _hitsObj.clear();
}

bool GameLogic::isInAir(const BaseGameSpritePtr& target) {
    if (!_map) {
        rt::Log::trace(NO_MAP);
        return false;
    }
    if (!target) return false;
    BaseGameSprite& sp = *target;
    // Rising is tested first: a jump starts within the landing distance of the ground, and the
    // snap below would pull the sprite straight back down.
    if (sp.getVecY() < 0) {
        sp.isTouchBottom = false;
        return true;
    }
    // With the ground line at 500, a sprite at 489 is past 488 and is set to 500, while one at
    // exactly 488 is still above the landing zone.
    if (sp.y() > _map->playerBottom - kLandDistance) {
        sp.y(_map->playerBottom);
        sp.isTouchBottom = true;
        return false;
    }
    // The flag means the ground line alone, so a sprite standing on a platform has it false
    // although the method answers false for "in the air".
    sp.isTouchBottom = false;
    if (sp.getVecY() >= kFallThroughSpeed * GameConfig::SPEED_PLUS) return true;

    const double tolerance = kFloorTolerance * GameConfig::SPEED_PLUS_DEFAULT();
    const std::weak_ptr<rt::Object> key = target;
    // The remembered platform is tested before any search, so a sprite stays with the one it
    // stands on where several are within tolerance. Once it misses, the entry is dropped and the
    // sprite counts as airborne for this call; the next call may find another platform.
    if (auto known = _floorContact.find(key); known != _floorContact.end()) {
        if (known->second->hitTest(sp.x(), sp.y(), tolerance)) {
            sp.y(known->second->y);
            return false;
        }
        _floorContact.erase(known);
        return true;
    }
    if (auto floor = _map->getFloorHitTest(sp.x(), sp.y(), tolerance)) {
        sp.y(floor->y);
        _floorContact.emplace(key, std::move(floor));
        return false;
    }
    return true;
}

bool GameLogic::isTouchBottomFloor(const IGameSprite& target) {
    if (!_map) {
        rt::Log::trace(NO_MAP);
        return false;
    }
    // Measured against the ground line with no landing distance: a sprite snapped by isInAir sits
    // exactly on the line and gives false.
    return target.y() > _map->playerBottom;
}

bool GameLogic::isOutRange(const IGameSprite& target) {
    if (!_map) {
        rt::Log::trace(NO_MAP);
        return false;
    }
    // The top is not tested, so a sprite flying upwards never counts as out of range by its
    // height.
    return target.x() > _map->right + kOutRangeMargin || target.x() < _map->left - kOutRangeMargin ||
           target.y() > _map->bottom + kOutRangeMargin;
}

void GameLogic::fixGameSpritePosition(IGameSprite& sp) {
    if (!_map) {
        rt::Log::trace(NO_MAP);
        return;
    }
    // A sprite allowed across the side limits also keeps its touch-side flag as it was, because
    // the flag is set only inside this block.
    if (!sp.allowCrossMapXY()) {
        double left = _map->left + kSideMargin;
        double right = _map->right - kSideMargin;
        // While the camera cannot zoom out any further, a moving fighter stays in the picture,
        // 10 inside either edge (on the right edge itself half of it would be outside), and
        // moving away from the fighter it faces it goes no farther than the picture's width
        // holds, so that the camera, which centres the two, keeps that one in the picture too.
        auto* fighter = dynamic_cast<FighterMain*>(&sp);
        // The zoom comparison is exact, so the picture limits apply only while the camera reports
        // precisely its minimum. A fighter with no horizontal speed is held by the stage limits
        // alone.
        if (fighter && fighter->getVecX() != 0 && _camera && _camera->getZoom() == _camera->autoZoomMin) {
            const rt::Rectangle& r = _camera->getScreenRect();
            const double z = _camera->getZoom();
            const double screenLeft = r.x / z + kSideMargin;
            const double screenRight = r.x / z + r.width - kSideMargin;
            // The picture can only narrow the stage limits, never widen them.
            left = std::max(left, screenLeft);
            right = std::min(right, screenRight);
            if (auto target = std::dynamic_pointer_cast<FighterMain>(fighter->getCurrentTarget())) {
                // With a picture 800 wide the reach is 780: a fighter moving left from a target at
                // 1000 is stopped at 220, if no other limit is tighter. Moving towards the target
                // leaves the limits unchanged.
                const double reach = r.width - 2 * kSideMargin;
                const double vx = fighter->getVecX();
                if (vx < 0 && sp.x() < target->x()) left = std::max(left, target->x() - reach);
                if (vx > 0 && sp.x() > target->x()) right = std::min(right, target->x() + reach);
            }
        }
        bool touch = false;
        // Standing exactly on a limit counts as touching it. The right limit is applied last, so
        // it wins should the two ever cross.
        if (sp.x() <= left) {
            sp.x(left);
            touch = true;
        }
        if (sp.x() >= right) {
            sp.x(right);
            touch = true;
        }
        sp.setIsTouchSide(touch);
    }
    // Checked apart from the sides, so a sprite may be free to cross them and still be held above
    // the stage's bottom. That bottom is a separate limit from the ground line used for landing.
    if (!sp.allowCrossMapBottom() && sp.y() > _map->bottom) sp.y(_map->bottom);
}

int GameLogic::addHits(const std::string& id, const std::optional<std::string>& targetID, int uiID) {
    HitsObjPtr record = getHitsObj(id);
    if (!record) {
        record = std::make_shared<HitsObj>(HitsObj{0, targetID, uiID});
        _hitsObj.push_back({id, record});
    }
    // The target is overwritten on each hit, so lookups by target id find the attacker's latest
    // victim only.
    record->targetID = targetID;
    return ++record->hits;
}

// Resets the record in place: it keeps its position in the list, and whoever holds the pointer
// sees the cleared values. clearHitsByTargetId instead removes the entries.
void GameLogic::clearHits(const std::string& id) {
    if (HitsObjPtr record = getHitsObj(id)) *record = HitsObj{};
}

GameLogic::HitsObjPtr GameLogic::getHitsObj(const std::string& id) {
    auto it = std::find_if(_hitsObj.begin(), _hitsObj.end(), [&id](const HitsEntry& e) { return e.id == id; });
    return it == _hitsObj.end() ? nullptr : it->record;
}

// A record without a target never matches, since an empty optional differs from every string, even
// an empty one.
GameLogic::HitsObjPtr GameLogic::getHitsObjByTargetId(const std::string& id) {
    auto it = std::find_if(_hitsObj.begin(), _hitsObj.end(),
                           [&id](const HitsEntry& e) { return e.record->targetID == id; });
    return it == _hitsObj.end() ? nullptr : it->record;
}

void GameLogic::clearHitsByTargetId(const std::string& id) {
    std::erase_if(_hitsObj, [&id](const HitsEntry& e) { return e.record->targetID == id; });
}

bool GameLogic::checkFighterDie(const FighterMain& v) {
    // In training a fighter at zero hit points is still reported as not dead, so hp alone must not
    // be taken as the death test.
    if (GameMode::currentMode == GameMode::TRAINING) return false;
    return v.hp <= 0;
}

void GameLogic::hitTarget(const HitVOPtr& hitvo, const GameSpritePtr& attacker, const GameSpritePtr& target) {
    auto fighter = std::dynamic_pointer_cast<FighterMain>(attacker);
    auto hurt = std::dynamic_pointer_cast<FighterMain>(target);
    if (!fighter || !hurt) return;
    // The hurt state must already be set on the target when this is called; a target in neither
    // state raises no event.
    if (hurt->actionState != FighterActionState::HURT_ING && hurt->actionState != FighterActionState::HURT_FLYING)
        return;
    auto params = rt::make<rt::Object>();
    params->set("target", rt::Value(target));
    params->set("hitvo", rt::Value(hitvo));
    FighterEventDispatcher::dispatchEvent(fighter, FighterEvent::HIT_TARGET, rt::Value(params));
}

void GameLogic::addScore(double amount) {
    // Key mode 0 earns the full amount and any other mode 80 percent: 500 points become 400.
    const double rate = GameData::I()->config->keyInputMode == 0 ? 1 : kClassicKeyScoreRate;
    int& score = GameData::I()->score;
    score = rt::Value::doubleToInt(score + amount * rate);
}

std::shared_ptr<FighterMain> GameLogic::p1CurrentFighter() {
    return GameCtrl::I()->gameRunData->p1FighterGroup->currentFighter;
}

void GameLogic::addScoreByHitTarget(const HitVO& hitvo) {
    double amount = rt::Value::doubleToInt(hitvo.power);
    // Doubling comes before the bonuses, so the flat amounts below are never doubled.
    if (hitvo.isBisha()) amount *= 2;
    if (hitvo.id == "sh1" || hitvo.id == "sh2") amount += kThrowBonus;
    if (hitvo.isBreakDef) amount += kBreakDefBonus;
    if (hitvo.hurtType == 1) amount += kKnockDownBonus;
    // Side 1 fights with its current fighter alone, so the hit is that fighter's.
    int hits = 0;
    if (auto fighter = p1CurrentFighter())
        if (HitsObjPtr combo = getHitsObj(fighter->id)) hits = combo->hits;
    // The rate applies to the whole count, not just the newest hit: 3 hits add 150, 4 hits add
    // 400. A doubled hit of power 100 that also breaks a defence at 3 hits gives 200 + 200 + 150 =
    // 550 before the key mode's rate.
    amount += hits < kSmallComboLimit ? kSmallComboBonus * hits : kComboBonus * hits;
    addScore(amount);
    GameEvent::dispatchEvent(GameEvent::SCORE_UPDATE);
}

void GameLogic::addScoreByKO() {
    auto fighter = p1CurrentFighter();
    if (!fighter) return;
    // This bonus comes on top of the next one: a KO by such a hit at full hit points gives 2000 +
    // 20000 = 22000 before the key mode's rate. The hit examined is the one stored on side 1's own
    // fighter.
    if (fighter->lastHitVO && fighter->lastHitVO->isBisha()) addScore(kSuperKOBonus);
    addScore(fighter->hp == fighter->hpMax ? kPerfectKOBonus : kKOBonus);
    GameEvent::dispatchEvent(GameEvent::SCORE_UPDATE);
}

void GameLogic::addScoreByPassMission() {
    bool firstFighterWon = false;
    // The larger bonus exists only in this mode, for a stage won with the group's first fighter;
    // other arcade runs get the plain one.
    if (GameMode::currentMode == GameMode::TEAM_ACRADE) {
        const auto& group = *GameCtrl::I()->gameRunData->p1FighterGroup;
        if (group.currentFighter) {
            firstFighterWon = group.currentFighter == group.fighter1;
        } else {
            // The fight was taken down before the stage-won screen moved on: the stage's
            // winner, recorded by id at the fight's end, tells the same.
            const auto* data = GameData::I();
            firstFighterWon = !data->winnerId.empty() && data->p1Select && data->p1Select->fighter1 == data->winnerId;
        }
    }
    addScore(firstFighterWon ? kTeamPassBonus : kPassBonus);
}

void GameLogic::loseScoreByContinue() {
    int& score = GameData::I()->score;
    // The cost is not scaled by key mode, and the score stops at zero: 25000 becomes 15000, 7000
    // becomes 0.
    score = std::max(score - kContinueCost, 0);
}

void GameLogic::resetFighterHP(FighterMain& v) {
    double rate = 1;
    if (GameMode::isAcrade())
        if (auto stage = MessionModel::I()->getCurrentMessionStage()) rate = stage->hpRate;
    // A fighter's own maximum replaces the default when positive. With 1000 as base, a settings
    // rate of 2 and a stage rate of 1.5, hpMax becomes 3000; outside an arcade run the stage rate
    // stays 1.
    const double base = v.customHpMax > 0 ? v.customHpMax : kDefaultHp;
    v.hpMax = base * GameData::I()->config->fighterHP * rate;
    v.hp = v.hpMax;
    v.isAlive = true;
    v.knockedOut = false;
}

void GameLogic::setMessionEnemyAttack(FighterMain& v) {
    // Without a current stage the fighter keeps the attack rate it had. Unlike resetFighterHP, no
    // arcade check is made here, so that is left to the caller.
    if (auto stage = MessionModel::I()->getCurrentMessionStage()) v.attackRate(stage->attackRate);
}

bool GameLogic::canSelectFighter(const std::string& id) {
    return hasSelectEntry(GameData::I()->config->select_config->charList, id);
}

bool GameLogic::canSelectAssist(const std::string& id) {
    return hasSelectEntry(GameData::I()->config->select_config->assistList, id);
}

void GameLogic::setGameMode(int v) {
    // The select list, the winner screen and the order-list layout belong together, so both
    // branches set all three; a new layout must do the same or it inherits values from the mode
    // before.
    if (v == 1) {
        GameData::I()->loadSelect("assets/config/salect.xml");
        ResUtils::WINNER = "winner_stg_mc2";
        SelectIndexUI::SHOW_MODE = 1;
    } else {
        GameData::I()->loadSelect("assets/config/select.xml");
        ResUtils::WINNER = "winner_stg_mc";
        SelectIndexUI::SHOW_MODE = 0;
    }
}

}  // namespace qarn
