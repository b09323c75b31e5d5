// The bat fighter's two forms: the transformation through the ultimate slot, the companion
// it brings and keeps alive, the ultimate that ends the form for good, and the wins that
// follow it.
#include "BatFight.h"
#include "ui/GameUI.h"

namespace {

using batfight::BatFight;

// The two ultimates share one input, and the form number qh on the root picks between them: at 1
// it plays 超必杀, at 2 终极必杀. Tests of the second form reach it through transform(), which fills the
// gauge and waits for neutral with the companion in. They then change a single condition and step
// stage frames until the movie's scripts answer. The win test skips the moves and sets the flag on
// the clip itself.
class BatFormTest : public BatFight {};

TEST_F(BatFormTest, TheTransformationCostsTwoHundredAndBringsTheCompanionThatFollowsBehind) {
    EXPECT_EQ(field("qh"), 1);
    EXPECT_FALSE(companion());
    ASSERT_NO_FATAL_FAILURE(transform());
    EXPECT_EQ(field("qh"), 2);
    EXPECT_EQ(me()->qi, 100) << "300 taken by the slot, 100 given back at frame 1128";
    EXPECT_EQ(companionLabel(), "青萤-站立");
    frames(60);
    auto bat = companion();
    ASSERT_TRUE(bat);
    EXPECT_FALSE(bat->isAlive) << "never a target";
    // The facing sign turns the offset round: at x 400 the expected spot is 370 facing right and
    // 430 facing left, and up to 33 pixels off still passes.
    EXPECT_LE(std::abs(bat->x() - (me()->x() - 30 * me()->direct())), 25 + 8) << "30 behind the fighter";
    EXPECT_EQ(bat->getDisplay()->parent()->getChildIndex(bat->getDisplay()), 0) << "under every other sprite";
}

TEST_F(BatFormTest, TheCompanionIsMadeAgainOnlyWhileTheFighterIsOutOfTheHurtStates) {
    ASSERT_NO_FATAL_FAILURE(transform());
    frames(1);
    struct Case {
        int state;
        bool made;
    };
    // The four hurt states come first, so after the first removal there is nothing left to remove
    // until state 20 has brought a new companion. That is why the lookup below may return null.
    // State 0 then removes the one made under state 20.
    for (auto [state, made] : {Case{21, false}, Case{30, false}, Case{40, false}, Case{62, false}, Case{20, true}, Case{0, true}}) {
        me()->actionState = state;
        if (auto a = machine().getAttacker("batmc")) a->removeSelf();
        frames(2);
        EXPECT_EQ(machine().getAttacker("batmc") != nullptr, made) << "state " << state;
    }
    me()->actionState = 0;
    frames(5);
    EXPECT_EQ(attackersNamed("batmc") >= 1, true);
    int live = 0;
    for (const auto& sp : ctrl()->gameState->getGameSprites())
        if (auto a = std::dynamic_pointer_cast<qarn::FighterAttacker>(sp); a && a->getCtrler() == machine().getAttacker("batmc")) ++live;
    EXPECT_EQ(live, 1) << "never two companions";
}

TEST_F(BatFormTest, TheUltimateDismissesTheCompanionAndClosesTheUltimateSlotForGood) {
    ASSERT_NO_FATAL_FAILURE(transform());
    // The gauge is filled a second time because the transformation left only 100 in it.
    ultimateInput();
    EXPECT_EQ(label(), "终极必杀");
    EXPECT_EQ(field("qh"), 1);
    EXPECT_FALSE(machine().getAttacker("batmc")) << "the companion left at frame 1714";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 2400)) << label() << " " << frame();
    EXPECT_EQ(me()->qi, 0) << "the ultimate gives nothing back";
    frames(2);
    EXPECT_FALSE(ultimateOpen()) << "closed on every stage frame although neutral reopens it";
    // With a full gauge a refusal can only come from the closed slot, and the 300 still there
    // afterwards show that nothing was spent.
    me()->qi = 300;
    press({"down", "superSkill"});
    frames(3);
    EXPECT_NE(label(), "超必杀");
    EXPECT_NE(label(), "终极必杀");
    EXPECT_EQ(me()->qi, 300);
    EXPECT_FALSE(machine().getAttacker("batmc"));
}

TEST_F(BatFormTest, TheTransformationCurtainFollowsTheFightersTicksOnTheHud) {
    auto hud = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(qarn::GameUI::I()->getUIDisplay());
    ASSERT_TRUE(hud);
    runtime.stage()->addChild(hud);  // shown, as in the game: its clips play by themselves
    ultimateInput();
    ASSERT_TRUE(until(1032)) << label() << " " << frame();
    frames(1);
    auto veil = hud->child<rt::MovieClip>("heimu");
    ASSERT_TRUE(veil);
    EXPECT_EQ(hud->getChildIndex(veil), 0);
    // Both counters are read at the same moment and compared as differences, so neither starting
    // frame matters: 10 stage frames give 5 ticks and 5 curtain frames.
    const int shown = veil->currentFrame(), tick = frame();
    frames(10);
    EXPECT_EQ(veil->currentFrame() - shown, frame() - tick) << "one frame a tick of the fighter, not a stage frame";
    EXPECT_EQ(frame() - tick, 5) << "60 stage frames a second";
    // The local pointer keeps the curtain alive after it leaves the HUD, so its last frame can
    // still be read.
    ASSERT_TRUE(waitFor([&] { return !veil->parent(); }, 200)) << veil->currentFrame();
    EXPECT_EQ(veil->currentFrame(), 69);
}

TEST_F(BatFormTest, TheUltimatesCutInIsMirroredAboutTheScreensMiddleWhenTheFighterFacesLeft) {
    ASSERT_NO_FATAL_FAILURE(transform());
    me()->direct(-1);
    ultimateInput();
    ASSERT_TRUE(until(1717)) << label() << " " << frame();
    auto hud = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(qarn::GameUI::I()->getUIDisplay());
    auto cutIn = hud->child<rt::MovieClip>("zjbs");
    ASSERT_TRUE(cutIn);
    // A scale of -1 with the origin at 800 puts local x at 800 - x, so a point drawn at 100 shows
    // at 700 and the middle, 400, stays in place.
    EXPECT_EQ(cutIn->scaleX, -1);
    EXPECT_EQ(cutIn->x, 800);
    EXPECT_EQ(hud->getChildIndex(cutIn), 0);
}

TEST_F(BatFormTest, AWinAfterTheUltimateShowsTheSecondPoseOnceWithoutAVoice) {
    clip()->set("companionGone1", 1);
    play("胜利");
    // Frame 2939 still belongs to 胜利 and 2940 to 胜利2, so the frame number tells which pose is
    // playing.
    ASSERT_TRUE(waitFor([&] { return frame() >= 2940; }, 40)) << label() << " " << frame();
    EXPECT_EQ(label(), "胜利2");
    EXPECT_EQ(clip()->get("companionGone1").toNumber(), 0) << "cleared by the second pose";
    play("胜利");
    ASSERT_TRUE(waitFor([&] { return frame() == 2939; }, 200)) << label() << " " << frame();
    EXPECT_EQ(label(), "胜利") << "the next win is the first pose again";
}

}  // namespace
