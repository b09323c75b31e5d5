// The intangible fighter through the engine, from its roster entry, against the fixture
// fighter test_veil (whose attack "打" strikes from its second frame): the attack table as
// the fight holds it, the key reader on its own side and on its target's, the intangibility
// on and off with its drain and cool-down, the perfect dodge inside and outside the window,
// the warp slam's two landings and its seize, and the hurt-freeze cancel that leaves the
// pause menu alone.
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
#include "state/GameCamera.h"
#include "state/GameState.h"
#include "support/HeldKeys.h"
#include "support/VeilFightRig.h"

namespace {

class IntangibleFighterTest : public testsupport::VeilFightRig {
protected:
    void fight() {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight("intangibleFighter", "", {{"test_veil", "assets/test/fighter/test_veil.movie", 1}},
                                                "test_veil"));
        frames(2);
    }
    void TearDown() override {
        qarn::GameInputer::setInput(qarn::GameInputType::P2, {});
        MovieRig::TearDown();
    }
    bool checkKey(const std::string& name, const std::string& side, bool combo) const {
        return root()->call("checkKey", {name, side, combo, 0}).toBool();
    }
    // The window's ask for an operation that fighter roots do not offer: logged, and let
    // pass (the window's frames end there by design).
    static constexpr std::string_view windowsAsk = "getCurrentHitSprite";
};

TEST_F(IntangibleFighterTest, TheRosterEntryKeepsTheLaterOfEachTwiceRegisteredAttack) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto& ctrler = *me()->getCtrler();
    EXPECT_EQ(ctrler.speed(), 13);
    EXPECT_EQ(ctrler.jumpPower(), 15);
    EXPECT_EQ(ctrler.heavy(), 3);
    EXPECT_EQ(ctrler.defenseType(), 1);
    EXPECT_EQ(me()->hpMax, 1000);
    EXPECT_EQ(me()->energyMax, 100);
    const auto& model = *ctrler.hitModel;
    EXPECT_EQ(model.getHitVO("zh22")->getDamage(), 60);
    EXPECT_EQ(model.getHitVO("zh22")->hurtType, 1) << "knocks down";
    EXPECT_EQ(model.getHitVO("sw1")->hity, -2);
    EXPECT_EQ(model.getHitVO("sw1")->hurtTime, 800);
    EXPECT_TRUE(model.getHitVO("sw1")->isBreakDef);
    for (const char* id : {"kj11", "cbs000", "sh1", "sh2"}) EXPECT_TRUE(model.getHitVO(id)->isCatch()) << id;
    EXPECT_EQ(model.getHitVO("bd")->getDamage(), 0) << "the window's checker";
    EXPECT_EQ(label(), "站立");
    EXPECT_EQ(field("AllowBeVeil"), 1);
    noScriptErrors(windowsAsk);
}

// The reader answers the keys of the side that plays the fighter ("self") or of its
// target's side, single keys held or combined as the player's reader combines them, and
// nothing while the fight takes no actions.
TEST_F(IntangibleFighterTest, TheKeyReaderReadsItsOwnSideAndItsTargetsSide) {
    ASSERT_NO_FATAL_FAILURE(fight());
    auto other = std::make_shared<testsupport::HeldKeys>();
    qarn::GameInputer::setInput(qarn::GameInputType::P2, {other});
    hold({"attack"});
    frames(1);
    EXPECT_TRUE(checkKey("attack", "self", false));
    EXPECT_FALSE(checkKey("attack", "target", false)) << "the other side holds nothing";
    hold({"attack", "up"});
    frames(1);
    EXPECT_TRUE(checkKey("attack", "self", false)) << "the key alone, with or without a direction";
    EXPECT_FALSE(checkKey("attack", "self", true)) << "the attack action excludes up";
    release();
    other->held = {"attack"};
    frames(1);
    EXPECT_FALSE(checkKey("attack", "self", false));
    EXPECT_TRUE(checkKey("attack", "target", false));
    EXPECT_FALSE(checkKey("nokey", "target", false));
    ctrl()->actionEnable = false;
    EXPECT_FALSE(checkKey("attack", "target", false)) << "the fight takes no actions";
    ctrl()->actionEnable = true;
}

// From 20 energy the skill key turns the fighter intangible at no cost; hits pass through;
// once the window has gone the energy drains 1.25 a stage frame and the first frame below 20
// ends it into a cool-down, during which the key does nothing even with full energy.
TEST_F(IntangibleFighterTest, IntangibilityDrainsEnergyAndEndsIntoACoolDown) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(drainsIntoACoolDown(1.25, 400));
    noScriptErrors(windowsAsk);
}

// An attack that meets the window while it tests (its frames 3 to 7) is a perfect dodge:
// the flag, the reward's near stop and the slower drain; one that comes after the testing
// frames passes through with none.
class PerfectDodgeTest : public IntangibleFighterTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Window, PerfectDodgeTest, testing::Bool(),
                         [](const auto& i) { return i.param ? "InsideTheWindow" : "AfterTheTestingFrames"; });

TEST_P(PerfectDodgeTest, OnlyAnAttackInsideTheWindowIsAPerfectDodge) {
    const bool inside = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(100);
    const double hp = me()->hp;
    const int flashes = shinesShown();
    ASSERT_TRUE(start(100, true));
    if (!inside) ASSERT_TRUE(waitFor([this] { return windowClip() && windowClip()->currentFrame() >= 9; }, 30));
    opponentAttacks();
    ASSERT_TRUE(waitFor([this] { return !live("CheckVeilMC"); }, 120));
    frames(4);
    EXPECT_EQ(flag("VeilPro"), inside);
    EXPECT_EQ(attackersNamed("xuxi1"), inside ? 1 : 0);
    EXPECT_EQ(shinesShown() > flashes, inside) << "the reward's red shine";
    EXPECT_EQ(me()->hp, hp) << "the attack passed through";
    me()->energy = 80;
    me()->useEnergy(0);
    frames(1);
    EXPECT_DOUBLE_EQ(me()->energy, inside ? 79.5 : 78.75);
    noScriptErrors(windowsAsk);
}

// The warp slam puts the fighter 10 px past the opponent and 100 px above it; without the
// second up-and-skill it lands in the quick slam, with it in the seizing slam, whose stone
// hit goes on into the seize: the camera on the opponent alone at 3.7, the opponent held and
// tilted, and everything given back at its end.
class WarpSlamTest : public IntangibleFighterTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Slams, WarpSlamTest, testing::Bool(), [](const auto& i) { return i.param ? "Seizing" : "Quick"; });

TEST_P(WarpSlamTest, TheWarpSlamLandsQuickOrSeizes) {
    const bool seizing = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(120);
    ASSERT_TRUE(startAction("招30"));
    ASSERT_TRUE(until(510));
    EXPECT_NEAR(me()->x(), opponent()->x() + 10, 1);
    EXPECT_NEAR(me()->y(), opponent()->y() - 100, 1);
    EXPECT_EQ(me()->direct(), -1) << "facing the opponent";
    EXPECT_EQ(field("zhao2times"), 1);
    if (seizing) hold({"up", "skill"});
    ASSERT_TRUE(until(514));
    release();
    const std::string landing = seizing ? "招301" : "招302";
    ASSERT_TRUE(waitFor([&] { return label() == landing; }, 120)) << label();
    frames(2);
    EXPECT_EQ(attackersNamed("dm"), 1);
    if (!seizing) {
        ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 60));
        EXPECT_FALSE(flag("zooom")) << "no seize camera";
    } else {
        ASSERT_TRUE(waitFor([this] { return label() == "招32"; }, 10)) << label() << " " << frame();
        ASSERT_TRUE(until(560));
        EXPECT_EQ(field("zooom"), 1);
        EXPECT_DOUBLE_EQ(ctrl()->gameState->camera->getZoom(), 3.7);
        EXPECT_EQ(opponentClip()->rotation, -90);
        ASSERT_TRUE(until(581));
        EXPECT_EQ(field("zooom"), 0);
        EXPECT_EQ(opponentClip()->rotation, 0);
        EXPECT_EQ(attackersNamed("dmm"), 1);
    }
    noScriptErrors(windowsAsk);
}

// While the root's hurtglow is open and the opponent is hurt, a pause of the fight logic is
// lifted on the next stage frame; the pause menu stays.
TEST_F(IntangibleFighterTest, TheHurtFreezeCancelLiftsLogicPausesButNotThePauseMenu) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponentAt(80);
    ASSERT_TRUE(startAction("砍1"));
    ASSERT_TRUE(waitFor([this] { return opponent()->hurtHit != nullptr; }, 40));
    field("hurtglow", 1);
    ctrl()->pause();
    frames(1);
    EXPECT_FALSE(ctrl()->isPause());
    ctrl()->pause(true);
    frames(2);
    EXPECT_TRUE(ctrl()->isPause());
    EXPECT_TRUE(ctrl()->isPauseGame());
    ctrl()->resume(true);
}

}  // namespace

namespace {

// "k11" (the dash-through's cut, thrown 45 ahead) arms the wall crash: the opponent, still
// hurt, slides into the side of the stage ahead and one wall clip comes, turned -90 facing
// right and 90 facing left (90 times minus the root's horizontal scale).
class WallCrashTest : public IntangibleFighterTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Facing, WallCrashTest, testing::Values(1, -1),
                         [](const auto& i) { return i.param > 0 ? "Right" : "Left"; });

TEST_P(WallCrashTest, AK11HitArmsOneWallWhereTheHurtOpponentMeetsTheSide) {
    const int facing = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->x(facing > 0 ? 1200 : 400);
    me()->direct(facing);
    opponent()->x(me()->x() + 90 * facing);
    opponent()->direct(-facing);
    frames(1);
    ASSERT_TRUE(startAction("穿身"));
    ASSERT_TRUE(waitFor([this] { return attackersNamed("mc") > 0; }, 90)) << "hwall " << field("hwall");
    auto wall = qarn::GameCtrl::I()->getAttacker("mc", me()->team()->id);
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->mc()->rotation, -90 * facing);
    frames(30);
    EXPECT_EQ(attackersNamed("mc"), 1) << "one arming, one wall";
    noScriptErrors(windowsAsk);
}

}  // namespace
