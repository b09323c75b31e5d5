// The phasing fighter through the engine, from its roster entry, against the fixture
// fighter test_veil (whose attack "打" strikes from its second frame): the attack table and
// statistics as the fight holds them, phasing in and out with its cost and cool-down, a
// hit during phasing, the perfect dodge, the starts the state bars, the wall crash of a
// launcher hit at the stage's side, and the debug keys.
#include <string>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/TeamVO.h"
#include "fighter/FighterAttacker.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "input/GameInputType.h"
#include "input/GameInputer.h"
#include "core/MainGame.h"
#include "ctrl/SoundCtrl.h"
#include "data/GameMode.h"
#include "data/EffectModel.h"
#include "data/EffectVO.h"
#include "data/GameRunDataVO.h"
#include "map/MapMain.h"
#include "rt/KeyboardEvent.h"
#include "state/GameState.h"
#include "support/HeldKeys.h"
#include "support/VeilFightRig.h"

namespace {

class PhasingFighterTest : public testsupport::VeilFightRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("phasingFighter", "", {{"test_veil", "assets/test/fighter/test_veil.movie", 1}},
                                                "test_veil"));
        frames(2);
    }
};

TEST_F(PhasingFighterTest, TheRosterEntryRegistersItsTableAndStatistics) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto& ctrler = *me()->getCtrler();
    EXPECT_EQ(ctrler.speed(), 14);
    EXPECT_EQ(ctrler.jumpPower(), 15);
    EXPECT_EQ(ctrler.heavy(), 3);
    EXPECT_EQ(ctrler.defenseType(), 2);
    auto& model = *ctrler.hitModel;
    for (const char* id : {"qiang", "bd", "swbsarm1", "ttzzcdsjjs", "SAI00"}) EXPECT_TRUE(model.getHitVO(id).get()) << id;
    EXPECT_EQ(model.getHitVO("k1P")->power, 100);
    EXPECT_DOUBLE_EQ(model.getHitVO("cbs1")->hity, -0.1);
    EXPECT_EQ(field("AllowBeVeil"), 1);
    EXPECT_EQ(field("hwall"), 0);
}

// From 20 energy the skill key phases the fighter in at no cost; hits pass through; once
// the window has gone the energy drains 1.5 a stage frame, and the first frame below 20
// ends the phasing into a cool-down, during which the key does nothing even with full
// energy.
TEST_F(PhasingFighterTest, PhasingDrainsEnergyAndEndsIntoACoolDown) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(drainsIntoACoolDown(1.5, 600));
    noScriptErrors();
}

// The opponent's attack inside the window is a perfect dodge: the flag, the red shine with
// its slow motion, and a third of the drain.
TEST_F(PhasingFighterTest, AnAttackInsideTheWindowIsAPerfectDodge) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(100);
    const double hp = me()->hp;
    ASSERT_TRUE(start(100, true));
    opponentAttacks();
    ASSERT_TRUE(waitFor([this] { return !live("CheckVeilMC"); }, 120));
    frames(4);
    EXPECT_TRUE(flag("VeilPro"));
    EXPECT_EQ(attackersNamed("xuxi1"), 1);
    EXPECT_EQ(me()->hp, hp) << "the attack passed through";
    me()->energy = 80;
    me()->useEnergy(0);
    frames(1);
    EXPECT_DOUBLE_EQ(me()->energy, 79.5);
    noScriptErrors();
}

// The key does nothing in the air or while hurt, whatever the permission says.
TEST_F(PhasingFighterTest, NoPhasingInTheAirOrWhileHurt) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->y(me()->y() - 200);
    me()->isInAir = true;
    EXPECT_FALSE(start(100, true));
    ASSERT_TRUE(waitFor([this] { return !me()->isInAir; }, 120));
    frames(4);
    ASSERT_TRUE(hitOnce("k1", 10));
    ASSERT_EQ(me()->actionState, 21);
    field("AllowBeVeil", 1);
    EXPECT_FALSE(start(100, true));
    noScriptErrors();
}

// "k11" of the fifth cut arms the wall crash: the opponent, launched into the stage's side
// while still hurt, meets one `wall1` turned by -90 degrees, which holds `hwall` at 999
// while it runs and gives it back to 0.
TEST_F(PhasingFighterTest, ALauncherHitIntoTheSideMeetsOneWall) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto* map = qarn::GameCtrl::I()->gameState->getMap().get();
    ASSERT_TRUE(map);
    me()->x(map->right - 260);
    opponentAt(90);
    ASSERT_TRUE(startAction("砍5"));
    ASSERT_TRUE(waitFor([this] { return field("hwall") == 999; }, 120)) << "no wall";
    auto wall = qarn::GameCtrl::I()->getAttacker("mc", me()->team()->id);
    ASSERT_TRUE(wall);
    EXPECT_DOUBLE_EQ(wall->mc()->rotation, -90);
    EXPECT_EQ(attackersNamed("mc"), 1);
    ASSERT_TRUE(waitFor([this] { return field("hwall") == 0; }, 80));
    EXPECT_EQ(attackersNamed("mc"), 1) << "one arming, one wall";
    noScriptErrors();
}

// X adds 100 super gauge while the fighter is in the fight; once released it answers no key.
TEST_F(PhasingFighterTest, TheGaugeKeyAddsSuperGaugeUntilTheFighterLeaves) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 50;
    auto key = std::make_shared<rt::KeyboardEvent>(rt::KeyboardEvent::KEY_DOWN, 88);
    runtime.stage()->dispatchEvent(key);
    EXPECT_EQ(me()->qi, 150);
    auto keep = clip();
    root()->gotoAndStop(1);
    ASSERT_FALSE(keep->parent()) << "released";
    runtime.stage()->dispatchEvent(std::make_shared<rt::KeyboardEvent>(rt::KeyboardEvent::KEY_DOWN, 88));
    EXPECT_EQ(me()->qi, 150);
}

// The wood prison made on the opponent holds it where the prison stood a stage frame
// before, also after a knock-back; it stands at stage 1 until its release frame, which
// sets the stage back to 0, and leaves the fight soon after.
TEST_F(PhasingFighterTest, TheWoodPrisonHoldsAndReleasesTheOpponent) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(150);
    field("woodhit", 1);
    ASSERT_TRUE(startAction("砍技2"));
    ASSERT_TRUE(waitFor([this] { return live("WoodHit"); }, 60)) << "the spawner made no prison";
    EXPECT_FALSE(flag("woodhit"));
    frames(6);
    EXPECT_EQ(field("isOnWood"), 1);
    const double heldX = opponent()->x();
    opponent()->x(heldX + 80);
    frames(2);
    EXPECT_NEAR(opponent()->x(), heldX, 1) << "back where the prison holds it";
    ASSERT_TRUE(waitFor([this] { return field("isOnWood") == 0; }, 200));
    auto prison = qarn::GameCtrl::I()->getAttacker("WoodHit", me()->team()->id);
    ASSERT_TRUE(waitFor([this] { return !live("WoodHit"); }, 120))
        << "prison frame " << (prison ? std::dynamic_pointer_cast<rt::MovieClip>(prison->mc())->currentFrame() : -1) << " paused "
        << ctrl()->isPause();
    const double freeX = opponent()->x() + 60;
    opponent()->x(freeX);
    frames(2);
    EXPECT_NEAR(opponent()->x(), freeX, 1) << "released";
    noScriptErrors();
}

// The wood special picks its variant on its first frame: the base special on a fighter's
// first use, "招201" once the wood has shown (and the flag goes down), "招21" while phasing
// whatever the flag says.
struct WoodCase {
    const char* name;
    bool woodShown;
    bool phasing;
    const char* plays;
};

class WoodSpecialTest : public PhasingFighterTest, public testing::WithParamInterface<WoodCase> {};
INSTANTIATE_TEST_SUITE_P(Variants, WoodSpecialTest,
                         testing::Values(WoodCase{"FirstUse", false, false, "招2"}, WoodCase{"AfterTheWood", true, false, "招201"},
                                         WoodCase{"WhilePhasing", true, true, "招21"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_P(WoodSpecialTest, TheWoodSpecialPicksItsVariant) {
    const WoodCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    if (c.woodShown) field("WoodHuo", 1);
    if (c.phasing) ASSERT_TRUE(start(100, true));
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(waitFor([this] { return frame() > 342; }, 20));
    EXPECT_EQ(label(), c.plays);
    EXPECT_EQ(field("WoodHuo"), c.woodShown || c.phasing ? 0 : 1) << "the flag is down after a variant, up after the base";
    noScriptErrors();
}

// Supers that go on into a second move when their blow connects: "ASSAULT" into the
// summon finisher, "MULTI" into "MULTI#2".
struct FollowOn {
    const char* super;
    const char* into;
};

class FollowOnTest : public PhasingFighterTest, public testing::WithParamInterface<FollowOn> {};
INSTANTIATE_TEST_SUITE_P(Supers, FollowOnTest, testing::Values(FollowOn{"ASSAULT", "超必杀1"}, FollowOn{"MULTI", "MULTI#2"}),
                         [](const auto& i) { return i.index == 0 ? std::string("Assault") : std::string("Multi"); });

TEST_P(FollowOnTest, AConnectingBlowGoesOnIntoTheSecondPart) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(90);
    ASSERT_TRUE(startAction(GetParam().super));
    EXPECT_TRUE(waitFor([this] { return label() == GetParam().into; }, 1200)) << "ended in " << label();
    noScriptErrors();
}

// The win after a finisher that left the opponent at 1 HP or less plays its own voice bank
// and clears the mark, so the next win is a plain one.
TEST_F(PhasingFighterTest, TheWinClearsTheNearKnockOutMark) {
    ASSERT_NO_FATAL_FAILURE(fight());
    field("isDie", 1);
    play("胜利");
    ASSERT_TRUE(until(1754));
    EXPECT_FALSE(flag("isDie"));
    noScriptErrors();
}

// The wood special's fire hit rewrites its own hurt type by the prison and takes the
// burning overlay off fire hits for good.
TEST_F(PhasingFighterTest, TheFireHitLosesItsOverlayForGood) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto record = qarn::EffectModel::I()->getHitEffect(7);
    const auto before = record->specialEffectId;
    field("WoodHuo", 1);  // the wood has shown: the special plays on as "招201"
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(until(420));
    EXPECT_FALSE(record->specialEffectId.has_value());
    EXPECT_EQ(me()->getCtrler()->hitModel->getHitVO("zhh2")->hurtType, 1) << "no prison: knock-down";
    record->specialEffectId = before;
    noScriptErrors();
}

// The finisher lays the summon cut-scene over the fight with a mirrored, tilted copy of the
// opponent's clip, takes seven seconds off the round clock (down to 1 at the least), holds
// the fight through the scene's middle with the music paused and the stage at 30, and
// gives everything back at its end; in a real fight that also holds when the stolen clock
// ends the round by time while the scene plays on.
struct Summon {
    int clock;
    int left;
    bool realFight;
};

class SummonTest : public PhasingFighterTest, public testing::WithParamInterface<Summon> {
protected:
    int mode() const override { return GetParam().realFight ? qarn::GameMode::SINGLE_VS_CPU : MovieRig::mode(); }
};
INSTANTIATE_TEST_SUITE_P(Clocks, SummonTest,
                         testing::Values(Summon{30, 23, false}, Summon{6, 1, false}, Summon{3, 1, false}, Summon{7, 0, true}),
                         [](const auto& i) { return "From" + std::to_string(i.param.clock) + (i.param.realFight ? "InARealFight" : ""); });

TEST_P(SummonTest, TheCutSceneHoldsTheFightAndGivesItBack) {
    const Summon& p = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    runtime.stage()->addChild(screen);  // on show, as in the game: what is laid on it plays
    auto game = rt::make<qarn::MainGame>();
    game->setFPS(60);
    opponentAt(100);
    ctrl()->gameRunData->gameTime = p.clock;
    play("超必杀1");
    ASSERT_TRUE(until(1510));
    frames(1);
    auto& fightScreen = *ctrl()->gameState;
    auto scene = std::dynamic_pointer_cast<rt::MovieClip>(fightScreen.getChildAt(fightScreen.numChildren() - 1));
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->name, "cbsvideo2");
    auto copy = std::dynamic_pointer_cast<rt::MovieClip>(scene->getChildByName("mc"));
    ASSERT_TRUE(copy);
    EXPECT_GE(scene->getChildIndex(copy), 10) << "above the scene's first ten children";
    EXPECT_DOUBLE_EQ(copy->rotation, -5);
    ASSERT_TRUE(waitFor([this] { return ctrl()->isPause(); }, 20)) << "the fight is held";
    EXPECT_EQ(ctrl()->gameRunData->gameTime, p.left);
    EXPECT_TRUE(qarn::SoundCtrl::I()->paused());
    EXPECT_EQ(game->getFPS(), 30);
    bool roundEnded = false;
    ASSERT_TRUE(waitFor(
        [&] {
            roundEnded = roundEnded || !ctrl()->actionEnable;
            return !scene->parent();
        },
        400))
        << "the scene leaves";
    EXPECT_EQ(roundEnded, p.realFight) << "the stolen clock ends a real round while the scene plays";
    EXPECT_EQ(game->getFPS(), 60);
    EXPECT_FALSE(qarn::SoundCtrl::I()->paused());
    EXPECT_EQ(copy->currentLabel(), "击飞_落");
    noScriptErrors();
}

}  // namespace
