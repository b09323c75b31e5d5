/*
 * Lets the kit reach the engine's fight through plain sprite pointers: finding and reordering
 * sprites in the running fight's list, and reading or changing their state, owners, teams and
 * timers. The functions keep no state; they ask the game controller or cast the given sprite to
 * the engine type they need. Where the cast fails, most give a neutral answer or do nothing, while
 * the HP and energy accessors, `require` and `sideList` raise a ScriptError. Callers that must
 * tell a missing sprite from a real value should mind which kind they use.
 */
#include "GameSprites.h"

#include <algorithm>

#include "ctrl/GameLogic.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/FighterVO.h"
#include "data/GameRunDataVO.h"
#include "data/TeamVO.h"
#include "fighter/Assister.h"
#include "fighter/Bullet.h"
#include "fighter/FighterAttacker.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "interfaces/BaseGameSprite.h"
#include "rt/ScriptError.h"
#include "state/GameState.h"

namespace kit::sprites {

// Points at the screen's own list, so a change made through it reorders the running fight. Null
// while there is no controller or no game state.
std::vector<qarn::GameSpritePtr>* list() {
    auto* ctrl = qarn::GameCtrl::I();
    auto screen = ctrl ? ctrl->gameState : nullptr;
    return screen ? &screen->getGameSprites() : nullptr;
}

// Matches by the address of the display object, not by name or position.
qarn::GameSpritePtr of(const rt::DisplayObject& display) {
    auto* all = list();
    if (!all) return nullptr;
    for (const auto& sp : *all)
        if (sp && sp->getDisplay().get() == &display) return sp;
    return nullptr;
}

// Tries the clip itself, then its direct parent, and climbs no further: a clip nested two levels
// below a sprite's display finds none.
qarn::GameSpritePtr own(const rt::DisplayObject& clip) {
    if (auto sp = of(clip)) return sp;
    auto up = clip.parent();
    return up ? of(*up) : nullptr;
}

int indexOf(const qarn::GameSpritePtr& sprite) {
    auto* all = list();
    if (!all || !sprite) return -1;
    auto it = std::find(all->begin(), all->end(), sprite);
    return it == all->end() ? -1 : static_cast<int>(it - all->begin());
}

// Rotates only the span between the two places, so the other sprites keep their order. From A B C
// D, moving 0 to 2 gives B C A D, and moving 2 to 0 gives C A B D. An index out of range, such as
// the -1 of `indexOf`, leaves the list alone.
void moveToIndex(int from, int to) {
    auto* all = list();
    const int n = all ? static_cast<int>(all->size()) : 0;
    if (from == to || from < 0 || to < 0 || from >= n || to >= n) return;
    auto& v = *all;
    if (from < to)
        std::rotate(v.begin() + from, v.begin() + from + 1, v.begin() + to + 1);
    else
        std::rotate(v.begin() + to, v.begin() + from, v.begin() + from + 1);
}

void placeBeside(const qarn::GameSpritePtr& sprite, const qarn::GameSpritePtr& reference, bool after, bool adjacent) {
    const int i = indexOf(sprite), r = indexOf(reference);
    if (i < 0 || r < 0) return;
    // Without `adjacent`, being anywhere on the wanted side is enough and the sprite stays where
    // it is; with it, the sprite must be the direct neighbour.
    const bool inPlace = adjacent ? (after ? i == r + 1 : i == r - 1) : (after ? i > r : i < r);
    if (inPlace) return;
    // Taking the sprite out from below the reference shifts the reference down by one, hence the
    // two targets. In A B C D, putting A after C moves 0 to 2 and gives B C A D; putting D after A
    // moves 3 to 1 and gives A D B C.
    if (after)
        moveToIndex(i, i < r ? r : r + 1);
    else
        moveToIndex(i, i > r ? r : r - 1);
}

// The search is limited to the sprite's own team, so a sprite without a team finds nothing.
qarn::GameSpritePtr attackerNamed(const qarn::GameSpritePtr& sprite, std::string_view name) {
    auto team = sprite ? sprite->team() : rt::Ref<qarn::TeamVO>();
    auto* game = qarn::GameCtrl::I();
    if (!team.get() || !game) return nullptr;
    return game->getAttacker(std::string(name), team->id);
}

// Returns the former owner so that a caller can hand the bullet back. Null can mean that nothing
// was done, or that the bullet had no owner before.
qarn::GameSpritePtr takeOverBullet(const qarn::GameSpritePtr& bullet, const qarn::GameSpritePtr& owner) {
    auto shot = std::dynamic_pointer_cast<qarn::Bullet>(bullet);
    if (!shot || !owner) return nullptr;
    qarn::GameSpritePtr previous(shot->owner());
    // The old team is read from the bullet itself, so the bullet must leave it before the new team
    // is set; otherwise it would stay among the old team's children.
    if (auto team = shot->team().get()) team->removeChild(bullet);
    shot->owner(owner);
    auto team = std::shared_ptr<qarn::TeamVO>(owner->team());
    shot->team(team);
    if (team) team->addChild(bullet);
    return previous;
}

// Null both when the handle finds nothing and when it finds something that is no sprite.
qarn::GameSpritePtr of(const EngineRef& handle) { return std::dynamic_pointer_cast<qarn::IGameSprite>(handle.resolve()); }

// For callers that cannot go on without a sprite: the error names the handle, where `of` would
// give null.
qarn::GameSpritePtr require(const EngineRef& handle) {
    auto sprite = of(handle);
    if (!sprite) throw rt::ScriptError("call on none: " + handle.what() + " is no sprite");
    return sprite;
}

qarn::GameSpritePtr asFighter(const qarn::GameSpritePtr& sprite) {
    return std::dynamic_pointer_cast<qarn::FighterMain>(sprite) ? sprite : nullptr;
}

qarn::GameSpritePtr targetOf(const qarn::GameSpritePtr& fighter) {
    auto main = std::dynamic_pointer_cast<qarn::FighterMain>(fighter);
    return main ? qarn::GameSpritePtr(main->getCurrentTarget()) : nullptr;
}

// Answers true for null and for a sprite that is no BaseGameSprite, so true does not prove that a
// sprite is there.
bool alive(const qarn::GameSpritePtr& sprite) {
    auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite);
    return !base || base->isAlive;
}

qarn::GameSpritePtr asBullet(const qarn::GameSpritePtr& sprite) {
    return std::dynamic_pointer_cast<qarn::Bullet>(sprite) ? sprite : nullptr;
}

// Returns a copy, so the caller may change or keep it without touching the fighter's own list.
std::vector<qarn::GameSpritePtr> targetsOf(const qarn::GameSpritePtr& fighter) {
    auto main = std::dynamic_pointer_cast<qarn::FighterMain>(fighter);
    if (!main) return {};
    auto targets = main->getTargets();
    if (!targets) return {};
    return *targets;
}

// Asks the engine's own death check instead of reading `isAlive`, so it need not agree with
// `alive`; for anything but a fighter it answers false.
bool knockedOut(const qarn::GameSpritePtr& fighter) {
    auto main = std::dynamic_pointer_cast<qarn::FighterMain>(fighter);
    return main && qarn::GameLogic::checkFighterDie(*main);
}

qarn::GameSpritePtr asAttackSprite(const qarn::GameSpritePtr& sprite) {
    return std::dynamic_pointer_cast<qarn::FighterAttacker>(sprite) ? sprite : nullptr;
}

qarn::GameSpritePtr ownerOf(const qarn::GameSpritePtr& sprite) {
    auto attack = std::dynamic_pointer_cast<qarn::FighterAttacker>(sprite);
    return attack ? qarn::GameSpritePtr(attack->getOwner()) : nullptr;
}

// An empty result means there is no velocity to read, as distinct from a sprite at rest, which
// gives 0 and 0.
std::optional<std::array<double, 2>> velocity(const qarn::GameSpritePtr& sprite) {
    auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite);
    if (!base) return std::nullopt;
    return std::array<double, 2>{base->getVecX(), base->getVecY()};
}

// An axis passed as nullopt keeps its speed, so one can be set without reading the other first.
void setVelocity(const qarn::GameSpritePtr& sprite, std::optional<double> x, std::optional<double> y) {
    auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite);
    if (!base) return;
    if (x) base->setVecX(*x);
    if (y) base->setVecY(*y);
}

bool touchesSide(const qarn::GameSpritePtr& sprite) {
    auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite);
    return base && base->getIsTouchSide();
}

// Two vertical speeds count, the main one and that of `getVec2`, so a sprite carried by the second
// alone still counts as moving.
bool movesVertically(const qarn::GameSpritePtr& sprite) {
    auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite);
    return base && (base->getVecY() != 0 || base->getVec2().y != 0);
}

void addDamping(const qarn::GameSpritePtr& sprite, double x, double y) {
    if (auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite)) base->addDamping(x, y);
}

void setInAir(const qarn::GameSpritePtr& sprite, bool on) {
    if (auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite)) base->setInAir(on);
}

void setAttackRate(const qarn::GameSpritePtr& sprite, double rate) {
    if (auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite)) base->attackRate(rate);
}

void setAppliesGravity(const qarn::GameSpritePtr& sprite, bool on) {
    if (auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite)) base->isApplyG = on;
}

void setAlive(const qarn::GameSpritePtr& sprite, bool on) {
    if (auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite)) base->isAlive = on;
}

void setHittable(const qarn::GameSpritePtr& sprite, bool on) {
    if (auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite)) base->isAllowBeHit = on;
}

bool losesHp(const qarn::GameSpritePtr& sprite) {
    auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite);
    return base && base->isAllowLoseHP;
}

void setLosesHp(const qarn::GameSpritePtr& sprite, bool on) {
    if (auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite)) base->isAllowLoseHP = on;
}

namespace {

// The reference points into the caller's sprite, so it is good only while somebody still holds
// that sprite.
qarn::BaseGameSprite& withHp(const qarn::GameSpritePtr& sprite) {
    auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite);
    if (!base) throw rt::ScriptError("call on none: a sprite with HP");
    return *base;
}

qarn::FighterMain& withEnergy(const qarn::GameSpritePtr& fighter) {
    auto main = std::dynamic_pointer_cast<qarn::FighterMain>(fighter);
    if (!main) throw rt::ScriptError("call on none: a fighter with energy");
    return *main;
}

}  // namespace

double energy(const qarn::GameSpritePtr& fighter) { return withEnergy(fighter).energy; }

// Unlike `energy`, this answers false for a sprite that is no fighter instead of raising an error.
bool hasEnergy(const qarn::GameSpritePtr& fighter, double v, bool overload) {
    auto main = std::dynamic_pointer_cast<qarn::FighterMain>(fighter);
    return main && main->hasEnergy(v, overload);
}

double energyMax(const qarn::GameSpritePtr& fighter) { return withEnergy(fighter).energyMax; }

// Writes the value as given, with no limit to `energyMax` applied here.
void setEnergy(const qarn::GameSpritePtr& fighter, double v) { withEnergy(fighter).energy = v; }

double hp(const qarn::GameSpritePtr& sprite) { return withHp(sprite).hp; }

double hpMax(const qarn::GameSpritePtr& sprite) { return withHp(sprite).hpMax; }

// Sets the field directly, whereas `loseHp` goes through the sprite's own method.
void setHp(const qarn::GameSpritePtr& sprite, double v) { withHp(sprite).hp = v; }

void turnTo(const qarn::GameSpritePtr& sprite, int direct) {
    auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite);
    if (!base) return;
    base->direct(direct);
    auto& v = base->getVelocity();
    // Keeps the speed but points it the new way: with `direct` 1, a speed of -5 becomes 5, while 5
    // stays 5.
    if (v.x * direct < 0) v.x = -v.x;
}

void loseHp(const qarn::GameSpritePtr& sprite, double v) {
    if (auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite)) base->loseHp(v);
}

// Reading uses the hurt up: the power is saved before the hit is cleared, so a second call gives
// nullopt until a new hit arrives. `holdsHurt` looks without clearing.
std::optional<double> takeHurt(const qarn::GameSpritePtr& fighter) {
    auto main = std::dynamic_pointer_cast<qarn::FighterMain>(fighter);
    if (!main || !main->hurtHit.get()) return std::nullopt;
    const double power = main->hurtHit->power;
    main->hurtHit = nullptr;
    return power;
}

bool holdsHurt(const qarn::GameSpritePtr& fighter) {
    auto main = std::dynamic_pointer_cast<qarn::FighterMain>(fighter);
    return main && main->hurtHit.get();
}

// The team's own list rather than a copy, so edits by the caller change the team's membership.
std::vector<qarn::GameSpritePtr>& sideList(const qarn::GameSpritePtr& sprite) {
    auto team = sprite ? sprite->team() : nullptr;
    if (!team) throw rt::ScriptError("call on none: the sprite's team");
    return team->children;
}

std::optional<int> sideId(const qarn::GameSpritePtr& sprite) {
    auto team = sprite ? sprite->team() : nullptr;
    return team ? std::optional<int>(team->id) : std::nullopt;
}

std::optional<std::string> sideName(const qarn::GameSpritePtr& sprite) {
    auto team = sprite ? sprite->team() : nullptr;
    return team ? std::optional<std::string>(team->name) : std::nullopt;
}

void fighterEvent(const qarn::GameSpritePtr& fighter, std::string_view event) {
    if (auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(fighter))
        qarn::FighterEventDispatcher::dispatchEvent(base, event);
}

// The hit comes from the fighter's own hit model and is then applied to that same fighter. If no
// hit is found for `id`, nothing happens.
void hitByOwnAttack(const qarn::GameSpritePtr& fighter, const std::string& id, std::optional<rt::Rectangle> at) {
    auto main = std::dynamic_pointer_cast<qarn::FighterMain>(fighter);
    auto ctrler = main ? main->getCtrler() : nullptr;
    auto hit = ctrler && ctrler->hitModel ? ctrler->hitModel->getHitVO(id) : nullptr;
    if (hit) main->beHit(hit, at);
}

void die(const qarn::GameSpritePtr& fighter) {
    if (auto main = std::dynamic_pointer_cast<qarn::FighterMain>(fighter)) main->die();
}

void replaceSkill(const qarn::GameSpritePtr& fighter) {
    if (auto main = std::dynamic_pointer_cast<qarn::FighterMain>(fighter)) main->replaceSkill();
}

void delayCall(const qarn::GameSpritePtr& sprite, std::function<void()> func, int frames) {
    if (auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite)) base->delayCall(std::move(func), frames);
}

void delayAnimate(const qarn::GameSpritePtr& sprite, std::function<void()> func, int frames) {
    if (auto base = std::dynamic_pointer_cast<qarn::BaseGameSprite>(sprite)) base->setAnimateFrameOut(std::move(func), frames);
}

void leaveFight(const qarn::GameSpritePtr& sprite) {
    if (auto* ctrl = qarn::GameCtrl::I()) ctrl->removeGameSprite(sprite);
}

// Looks through both players' groups for the one holding this very assist object, and returns
// whoever is that group's current fighter at the time of the call.
qarn::GameSpritePtr fighterOfAssist(const qarn::GameSpritePtr& assist) {
    auto* ctrl = qarn::GameCtrl::I();
    const auto run = ctrl ? ctrl->gameRunData : nullptr;
    if (!run || !assist) return nullptr;
    for (const auto& group : {run->p1FighterGroup, run->p2FighterGroup})
        if (group && group->fuzhu.get() == assist.get()) return group->currentFighter;
    return nullptr;
}

// An empty text stands for a sprite that is no fighter as well as for a fighter without data.
std::string configuredName(const qarn::GameSpritePtr& fighter) {
    auto main = std::dynamic_pointer_cast<qarn::FighterMain>(fighter);
    return main && main->data.get() ? main->data->name : std::string();
}

}  // namespace kit::sprites
