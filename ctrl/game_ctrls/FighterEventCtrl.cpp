#include "ctrl/game_ctrls/FighterEventCtrl.h"

#include "ctrl/GameLogic.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameMode.h"
#include "data/TeamVO.h"
#include "fighter/FighterMain.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "state/GameState.h"
#include "ui/GameUI.h"
#include "ui/IGameUI.h"

namespace qarn {

namespace {

std::shared_ptr<IGameUI> hud() {
    const auto& state = GameCtrl::I()->gameState;
    return state && state->gameUI ? state->gameUI->getUI() : nullptr;
}

}  // namespace

void FighterEventCtrl::initlize() {
    FighterEventDispatcher::removeAllListeners();
    std::weak_ptr<FighterEventCtrl> self = this->self<FighterEventCtrl>();
    auto bind = [self](void (FighterEventCtrl::*handler)(rt::Event&)) {
        return rt::Listener([self, handler](rt::Event& e) {
            if (auto me = self.lock()) (me.get()->*handler)(e);
        });
    };
    FighterEventDispatcher::addEventListener(FighterEvent::HIT_TARGET, bind(&FighterEventCtrl::onHitTarget));
    FighterEventDispatcher::addEventListener(FighterEvent::HURT_RESUME, bind(&FighterEventCtrl::onHurtEnd));
    FighterEventDispatcher::addEventListener(FighterEvent::HURT_DOWN, bind(&FighterEventCtrl::onHurtEnd));
    FighterEventDispatcher::addEventListener(FighterEvent::DIE, bind(&FighterEventCtrl::onDie));
}

void FighterEventCtrl::destory() { FighterEventDispatcher::removeAllListeners(); }

void FighterEventCtrl::onHitTarget(rt::Event& e) {
    auto* event = dynamic_cast<FighterEvent*>(&e);
    if (!event || !event->fighter) return;
    auto params = event->params.as<rt::Object>();
    auto target = params ? params->get("target").as<IGameSprite>() : nullptr;
    addHits(*event->fighter, target);
    auto team = event->fighter->team();
    if (!GameMode::isAcrade() || !team || team->id != 1) return;
    if (auto hitvo = params ? params->get("hitvo").as<HitVO>() : nullptr) GameLogic::addScoreByHitTarget(*hitvo);
}

void FighterEventCtrl::onHurtEnd(rt::Event& e) {
    auto* event = dynamic_cast<FighterEvent*>(&e);
    if (event && event->fighter) clearHits(*event->fighter);
}

void FighterEventCtrl::onDie(rt::Event& e) {
    auto* event = dynamic_cast<FighterEvent*>(&e);
    if (!event || !event->fighter) return;
    auto loser = std::dynamic_pointer_cast<FighterMain>(event->fighter);
    auto enemies = GameCtrl::I()->getEnemyTeam(event->fighter);
    if (!loser || !enemies) return;
    for (const auto& member : enemies->children) {
        if (auto winner = std::dynamic_pointer_cast<FighterMain>(member)) {
            GameCtrl::I()->gameEnd(winner, loser);
            return;
        }
    }
}

void FighterEventCtrl::addHits(const BaseGameSprite& fighter, const std::shared_ptr<IGameSprite>& target) {
    std::optional<std::string> targetId;
    if (auto base = std::dynamic_pointer_cast<BaseGameSprite>(target)) targetId = base->id;
    auto team = fighter.team();
    const int counter = team && team->id == 2 ? 2 : 1;
    const int hits = GameLogic::addHits(fighter.id, targetId, counter);
    if (hits <= 1) return;
    if (auto ui = hud()) ui->showHits(hits, counter);
}

void FighterEventCtrl::clearHits(const BaseGameSprite& target) {
    if (auto record = GameLogic::getHitsObjByTargetId(target.id))
        if (auto ui = hud()) ui->hideHits(record->uiID);
    GameLogic::clearHitsByTargetId(target.id);
}

}  // namespace qarn
