// The companion in the fight: its own version of the fighter's moves, its reaction to the
// fighter's hurt and knock-out, the global hit-stops it cuts around its hits, and the held
// rush of the companion form that it strikes beside.
#include "BatFight.h"
#include "core/GameConfig.h"
#include "data/EffectModel.h"
#include "data/EffectVO.h"
#include "fighter/ctrler/FighterKeyCtrl.h"
#include "input/GameInputType.h"

namespace {

using batfight::BatFight;

// Adds to the shared fight fixture a way to read the hit-stop that is in force at the moment.
class BatCompanionTest : public BatFight {
protected:
    // Reads the model's own record on each call, so a change made during the fight shows up in the
    // next reading.
    int freezeOf(int type) const { return qarn::EffectModel::I()->getHitEffect(type)->freeze; }
};

TEST_F(BatCompanionTest, NoTimelineFaultInTheMovieOrTheCompanion) {
    noKitProblems(root(), "root");
    // A failed ASSERT inside transform only returns from transform; this wrapper is what also ends
    // the test.
    ASSERT_NO_FATAL_FAILURE(transform());
    noKitProblems(companionClip(), "Bat");
}

TEST_F(BatCompanionTest, TheChainPlaysTheCompanionsStrikeWithItsShortHitStopAndNoFlashes) {
    ASSERT_NO_FATAL_FAILURE(transform());
    press({"attack"});
    EXPECT_EQ(label(), "超砍1") << "the companion form's chain";
    ASSERT_TRUE(until(1144)) << label() << " " << frame();
    // The companion's label is read one frame after the fighter reaches 1144, which gives it time
    // to answer.
    frames(1);
    EXPECT_EQ(companionLabel(), "青萤-砍1");
    EXPECT_EQ(companion()->direct(), me()->direct()) << "facing the fighter's way";
    ASSERT_TRUE(waitFor([&] { return companionClip()->currentFrame() == 34; }, 40));
    // Hit effect 6 and the flash rate are global, so the strike has to put them back. Between
    // companion frames 34 and 37 the freeze goes from 100 back to 400 and the flash rate from 0
    // back to 15.
    EXPECT_EQ(freezeOf(6), 100);
    EXPECT_EQ(qarn::GameConfig::FPS_SHINE_EFFECT, 0);
    ASSERT_TRUE(waitFor([&] { return companionClip()->currentFrame() == 37; }, 40));
    EXPECT_EQ(freezeOf(6), 400);
    EXPECT_EQ(qarn::GameConfig::FPS_SHINE_EFFECT, 15);
    ASSERT_TRUE(waitFor([&] { return companionLabel() == "青萤-站立"; }, 40)) << "every move ends in the idle section";
}

TEST_F(BatCompanionTest, AHurtFighterSendsTheCompanionToItsRescueWhenTheIdleSectionStartsAgain) {
    ASSERT_NO_FATAL_FAILURE(transform());
    ASSERT_TRUE(hitOnce("k1", 10));
    // Checks the premise: a hit that left the fighter in another state would fail here and not as
    // a missing rescue below.
    ASSERT_EQ(me()->actionState, 21);
    companionClip()->gotoAndPlay(rt::Value(25));  // the idle section's last frame: it starts again
    ASSERT_TRUE(waitFor([&] { return companionLabel() == "青萤-招1"; }, 60)) << companionLabel();
}

TEST_F(BatCompanionTest, AKnockOutSendsTheCompanionAwayAndNoneComesBackWhileTheFighterLies) {
    ASSERT_NO_FATAL_FAILURE(transform());
    // The state is set by hand, so the test needs no real knock-out and can undo it below by
    // writing 0.
    me()->actionState = 30;
    frames(2);
    EXPECT_EQ(companionLabel(), "青萤-消失") << "within a logic tick";
    // The clip is held here because its last frame is read after the companion has left the
    // machine.
    auto clip = companionClip();
    ASSERT_TRUE(waitFor([&] { return !machine().getAttacker("batmc"); }, 60));
    EXPECT_EQ(clip->currentFrame(), 468);
    // Twenty more frames with the state still at 30 give a wrongly made companion time to appear.
    frames(20);
    EXPECT_FALSE(machine().getAttacker("batmc")) << "none made while knocked out";
    me()->actionState = 0;
    frames(2);
    EXPECT_TRUE(machine().getAttacker("batmc")) << "made again once the state is below 21";
}

TEST_F(BatCompanionTest, TheGrabLaunchesItsClawWhereTheCompanionStandsShowsItsHazeAndReleasesTheClaw) {
    ASSERT_NO_FATAL_FAILURE(transform());
    auto bat = companionClip();
    bat->gotoAndPlay(rt::Value("青萤-抓取"));
    // The wait uses at least 376, two frames past the launch, so the claw already exists when it
    // is looked up.
    ASSERT_TRUE(waitFor([&] { return bat->currentFrame() >= 376; }, 60));
    auto claw = attackerNamed("sb2");
    ASSERT_TRUE(claw) << "launched at frame 374";
    auto clawClip = std::dynamic_pointer_cast<rt::MovieClip>(claw->getDisplay());
    ASSERT_TRUE(clawClip);
    EXPECT_EQ(claw->direct(), companion()->direct());
    // The offset follows the facing: a companion at x = 300 with direction -1 puts the claw at
    // 290, with direction 1 at 310.
    EXPECT_NEAR(claw->x(), companion()->x() + 10 * companion()->direct(), 1) << "10 in front of the companion";
    EXPECT_NEAR(claw->y(), companion()->y() - 30, 1) << "30 above it";
    ASSERT_TRUE(waitFor([&] { return bat->currentFrame() >= 404; }, 80));
    auto hud = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(qarn::GameUI::I()->getUIDisplay());
    auto haze = hud->child<rt::MovieClip>("ycyj");
    ASSERT_TRUE(haze);
    // Index 0 puts the haze beneath everything else on the HUD.
    EXPECT_EQ(hud->getChildIndex(haze), 0);
    ASSERT_TRUE(waitFor([&] { return bat->currentFrame() >= 442; }, 120));
    // The claw may be playing its vanishing section or be gone already; both count as released.
    EXPECT_TRUE(clawClip->currentLabel() == "消失" || !machine().getAttacker("sb2")) << "released at frame 441";
    ASSERT_TRUE(waitFor([&] { return companionLabel() == "青萤-站立"; }, 40));
    EXPECT_EQ(attackersNamed("penxue"), 1);
}

TEST_F(BatCompanionTest, TheHeldRushRunsAPassARoundWhileItsKeysAreHeldAndANewPressLeavesIt) {
    // The player's keys as the game reads them: buttons newly pressed (and buffered).
    auto player = rt::make<qarn::FighterKeyCtrl>();
    player->inputType = qarn::GameInputType::P1;
    player->classicMode = false;
    player->initlize();
    me()->setActionCtrl(player);
    struct Case {
        std::set<std::string> keys;
        int passes;
        std::string ending;  // the label the rush is left on
    };
    // Holding up and skill runs four passes and ends in the break section. Holding nothing gives
    // one pass and stays on the loop label. Up and attack leave after one pass for another move.
    for (const auto& [keys, passes, ending] : {Case{{"up", "skill"}, 4, "超招3_破"}, Case{{}, 1, "超招3_loop"},
                                                Case{{"up", "attack"}, 1, "超砍技2"}}) {
        // The case before ends in the middle of a move, so the fighter must first come back to
        // standing.
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 300));
        ASSERT_NO_FATAL_FAILURE(transform());
        press({"up", "skill"});
        ASSERT_EQ(label(), "超招3");
        // The press above starts the rush; what is held from here on decides how many passes it
        // runs.
        hold(keys);
        // Ends at frame 1428 or as soon as the expected label shows, whichever comes first.
        ASSERT_TRUE(waitFor([&] { return frame() >= 1428 || label() == ending; }, 600)) << label() << " " << frame();
        // Keys are let go before the checks, so none is still held when the next case starts.
        release();
        EXPECT_EQ(clip()->get("Loop_num").toNumber(), passes) << ending;
        EXPECT_EQ(label(), ending);
        field("qh", 1);
        // Removes this case's companion, so the next transform does not start with it still in the
        // fight.
        if (auto a = machine().getAttacker("batmc")) a->removeSelf();
    }
}

}  // namespace
