/*
 * Listens on the shared fighter-event channel and turns what fighters raise into calls on the
 * fight controller, the hit logic and the HUD. Launched and called sprites enter the fight through
 * GameCtrl::addGameSprite and carry a callback that leads back to removeSprite when they leave.
 * Landed hits extend a combo, the end of a hurt state closes it, and a fighter's death is passed
 * on as the end of the round. The handler must be owned by a shared_ptr, since its callbacks hold
 * it weakly.
 */
#include "ctrl/game_ctrls/FighterEventCtrl.h"

#include <algorithm>

#include "ctrl/EffectCtrl.h"
#include "ctrl/GameLogic.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "ctrl/game_ctrls/GameEndCtrl.h"
#include "data/GameMode.h"
#include "data/GameRunDataVO.h"
#include "data/GameRunFighterGroup.h"
#include "data/TeamVO.h"
#include "fighter/Assister.h"
#include "fighter/Bullet.h"
#include "fighter/FighterAttacker.h"
#include "fighter/FighterMain.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "state/GameState.h"
#include "ui/GameUI.h"
#include "ui/IGameUI.h"

namespace qarn {

namespace {

// Null while there is no fight state or no UI on it, so callers test the result before drawing.
std::shared_ptr<IGameUI> hud() {
    const auto& state = GameCtrl::I()->gameState;
    return state && state->gameUI ? state->gameUI->getUI() : nullptr;
}

// The launch options of a "FIRE_BULLET" or "ADD_ATTACKER" event with its raiser and clip;
// none when the options or the clip are missing.
struct Launch {
    GameSpritePtr raiser;
    rt::ObjectPtr params;
    rt::MovieClipPtr mc;
};

// Checks the event once for both launch handlers: its type, its fighter, its params object and a
// movie clip under "mc". If one is missing the result is empty and the handler returns without
// adding anything.
std::optional<Launch> launchOf(rt::Event& e) {
    auto* event = dynamic_cast<FighterEvent*>(&e);
    if (!event || !event->fighter) return std::nullopt;
    auto params = event->params.as<rt::Object>();
    auto mc = params ? params->get("mc").as<rt::MovieClip>() : nullptr;
    if (!mc) return std::nullopt;
    return Launch{event->fighter, params, mc};
}

// Gives 0 for a sprite without a team; the two sides of a fight are 1 and 2.
int teamIdOf(const GameSpritePtr& sp) {
    auto team = sp->team();
    return team ? team->id : 0;
}

}  // namespace

void FighterEventCtrl::initlize() {
    FighterEventDispatcher::removeAllListeners();
    // The listeners live in a static dispatcher that can outlast this object. A strong pointer in
    // them would keep the handler alive; with a weak one, a listener left behind does nothing.
    std::weak_ptr<FighterEventCtrl> self = this->self<FighterEventCtrl>();
    auto bind = [self](void (FighterEventCtrl::*handler)(rt::Event&)) {
        return rt::Listener([self, handler](rt::Event& e) {
            if (auto me = self.lock()) (me.get()->*handler)(e);
        });
    };
    FighterEventDispatcher::addEventListener(FighterEvent::FIRE_BULLET, bind(&FighterEventCtrl::onFireBullet));
    FighterEventDispatcher::addEventListener(FighterEvent::ADD_ATTACKER, bind(&FighterEventCtrl::onAddAttacker));
    FighterEventDispatcher::addEventListener(FighterEvent::ADD_ASSISTER, bind(&FighterEventCtrl::onAddAssister));
    FighterEventDispatcher::addEventListener(FighterEvent::HIT_TARGET, bind(&FighterEventCtrl::onHitTarget));
    // Getting up and being knocked down share a handler because either one ends the combo on that
    // fighter.
    FighterEventDispatcher::addEventListener(FighterEvent::HURT_RESUME, bind(&FighterEventCtrl::onHurtEnd));
    FighterEventDispatcher::addEventListener(FighterEvent::HURT_DOWN, bind(&FighterEventCtrl::onHurtEnd));
    FighterEventDispatcher::addEventListener(FighterEvent::DIE, bind(&FighterEventCtrl::onDie));
}

void FighterEventCtrl::destory() {
    // Empties the whole channel, not just this handler's listeners. An old handler must therefore
    // be destroyed before the next one is set up, as GameCtrl::initFighterEvents does; the other
    // way round, the new one would hear nothing.
    FighterEventDispatcher::removeAllListeners();
    _attackers.clear();
}

std::shared_ptr<FighterAttacker> FighterEventCtrl::getAttacker(const std::string& name, int team) const {
    for (const auto& a : _attackers) {
        // An attacker without a team is skipped, so a name alone is never enough for a match.
        auto t = a->team();
        if (a->name() == name && t && t->id == team) return a;
    }
    return nullptr;
}

void FighterEventCtrl::removeSprite(const GameSpritePtr& sp) {
    if (!sp) return;
    // The list holds attackers only, so for a bullet or an assist this erases nothing and just the
    // removal from the fight below takes effect.
    std::erase_if(_attackers, [&sp](const auto& a) { return a == sp; });
    GameCtrl::I()->removeGameSprite(sp, false);
}

std::function<void(const GameSpritePtr&)> FighterEventCtrl::remover() {
    std::weak_ptr<FighterEventCtrl> self = this->self<FighterEventCtrl>();
    return [self](const GameSpritePtr& sp) {
        if (auto me = self.lock()) me->removeSprite(sp);
    };
}

void FighterEventCtrl::onFireBullet(rt::Event& e) {
    auto launch = launchOf(e);
    if (!launch) return;
    auto bullet = rt::make<Bullet>(launch->mc, rt::Value(launch->params));
    bullet->onRemove = remover();
    bullet->setHitVO(launch->params->get("hitVO").as<HitVO>());
    GameCtrl::I()->addGameSprite(teamIdOf(launch->raiser), bullet);
}

void FighterEventCtrl::onAddAttacker(rt::Event& e) {
    auto launch = launchOf(e);
    if (!launch) return;
    auto attacker = rt::make<FighterAttacker>(launch->mc, rt::Value(launch->params));
    attacker->onRemove = remover();
    attacker->setOwner(launch->raiser);
    attacker->init();
    // Listed here for getAttacker, which also matches on the team that addGameSprite assigns in
    // the next step.
    _attackers.push_back(attacker);
    GameCtrl::I()->addGameSprite(teamIdOf(launch->raiser), attacker);
}

void FighterEventCtrl::onAddAssister(rt::Event& e) {
    auto* event = dynamic_cast<FighterEvent*>(&e);
    auto fighter = event ? std::dynamic_pointer_cast<FighterMain>(event->fighter) : nullptr;
    if (!fighter) return;
    const int teamId = teamIdOf(fighter);
    const auto& run = GameCtrl::I()->gameRunData;
    const auto& group = teamId == 1 ? run->p1FighterGroup : run->p2FighterGroup;
    AssisterPtr fz = group ? group->fuzhu : nullptr;
    if (!fz) return;
    fz->setOwner(fighter);
    fz->direct(fighter->direct());
    // Enters 30 units behind the fighter: at x 200 with direction 1 it starts at 170, with
    // direction -1 at 230.
    fz->x(fighter->x() - 30 * fighter->direct());
    fz->y(fighter->y());
    fz->onRemove = remover();
    GameCtrl::I()->addGameSprite(teamId, fz);
    EffectCtrl::I()->assisterEffect(fz);
    fz->goFight();
}

void FighterEventCtrl::onHitTarget(rt::Event& e) {
    auto* event = dynamic_cast<FighterEvent*>(&e);
    if (!event || !event->fighter) return;
    // Once the frame that decided the round is over, the blows still landing count for
    // nothing: the K.O.'s combo stands as it was and scores no more.
    if (const auto& end = GameCtrl::I()->endCtrl(); end && end->shown()) return;
    auto params = event->params.as<rt::Object>();
    auto target = params ? params->get("target").as<IGameSprite>() : nullptr;
    addHits(*event->fighter, target);
    auto team = event->fighter->team();
    // Combos count in every mode and for both sides, but score is added only in arcade mode, for
    // team 1, and when the event carries hit data.
    if (!GameMode::isAcrade() || !team || team->id != 1) return;
    if (auto hitvo = params ? params->get("hitvo").as<HitVO>() : nullptr) GameLogic::addScoreByHitTarget(*hitvo);
}

void FighterEventCtrl::onHurtEnd(rt::Event& e) {
    auto* event = dynamic_cast<FighterEvent*>(&e);
    // Here the event's fighter is the one that was hurt, so it is looked up as the target of
    // combos, whereas in onHitTarget it is the one that struck.
    if (event && event->fighter) clearHits(*event->fighter);
}

void FighterEventCtrl::onDie(rt::Event& e) {
    auto* event = dynamic_cast<FighterEvent*>(&e);
    if (!event || !event->fighter) return;
    // The death of anything but a FighterMain ends no round. The enemy team's children can also be
    // bullets, attackers or an assist, so the loop skips to the first FighterMain and names it the
    // winner. If both fighters die in one frame, the first death handled decides: gameEnd ignores
    // calls once a round end exists.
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
    // A target that is not a BaseGameSprite has no id to give, so the hit is recorded with an
    // empty target id.
    if (auto base = std::dynamic_pointer_cast<BaseGameSprite>(target)) targetId = base->id;
    auto team = fighter.team();
    // The HUD has one counter for each side; a fighter without a team uses counter 1.
    const int counter = team && team->id == 2 ? 2 : 1;
    const int hits = GameLogic::addHits(fighter.id, targetId, counter);
    // A single hit is not yet a combo: for three hits in a row the counts are 1, 2 and 3, and the
    // HUD is called with 2 and 3.
    if (hits <= 1) return;
    if (auto ui = hud()) ui->showHits(hits, counter);
}

void FighterEventCtrl::clearHits(const BaseGameSprite& target) {
    // The record has to be read before the clear below, because it holds the id of the HUD counter
    // to hide. Combos are cleared even when there is no HUD.
    if (auto record = GameLogic::getHitsObjByTargetId(target.id))
        if (auto ui = hud()) ui->hideHits(record->uiID);
    GameLogic::clearHitsByTargetId(target.id);
}

}  // namespace qarn
