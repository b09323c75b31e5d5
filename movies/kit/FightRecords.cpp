/*
 * Reaches the fight's records by casting to the engine's own types. A cast or lookup that finds
 * nothing gives none or does nothing, so these calls raise no error of their own when the fighter,
 * model or stage is absent.
 */
#include "FightRecords.h"

#include "ctrl/game_ctrls/GameCtrl.h"
#include "fighter/FighterMain.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "map/MapMain.h"
#include "state/GameState.h"

namespace kit::records {

rt::ObjectPtr hurtHit(const qarn::GameSpritePtr& fighter) {
    auto main = std::dynamic_pointer_cast<qarn::FighterMain>(fighter);
    return main ? rt::ObjectPtr(static_cast<const std::shared_ptr<qarn::HitVO>&>(main->hurtHit)) : nullptr;
}

// The sprite may be a fighter with no hurting hit at the moment, so both are checked before the
// damage is read.
std::optional<int> hurtDamage(const qarn::GameSpritePtr& fighter) {
    auto main = std::dynamic_pointer_cast<qarn::FighterMain>(fighter);
    if (!main || !main->hurtHit.get()) return std::nullopt;
    return main->hurtHit->getDamage();
}

void setPowerRate(const FighterCalls& fighter, double rate) {
    if (auto model = std::dynamic_pointer_cast<qarn::FighterHitModel>(fighter.hitModel.resolve())) model->setPowerRate(rate);
}

Step renderHit(bool on) {
    return [on] {
        // The controller is looked up when the step runs, not when it is made.
        if (auto* game = qarn::GameCtrl::I()) game->setRenderHit(on);
    };
}

std::optional<double> stageLeft(const rt::DisplayObject& characterClip) {
    // The fight screen stands four display parents up from a character clip.
    const rt::DisplayObject* up = &characterClip;
    // The walk stops early when a parent is missing; the cast of a null pointer then gives null,
    // and the answer is none.
    for (int i = 0; i < 4 && up; ++i) up = up->parent().get();
    auto* fight = dynamic_cast<const qarn::GameState*>(up);
    auto map = fight ? fight->getMap() : nullptr;
    return map ? std::optional<double>(map->left) : std::nullopt;
}

}  // namespace kit::records
