// The kit's reach into the fight for a movie's own rules, in a real fight through the
// fixture fighter kit_pieces: another fighter's controllers through a handle on its
// sprite, the sprite rules (HP and its loss, hurts taken once, the target-choice flag,
// sides, events, leaving, an attack sprite's owner and velocity) and what the whole fight
// shares (the camera among it).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "FightSteps.h"
#include "FighterHandles.h"
#include "GameSprites.h"
#include "HitFreezes.h"
#include "HudBar.h"
#include "ctrl/EffectCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/EffectModel.h"
#include "data/EffectVO.h"
#include "data/GameRunDataVO.h"
#include "data/TeamVO.h"
#include "fighter/Bullet.h"
#include "fighter/FighterAction.h"
#include "fighter/FighterAttacker.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "map/MapMain.h"
#include "rt/Listener.h"
#include "state/GameCamera.h"
#include "state/GameState.h"
#include "rt/ScriptError.h"
#include "support/MovieRig.h"
#include "ui/movies/HpBarBarMC.h"

namespace {

// Every test starts with enter(), which opens the fight, and then compares what a kit helper says
// or does with the engine's own objects. Many kit helpers only build a step: the second pair of
// parentheses in a line such as pause()() is what runs it.
class FightReachTest : public testsupport::MovieRig {
protected:
    // A fatal failure in a helper leaves only that helper, so the tests wrap their call of enter()
    // in the same macro to stop as well.
    void enter() { ASSERT_NO_FATAL_FAILURE(fight("kit_pieces", "", {{"kit_pieces", "assets/test/fighter/kit_pieces.movie", 1}})); }
    // This is a reference to the opponent's live action slots, so a test can both set a slot and
    // see what the kit did to it.
    qarn::FighterAction& opponentSlots() const { return *opponent()->getCtrler()->getMcCtrl()->getAction(); }
};

TEST_F(FightReachTest, AHandleOnASpriteReachesThatFightersControllersByNameAndFailsOnNone) {
    ASSERT_NO_FATAL_FAILURE(enter());
    qarn::GameSpritePtr held;
    // The lambda captures held by reference and is asked again at each use, so the same handles
    // follow it from nothing to the opponent and then to a plain sprite.
    const kit::EngineRef find([&] { return std::dynamic_pointer_cast<rt::Object>(held); }, "the held");
    const kit::FighterHandles other{find};
    // The second argument makes the handles quiet: a step that finds no fighter is skipped, where
    // the handles above throw a script error.
    const kit::FighterHandles quiet{find, true};

    EXPECT_THROW(other.machine.closes(kit::Slot::attack)(), rt::ScriptError) << "none there: the script ends";
    EXPECT_NO_THROW(quiet.machine.setAllAct()());

    held = opponent();
    EXPECT_EQ(other.fighter.ref().resolve(), opponent()->getCtrler());
    // The slot is filled by hand first, so that the empty slot after closes() can only be the work
    // of that step.
    opponentSlots().defense = "防御";
    other.machine.closes(kit::Slot::defense)();
    EXPECT_FALSE(opponentSlots().defense.has_value());
    other.machine.setAllAct()();
    EXPECT_TRUE(opponentSlots().defense.has_value()) << "reopened by the opponent's own machine";
    other.sprite.put("fzqi", 40);
    EXPECT_EQ(opponent()->fzqi, 40);
    EXPECT_EQ(other.buffs.resolve(), opponent()->getBuffCtrl());

    held = probe(1);
    // Here the sprite is found but is no fighter, which must fail in the same way as finding no
    // sprite at all; the quiet handles pass over both.
    EXPECT_THROW(other.machine.setAllAct()(), rt::ScriptError) << "a sprite that is no fighter has no machine";
    EXPECT_NO_THROW(quiet.machine.setAllAct()());
}

TEST_F(FightReachTest, TheSpriteRulesReadAndWriteWhatTheEngineKeeps) {
    ASSERT_NO_FATAL_FAILURE(enter());
    const qarn::GameSpritePtr opp = opponent(), mine = me();
    const auto spike = probe(1);
    namespace s = kit::sprites;

    // A hurt is taken once.
    EXPECT_FALSE(s::takeHurt(opp));
    auto hit = rt::make<qarn::HitVO>();
    hit->power = 70;
    opponent()->hurtHit = hit;
    // Taking the hurt returns the hit's power, 70, and clears hurtHit, which is why the second
    // take below finds nothing. A sprite that is no fighter has no hurt to take either.
    EXPECT_EQ(s::takeHurt(opp), 70.0);
    EXPECT_FALSE(opponent()->hurtHit);
    EXPECT_FALSE(s::takeHurt(opp));
    EXPECT_FALSE(s::takeHurt(spike));

    // HP, and its loss by the engine's rule, which the flag switches off.
    s::setHp(opp, 500);
    EXPECT_EQ(s::hp(opp), 500);
    EXPECT_EQ(s::hpMax(opp), opponent()->hpMax);
    s::setLosesHp(opp, false);
    EXPECT_FALSE(s::losesHp(opp));
    // With the flag off, a loss of 100 must leave HP at exactly 500.
    s::loseHp(opp, 100);
    EXPECT_EQ(opponent()->hp, 500);
    s::setLosesHp(opp, true);
    s::loseHp(opp, 100);
    // Only a drop is checked, not a value of 400, because the engine's rule decides how much of
    // the 100 is lost.
    EXPECT_LT(opponent()->hp, 500);
    // Null is not handled alike by all the rules: reading HP or the side's list throws, the side's
    // id comes back empty, and the alive flag reads as true.
    EXPECT_THROW(s::hp(nullptr), rt::ScriptError);

    // Out of the target choice and back; a sprite without the flag reads as alive.
    s::setAlive(opp, false);
    EXPECT_FALSE(opponent()->isAlive);
    EXPECT_FALSE(s::alive(opp));
    s::setAlive(opp, true);
    EXPECT_TRUE(s::alive(opp));
    EXPECT_TRUE(s::alive(nullptr));

    // Sides, fighters, names, turns.
    EXPECT_EQ(s::sideId(opp), opponent()->team()->id);
    EXPECT_EQ(s::sideName(mine), me()->team()->name);
    const auto& list = s::sideList(opp);
    EXPECT_NE(std::ranges::find(list, opp), list.end());
    EXPECT_THROW(s::sideList(nullptr), rt::ScriptError);
    EXPECT_FALSE(s::sideId(nullptr));
    EXPECT_EQ(s::asFighter(opp), opp);
    EXPECT_FALSE(s::asFighter(spike));
    EXPECT_EQ(s::configuredName(mine), me()->data->name);
    EXPECT_EQ(s::configuredName(spike), "");
    me()->direct(1);
    me()->getVelocity().x = 5;
    // A turn that changes the facing mirrors the horizontal velocity, 5 to -5. The second turn to
    // the same side must change nothing; mirroring again would give 5.
    s::turnTo(mine, -1);
    EXPECT_EQ(me()->direct(), -1);
    EXPECT_EQ(me()->getVelocity().x, -5) << "the flight turns with the facing";
    s::turnTo(mine, -1);
    EXPECT_EQ(me()->getVelocity().x, -5);
    // Both calls get a reference that resolves to nothing: of() passes the absence on to its
    // caller, while require() throws.
    EXPECT_FALSE(s::of(kit::EngineRef([] { return rt::ObjectPtr(); }, "none")));
    EXPECT_THROW(s::require(kit::EngineRef([] { return rt::ObjectPtr(); }, "none")), rt::ScriptError);
}

TEST_F(FightReachTest, AnAttackSpritesOwnerVelocityAndGravityAndNoneForOtherSprites) {
    ASSERT_NO_FATAL_FAILURE(enter());
    namespace s = kit::sprites;
    // The attack sprite is built around a bare clip and is not added to the fight, since these
    // rules need only the sprite and its owner.
    auto attack = rt::make<qarn::FighterAttacker>(rt::make<rt::MovieClip>());
    attack->setOwner(me());
    const qarn::GameSpritePtr sprite = attack, mine = me();

    EXPECT_EQ(s::asAttackSprite(sprite), sprite);
    EXPECT_EQ(s::ownerOf(sprite), mine);
    // Fighters, a probe and null all count as no attack sprite, so asking for their owner gives
    // none rather than an error.
    for (const auto& other : std::vector<qarn::GameSpritePtr>{mine, opponent(), probe(1), nullptr}) {
        EXPECT_FALSE(s::asAttackSprite(other));
        EXPECT_FALSE(s::ownerOf(other));
    }
    attack->setOwner(nullptr);
    EXPECT_FALSE(s::ownerOf(sprite)) << "an owner gone is none";

    attack->setVecX(3);
    attack->setVecY(-2);
    // From (3, -2), setting only y to 5 gives (3, 5); setting only x to -8 then gives (-8, 5).
    s::setVelocity(sprite, std::nullopt, 5);
    EXPECT_EQ(s::velocity(sprite), (std::array<double, 2>{3, 5})) << "a none axis is left alone";
    s::setVelocity(sprite, -8, std::nullopt);
    EXPECT_EQ(s::velocity(sprite), (std::array<double, 2>{-8, 5}));
    s::setAppliesGravity(sprite, false);
    EXPECT_FALSE(attack->isApplyG);
    s::setAppliesGravity(sprite, true);
    EXPECT_TRUE(attack->isApplyG);
    // For null, reading the velocity gives none and the two setters do nothing, so a caller need
    // not check the sprite first.
    EXPECT_FALSE(s::velocity(nullptr));
    EXPECT_NO_THROW(s::setVelocity(nullptr, 1, 1));
    EXPECT_NO_THROW(s::setAppliesGravity(nullptr, false));
}

TEST_F(FightReachTest, AFightersTargetEnergyAndMotionAndNothingForOtherSprites) {
    ASSERT_NO_FATAL_FAILURE(enter());
    namespace s = kit::sprites;
    const qarn::GameSpritePtr mine = me(), opp = opponent();
    const auto spike = probe(1);

    EXPECT_EQ(s::targetOf(mine), opp);
    // The result of one lookup is fed into the next, which works because targets come back as the
    // same kind of sprite pointer the rule takes.
    EXPECT_EQ(s::targetOf(s::targetOf(mine)), mine) << "the opponent's own target";
    EXPECT_FALSE(s::targetOf(spike));
    EXPECT_FALSE(s::targetOf(nullptr));

    me()->energyMax = 120;
    s::setEnergy(mine, 40);
    EXPECT_EQ(me()->energy, 40);
    EXPECT_EQ(s::energy(mine), 40);
    EXPECT_EQ(s::energyMax(mine), 120);
    // Reading the energy of a sprite that is no fighter is an error, but asking whether it has
    // enough is simply false, even for 0.
    EXPECT_THROW(s::energy(spike), rt::ScriptError);
    // The bound is inclusive: with 40 in store, a cost of 40 can be paid and 41 cannot.
    EXPECT_TRUE(s::hasEnergy(mine, 40));
    EXPECT_FALSE(s::hasEnergy(mine, 41));
    EXPECT_FALSE(s::hasEnergy(spike, 0));

    s::setHittable(opp, false);
    EXPECT_FALSE(opponent()->isAllowBeHit);
    s::setHittable(opp, true);
    EXPECT_TRUE(opponent()->isAllowBeHit);
    s::setAttackRate(opp, 1.5);
    EXPECT_EQ(opponent()->attackRate(), 1.5);

    // Moving vertically: on its own velocity or on the second one a launch gives.
    me()->setVecY(0);
    // Both velocities are cleared first, and each is then set alone, so that either one is shown
    // to count without the other.
    me()->getVec2().y = 0;
    EXPECT_FALSE(s::movesVertically(mine));
    me()->setVecY(-3);
    EXPECT_TRUE(s::movesVertically(mine));
    me()->setVecY(0);
    me()->getVec2().y = 2;
    EXPECT_TRUE(s::movesVertically(mine));
    me()->getVec2().y = 0;
    // Damping is added to what is there, so the old value is read first and the check expects it
    // plus 3.
    const double damping = me()->getDampingY();
    s::addDamping(mine, 0, 3);
    EXPECT_EQ(me()->getDampingY(), damping + 3);
    s::setInAir(mine, true);
    EXPECT_TRUE(me()->isInAir);
    s::setInAir(mine, false);
    EXPECT_FALSE(me()->isInAir);

    // Whom its hits may land on; a round's knock-out never comes in training.
    const auto targets = s::targetsOf(mine);
    EXPECT_NE(std::ranges::find(targets, opp), targets.end());
    EXPECT_EQ(std::ranges::find(targets, mine), targets.end());
    s::setHp(opp, 0);
    EXPECT_FALSE(s::knockedOut(opp)) << "training";
    // HP is put back before the strikes and the stepped frames below, so they do not run with an
    // opponent at 0.
    s::setHp(opp, opponent()->hpMax);

    // Struck by its own attack, at a rectangle: the engine's hit rules run on itself.
    const double hp = me()->hp;
    s::hitByOwnAttack(mine, "k1", me()->getBodyArea());
    EXPECT_LT(me()->hp, hp);
    // An attack id without a hit record is passed over, and so is a missing rectangle here.
    EXPECT_NO_THROW(s::hitByOwnAttack(mine, "no such attack", std::nullopt));

    const qarn::GameSpritePtr shot = rt::make<qarn::Bullet>(rt::make<rt::MovieClip>());
    EXPECT_EQ(s::asBullet(shot), shot);
    EXPECT_FALSE(s::asBullet(mine));

    bool ticked = false;
    s::delayAnimate(mine, [&] { ticked = true; }, 2);
    // Eight frames leave room for the two animation ticks asked for; the check is that the
    // callback has run by then, not on which frame.
    frames(8);
    EXPECT_TRUE(ticked);

    // The fighter-only rules are run on a plain sprite and on null: the questions answer empty,
    // false or none, and the setters must not throw.
    for (const auto& none : std::vector<qarn::GameSpritePtr>{spike, nullptr}) {
        EXPECT_TRUE(s::targetsOf(none).empty());
        EXPECT_FALSE(s::knockedOut(none));
        EXPECT_FALSE(s::asBullet(none));
        EXPECT_NO_THROW(s::hitByOwnAttack(none, "k1", std::nullopt));
        EXPECT_FALSE(s::movesVertically(none));
        EXPECT_NO_THROW(s::addDamping(none, 1, 1));
        EXPECT_NO_THROW(s::setInAir(none, true));
        EXPECT_NO_THROW(s::setHittable(none, false));
    }
}

TEST_F(FightReachTest, TheCameraGoesOntoOneDisplayAndBackToBothFighters) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto& fight = *qarn::GameCtrl::I()->gameState;
    ASSERT_TRUE(fight.camera);
    // The speed is kept so that the first run, with nothing to show, can be seen to leave the
    // camera alone.
    const int tween = fight.camera->tweenSpd;
    rt::DisplayObjectPtr shown;
    // The display is asked for when the step runs, not when it is built, so the one step does
    // nothing while shown is null and sets zoom 6 and speed 5 once it is filled.
    const auto on = kit::fight::cameraOn([&] { return shown; }, 6, 5);

    on();
    EXPECT_EQ(fight.camera->tweenSpd, tween) << "nothing to show: the camera is left as it is";
    shown = opponent()->getDisplay();
    on();
    EXPECT_EQ(fight.camera->getZoom(), 6);
    EXPECT_EQ(fight.camera->tweenSpd, 5);
    kit::fight::cameraResume()();
    // The camera is rendered once by hand before its zoom is read, so the test need not step the
    // whole fight.
    fight.camera->render();
    EXPECT_NE(fight.camera->getZoom(), 6) << "its own zoom again, for both fighters";
}

TEST_F(FightReachTest, AStrikeAtTheBodySparksOnTheOpponentsBodyArea) {
    ASSERT_NO_FATAL_FAILURE(enter());
    const kit::FighterCalls own{kit::EngineRef([this] { return rt::ObjectPtr(me()->getCtrler()); }, "mine")};
    const double hp = opponent()->hp;
    own.strikeTarget("k1", true)();
    EXPECT_LT(opponent()->hp, hp) << "the engine's hit rules ran";
    // A strike with an unknown attack id is dropped without an error, also when it is aimed at the
    // body.
    EXPECT_NO_THROW(own.strikeTarget("no such attack", true)());
}

TEST_F(FightReachTest, EventsDelayedCallsAndLeavingGoThroughTheEngine) {
    ASSERT_NO_FATAL_FAILURE(enter());
    int heard = 0;
    // The listener is a named object because removing it needs the same one that was added.
    rt::Listener count{[&] { ++heard; }};
    qarn::FighterEventDispatcher::addEventListener("HURT_RESUME", count);
    kit::sprites::fighterEvent(opponent(), "HURT_RESUME");
    kit::sprites::fighterEvent(nullptr, "HURT_RESUME");
    // The dispatcher is shared and outlives this test, while the listener refers to a local
    // counter, so it must be taken off before the test returns. The count of 1 also shows that the
    // event sent for null reached nobody.
    qarn::FighterEventDispatcher::removeEventListener("HURT_RESUME", count);
    EXPECT_EQ(heard, 1);

    bool called = false;
    kit::sprites::delayCall(opponent(), [&] { called = true; }, 3);
    frames(5);
    EXPECT_TRUE(called);

    const auto spike = probe(2);
    kit::sprites::leaveFight(spike);
    // An index of -1 means that the sprite is no longer in the fight's list.
    EXPECT_EQ(kit::sprites::indexOf(spike), -1);
    EXPECT_FALSE(kit::sprites::fighterOfAssist(spike)) << "no side has it for its assist";
}

TEST_F(FightReachTest, TheFightsSharedStateAnswersAndNothingOutsideAFight) {
    ASSERT_NO_FATAL_FAILURE(enter());
    EXPECT_EQ(kit::fight::screen(), qarn::GameCtrl::I()->gameState);
    EXPECT_TRUE(kit::fight::actionEnabled()());
    EXPECT_FALSE(kit::fight::paused()());
    EXPECT_FALSE(kit::fight::pauseMenuOpen()());
    EXPECT_EQ(kit::fight::playerBottom(), qarn::GameCtrl::I()->gameState->getMap()->playerBottom);
    EXPECT_TRUE(kit::fight::hudDisplay());
    // The fight is paused once through the engine and once through the kit, and the kit's resume
    // must undo both; after the kit's pause the menu must also be reported as closed.
    qarn::GameCtrl::I()->pause();
    EXPECT_TRUE(kit::fight::paused()());
    kit::fight::resume()();
    EXPECT_FALSE(kit::fight::paused()());
    kit::fight::pause()();
    EXPECT_TRUE(kit::fight::paused()());
    EXPECT_FALSE(kit::fight::pauseMenuOpen()()) << "the logic stops without the pause menu";
    kit::fight::resume()();
    EXPECT_FALSE(kit::fight::paused()());
    kit::fight::zoomBounds(1.5, 2)();
    EXPECT_EQ(qarn::GameCtrl::I()->gameState->camera->autoZoomMin, 1.5);
    EXPECT_EQ(qarn::GameCtrl::I()->gameState->camera->autoZoomMax, 2);
    // The limit belongs to a shared controller, so it is remembered and put back through the same
    // helper once the check is done.
    const int flashes = qarn::EffectCtrl::I()->shineMaxCount;
    kit::fight::shineLimit(1)();
    EXPECT_EQ(qarn::EffectCtrl::I()->shineMaxCount, 1);
    kit::fight::shineLimit(flashes)();
    const auto& map = *qarn::GameCtrl::I()->gameState->getMap();
    EXPECT_EQ(kit::fight::stageSides(), (std::array<double, 2>{map.left, map.right}));
    kit::fight::setRoundClock(42);
    EXPECT_EQ(qarn::GameCtrl::I()->gameRunData->gameTime, 42);
    EXPECT_EQ(kit::fight::roundClock(), 42);

    // The shared hit table's records, as the armoured hits are quieted.
    kit::steelHitsQuieted({"steel_hit_kan"})();
    auto record = qarn::EffectModel::I()->getEffect("steel_hit_kan");
    EXPECT_EQ(record->freeze, 0);
    EXPECT_FALSE(record->isSteelHit);
    EXPECT_FALSE(record->randRotate);
    // A guard effect's blend mode (put back: the table outlives the fight).
    auto guard = qarn::EffectModel::I()->getDefenseEffect(5);
    const std::string blend = guard->blendMode;
    kit::defenseBlend(5, "normal")();
    EXPECT_EQ(guard->blendMode, "normal");
    guard->blendMode = blend;
    // A sprite held at a side by the position fix touches it; none touches nothing.
    EXPECT_FALSE(kit::sprites::touchesSide(nullptr));
    // The opponent is put 50 px beyond the right side, where only the fight's position fix can
    // bring it back; the frames that follow give the fix time to hold it and mark the touch.
    opponent()->x(map.right + 50);
    frames(2);
    EXPECT_TRUE(kit::sprites::touchesSide(opponent()));

    // The bar geometry a movie's HUD bar draws to is the HP bar's.
    EXPECT_EQ(kit::HudBarClip::hpBarLength, qarn::uimovies::HpBarBarMC::LENGTH);
    EXPECT_EQ(kit::HudBarClip::hpBarAnchor, qarn::uimovies::HpBarBarMC::ANCHOR);
}

TEST_F(FightReachTest, TheOwnHitModelsHurtTypeIsRewrittenAndAQuietStrikeDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(enter());
    const kit::FighterCalls own{kit::EngineRef([this] { return rt::ObjectPtr(me()->getCtrler()); }, "mine")};
    auto model = me()->getCtrler()->hitModel;
    ASSERT_TRUE(model);
    const std::string id = "k1";  // the fixture's one attack
    ASSERT_TRUE(model->getHitVO(id));
    // hurtType builds a step to be run later, while setHurtType below writes at once; both reach
    // the same hit record, first with 2 and then with 0.
    own.hurtType(id, 2)();
    EXPECT_EQ(model->getHitVO(id)->hurtType, 2);
    own.setHurtType(id, 0);
    EXPECT_EQ(model->getHitVO(id)->hurtType, 0);
    EXPECT_NO_THROW(own.setHurtType("no such attack", 1));

    // Neither strike below may cost HP: the first names no known attack, the second has a real id
    // but no fighter behind its quiet handle.
    const double hp = opponent()->hp;
    EXPECT_NO_THROW(own.strikeTarget("no such attack")());
    const kit::FighterCalls missing{kit::EngineRef([] { return rt::ObjectPtr(); }, "missing"), true};
    EXPECT_NO_THROW(missing.strikeTarget(id)());
    EXPECT_EQ(opponent()->hp, hp);

    const kit::MachineCalls machine{kit::EngineRef([this] { return rt::ObjectPtr(me()->getCtrler()->getMcCtrl()); }, "mine")};
    EXPECT_FALSE(machine.hasAttacker("none of that name")());
    const kit::MachineCalls none{kit::EngineRef([] { return rt::ObjectPtr(); }, "none")};
    // This handle is not a quiet one, yet asking about an attacker on a missing machine answers
    // false instead of throwing.
    EXPECT_FALSE(none.hasAttacker("x")());
}

}  // namespace
