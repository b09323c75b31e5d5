#pragma once
// The fight's live list of game sprites as a movie's scripts use it: the sprite of a clip
// (`$self_main`), a sprite's place in the list and moves within it. The logic loop updates
// the sprites in the list's order, so a movie that needs its code to run just before or
// just after another sprite's update moves a sprite of its own beside it.
//
//   auto self = kit::sprites::own(*this);                       // $self_main, or none
//   kit::sprites::placeBeside(front, owner, false, false);      // front stays before owner
//   kit::sprites::moveToIndex(0, 2);                            // [A B C D] -> [B C A D]
//
// Outside a fight (no fight screen) there is no list: lookups find none and moves do
// nothing.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EngineRef.h"
#include "interfaces/IGameSprite.h"
#include "rt/DisplayObject.h"
#include "rt/Rectangle.h"

namespace kit::sprites {

// The fight screen's list itself (not a copy), or none outside a fight.
std::vector<qarn::GameSpritePtr>* list();
// The first sprite of the list whose display is `display`, or none.
qarn::GameSpritePtr of(const rt::DisplayObject& display);
// A clip's own sprite (`$self_main`): the sprite whose display is the clip (an assist
// root, an attack clip) or else its parent (a fighter's character clip on its root).
qarn::GameSpritePtr own(const rt::DisplayObject& clip);
// The sprite's index in the list, or -1.
int indexOf(const qarn::GameSpritePtr& sprite);
// Moves the entry at `from` to `to`, the entries between shifting one place towards
// `from`; nothing when the two are equal or either lies outside the list.
void moveToIndex(int from, int to);
// Puts `sprite` directly after (`after`) or before `reference`. Nothing when either is
// not in the list or it already stands so: right beside it with `adjacent`, anywhere on
// that side without.
void placeBeside(const qarn::GameSpritePtr& sprite, const qarn::GameSpritePtr& reference, bool after,
                 bool adjacent = true);
// The first attack sprite (a launched attack clip) of `sprite`'s side whose display is
// named `name`, or none: the one whose controller the action machine's `getAttacker`
// answers, here the sprite itself, so its position and display can be read.
qarn::GameSpritePtr attackerNamed(const qarn::GameSpritePtr& sprite, std::string_view name);
// A bullet taken over by `owner`: out of its team's members, its owner and team those of
// `owner`, into that team's members; its speed, hits and definition stay. Returns the
// owner it had, or none (nothing changed) when either is missing or `bullet` is no bullet.
qarn::GameSpritePtr takeOverBullet(const qarn::GameSpritePtr& bullet, const qarn::GameSpritePtr& owner);

// What a movie's own rules read and write on a sprite beyond its position (the sprite's
// `x`, `y`) and its fields by name:
//
//   auto opponent = kit::sprites::require(ctrl.target.sprite);   // ScriptError on none
//   kit::sprites::setAlive(opponent, false);                     // out of target choice
//   if (auto power = kit::sprites::takeHurt(owner)) kit::sprites::loseHp(opponent, *power);

// The game sprite a handle refers to, or none (nothing there, or no game sprite).
qarn::GameSpritePtr of(const EngineRef& handle);
// The same; raises rt::ScriptError naming the handle when there is none.
qarn::GameSpritePtr require(const EngineRef& handle);
// The sprite when it is a fighter (not an assist, attack sprite or bullet), else none.
qarn::GameSpritePtr asFighter(const qarn::GameSpritePtr& sprite);
// The fighter's current target (`getCurrentTarget`: its opponent), or none for none or a
// sprite that is no fighter.
qarn::GameSpritePtr targetOf(const qarn::GameSpritePtr& fighter);
// The sprite when it is a bullet (a shot fired with `fire`), else none.
qarn::GameSpritePtr asBullet(const qarn::GameSpritePtr& sprite);
// The sprites a fighter's hits may land on (`getTargets`: the other sides' members); empty
// for a sprite that is no fighter or outside a fight.
std::vector<qarn::GameSpritePtr> targetsOf(const qarn::GameSpritePtr& fighter);
// The fighter is out by the round's rule (`checkFighterDie`: no HP left, never in training).
bool knockedOut(const qarn::GameSpritePtr& fighter);
// The sprite when it is an attack sprite (a launched attack clip), else none.
qarn::GameSpritePtr asAttackSprite(const qarn::GameSpritePtr& sprite);
// The sprite an attack sprite was launched for (`getOwner`: its fighter or assist), or
// none for a sprite that is no attack sprite.
qarn::GameSpritePtr ownerOf(const qarn::GameSpritePtr& sprite);
// The sprite's own velocity in screen axes (x right, y down), in pixels per logic frame,
// and its change; a none axis is left alone and the damping is untouched. None (and
// nothing written) for a sprite that keeps no velocity of its own.
std::optional<std::array<double, 2>> velocity(const qarn::GameSpritePtr& sprite);
void setVelocity(const qarn::GameSpritePtr& sprite, std::optional<double> x, std::optional<double> y);
// Whether the sprite moves up or down on its own: its velocity or its second velocity (the
// one a launch gives, `vec2`) has a vertical part. False for a sprite without them.
bool movesVertically(const qarn::GameSpritePtr& sprite);
// Adds to the sprite's damping; nothing for a sprite without one.
void addDamping(const qarn::GameSpritePtr& sprite, double x, double y);
// `setInAir`: the sprite counted in the air, or standing (its fall speed back to the
// floor's); nothing for a sprite without the flag.
void setInAir(const qarn::GameSpritePtr& sprite, bool on);
// The sprite's attack rate (`attackRate`: its hits' power is multiplied by it); nothing
// for a sprite without one.
void setAttackRate(const qarn::GameSpritePtr& sprite, double rate);
// Whether the position fix last held the sprite at a side of the stage
// (`getIsTouchSide`); false for a sprite that is no game sprite of the fight's kind.
bool touchesSide(const qarn::GameSpritePtr& sprite);
// `isApplyG`: whether gravity pulls the sprite; nothing for a sprite without the flag.
void setAppliesGravity(const qarn::GameSpritePtr& sprite, bool on);
// `isAlive`: false keeps the sprite out of the target choice. A sprite without the flag
// (a bullet) reads as alive, and writing it does nothing.
bool alive(const qarn::GameSpritePtr& sprite);
void setAlive(const qarn::GameSpritePtr& sprite, bool on);
// `isAllowBeHit`: false and no hit lands on the sprite; nothing for a sprite without it.
void setHittable(const qarn::GameSpritePtr& sprite, bool on);
// `isAllowLoseHP`: false and `loseHp` does nothing.
bool losesHp(const qarn::GameSpritePtr& sprite);
void setLosesHp(const qarn::GameSpritePtr& sprite, bool on);
// `hp` and `hpMax` of any sprite that has them (fighters and the engine's other sprites);
// rt::ScriptError for one without.
double hp(const qarn::GameSpritePtr& sprite);
double hpMax(const qarn::GameSpritePtr& sprite);
void setHp(const qarn::GameSpritePtr& sprite, double v);
// A fighter's `energy` and `energyMax`; rt::ScriptError for a sprite that is no fighter.
double energy(const qarn::GameSpritePtr& fighter);
// Whether the fighter may spend `v` energy (`hasEnergy`: it holds that much; with
// `overload`, also short of it while it is not overloaded); false for a sprite that is no
// fighter.
bool hasEnergy(const qarn::GameSpritePtr& fighter, double v, bool overload = false);
double energyMax(const qarn::GameSpritePtr& fighter);
void setEnergy(const qarn::GameSpritePtr& fighter, double v);
// The sprite faces `direct` (1 right, -1 left) and a sideways velocity it has turns with
// it, its speed kept (a turn in mid-flight).
void turnTo(const qarn::GameSpritePtr& sprite, int direct);
// The engine's damage rule (`loseHp`): the sprite's defence applied, no death.
void loseHp(const qarn::GameSpritePtr& sprite, double v);
// The power of the fighter's last hurting hit (`hurtHit`), cleared so that each hurt is
// taken once; none when it carries none or is no fighter.
std::optional<double> takeHurt(const qarn::GameSpritePtr& fighter);
// Whether a fighter holds a hurt (its `hurtHit`: a hit that hurt it or struck its armour,
// kept until it returns to neutral); false for none or a sprite that is no fighter.
bool holdsHurt(const qarn::GameSpritePtr& fighter);
// The sprite's side (its `team`): the list of its members, which the hit test and the
// target choice pair sprites by (a sprite listed in another side's list is taken for one
// of them), its id and name. rt::ScriptError, or none, for a sprite without a side.
std::vector<qarn::GameSpritePtr>& sideList(const qarn::GameSpritePtr& sprite);
std::optional<int> sideId(const qarn::GameSpritePtr& sprite);
std::optional<std::string> sideName(const qarn::GameSpritePtr& sprite);
// Sends one of the fighter events ("HURT_RESUME", "ADD_ASSISTER", or a movie's own name)
// for the fighter to their listeners, as the engine raises them. Nothing for a sprite
// that is no fighter.
void fighterEvent(const qarn::GameSpritePtr& fighter, std::string_view event);
// The fighter struck by its own attack `id` (from its own hit model) through its `beHit`,
// at the hit rectangle `at`; nothing for a sprite that is no fighter or lacks the attack.
void hitByOwnAttack(const qarn::GameSpritePtr& fighter, const std::string& id, std::optional<rt::Rectangle> at);
// The fighter knocked out (`die`): its death sequence starts. Nothing for a sprite that
// is no fighter.
void die(const qarn::GameSpritePtr& fighter);
// The fighter's substitution (`replaceSkill`): out of its hurt, unhittable a while.
void replaceSkill(const qarn::GameSpritePtr& fighter);
// `func` on the sprite's `frames`-th logic frame from now (`delayCall`); the call goes
// with the sprite. Nothing for a sprite the engine does not update so.
void delayCall(const qarn::GameSpritePtr& sprite, std::function<void()> func, int frames);
// `func` on the sprite's `frames`-th animation tick from now (`setAnimateFrameOut`); the
// call goes with the sprite. Nothing for a sprite the engine does not animate so.
void delayAnimate(const qarn::GameSpritePtr& sprite, std::function<void()> func, int frames);
// Takes the sprite out of the fight's list (`removeGameSprite`); nothing outside a fight.
void leaveFight(const qarn::GameSpritePtr& sprite);
// The fighter on the side whose assist is `assist` in the run's data (the side's
// current fighter), or none.
qarn::GameSpritePtr fighterOfAssist(const qarn::GameSpritePtr& assist);
// The name in the fighter's configured record (`data.name`); empty for a summon or a
// sprite that is no fighter.
std::string configuredName(const qarn::GameSpritePtr& fighter);

}  // namespace kit::sprites
