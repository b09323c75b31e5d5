// The shield fighter's cut-in supers and finishers through the engine: each cut-in drawn
// on top of the fight screen while the fight is dimmed, looping until the clip sends it to
// its end label one frame before the dimming ends and leaving by itself; the miss branches
// when the decisive hit does not land; the barrage's count of clips; the heal; the finisher
// that leaves its mark on the HUD; the camera of the follow-up.
#include "fighter/FighterActionState.h"
#include "support/TemplateFighterRig.h"
#include "ui/GameUI.h"

namespace {

// The fight screen on the stage, where the cut-ins play by themselves.
class ShieldSuperTest : public testsupport::TemplateFighterRig {
protected:
    ShieldSuperTest() : TemplateFighterRig(testsupport::shieldFighter, testsupport::ScreenOn::stage) {}
};

struct Super {
    const char* label;
    const char* cutIn;
    // Frame numbers of the fighter's own clip: the cut-in appears on shownOn and is sent to its
    // end label on sentOn. shownOn also names the test, so it has to differ from row to row.
    int shownOn;
    int sentOn;
    // Where a far opponent leads: the miss branch, or neutral for the supers without a test.
    const char* branch;
};
class ShieldCutInTest : public ShieldSuperTest, public testing::WithParamInterface<Super> {};

TEST_P(ShieldCutInTest, TheCutInShowsOverTheDimmedFightUntilItsEndLabelAndTheMoveEndsByItsLabels) {
    const auto [super, cutIn, shownOn, sentOn, branch] = GetParam();
    // An ASSERT that fails inside a helper leaves only the helper. The wrapper ends the test as
    // well, so nothing below runs on a fight that did not start.
    ASSERT_NO_FATAL_FAILURE(fight());
    rt::MovieClipPtr shown;
    ASSERT_NO_FATAL_FAILURE(superUntilItsCutIn(super, cutIn, shownOn, shown));
    // Three neighbouring frames pin the hand-over. For the first row the clip still loops on 1950,
    // is at its end label on 1951, and the dimming is gone on 1952.
    ASSERT_TRUE(until(sentOn - 1));
    ASSERT_TRUE(overlay(cutIn)) << "still on the screen";
    // The one threshold serves ULT1, ULT2 and ULT3 alike, so a cut-in whose end label sits on
    // another frame would need its own value in the table.
    EXPECT_LT(shown->currentFrame(), 97) << "looping before its end label";
    ASSERT_TRUE(until(sentOn));
    EXPECT_GE(shown->currentFrame(), 97) << "sent to its end";
    EXPECT_TRUE(superScreenOpen()) << "the dimming ends one frame later";
    ASSERT_TRUE(until(sentOn + 1));
    EXPECT_FALSE(superScreenOpen());
    frames(14);
    EXPECT_FALSE(overlay(cutIn)) << "took itself off";
    // The std::string makes this compare characters; two plain char pointers would compare
    // addresses.
    if (std::string(branch) == "neutral") {
        EXPECT_TRUE(backInNeutral(600)) << label() << " " << frame();
    } else {
        ASSERT_TRUE(waitFor([&] { return label() == branch; }, 300)) << label() << " " << frame();
        EXPECT_TRUE(backInNeutral(60)) << label();
    }
    noScriptErrors();
}

// Tests are named by frame, as in "Frame1897", because GoogleTest wants unique names of plain
// letters and digits: the labels are partly Chinese and the cut-ins repeat.
INSTANTIATE_TEST_SUITE_P(Supers, ShieldCutInTest,
                         testing::Values(Super{"必杀", "ULT1", 1897, 1951, "MISS4"}, Super{"上必杀", "ULT2", 2349, 2416, "MISS55"},
                                         Super{"Valo_Teshi", "ULT3", 2597, 2760, "neutral"},
                                         Super{"Plain_Ward", "ULT2", 2926, 2971, "neutral"},
                                         Super{"空中必杀", "ULT1", 2997, 3083, "neutral"},
                                         Super{"超必杀", "ULT3", 3178, 3240, "MISS7"}),
                         [](const auto& p) { return "Frame" + std::to_string(p.param.shownOn); });

TEST_F(ShieldSuperTest, TheSuperStartsWithTenQiSinceItCostsFive) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 10;
    // Asks for the move by key instead of startAction, so the start and the price are the ones a
    // player gets.
    press({"superSkill"}, 2);
    ASSERT_TRUE(waitFor([this] { return label() == "必杀"; }, 10)) << label();
    EXPECT_NEAR(me()->qi, 5, 1e-9);
    noScriptErrors();
}

TEST_F(ShieldSuperTest, TheFirstSupersBarrageSendsThirtyTwoGustsAndSixteenSparks) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    ASSERT_TRUE(startAction("必杀"));
    // One frame before the decisive test on 2023, so the barrage is counted before the move can
    // branch.
    ASSERT_TRUE(until(2022));
    EXPECT_EQ(attackersNamed("TT"), 32);
    EXPECT_EQ(attackersNamed("TT2"), 16);
    noScriptErrors();
}

struct Decisive {
    const char* super;
    // The frame of the decisive test; the label is read once the clip has passed it.
    int testOn;
    const char* then;
};
class ShieldDecisiveTest : public ShieldSuperTest, public testing::WithParamInterface<Decisive> {};

TEST_P(ShieldDecisiveTest, ADecisiveHitThatHurtsLeadsToTheFollowUp) {
    const auto [super, testOn, then] = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    // 90 px apart, so that the blow lands; the cut-in tests above take the miss branches from
    // afar.
    me()->x(300);
    opponent()->x(390);
    frames(2);
    me()->qi = 300;
    ASSERT_TRUE(startAction(super));
    // Waits for any later frame, since the jump need not land on the next one. Which way the move
    // went is left to the label check.
    ASSERT_TRUE(waitFor([&] { return frame() > testOn; }, 1200)) << label() << " " << frame();
    EXPECT_EQ(label(), then);
    noScriptErrors();
}

// The first two rows form a chain: "必杀" leads to "必杀1", and that to "必杀0".
INSTANTIATE_TEST_SUITE_P(Supers, ShieldDecisiveTest,
                         testing::Values(Decisive{"必杀", 2023, "必杀1"}, Decisive{"必杀1", 2186, "必杀0"}, Decisive{"上必杀", 2428, "Infinity"},
                                         Decisive{"超必杀", 3255, "Null_Prism_Red_Blue_V2"}),
                         [](const auto& p) { return "Frame" + std::to_string(p.param.testOn); });

TEST_F(ShieldSuperTest, TheHealingCutInAddsAThirdOfTheMaximumAndStopsThere) {
    ASSERT_NO_FATAL_FAILURE(fight());
    struct Heal {
        double from;
        double to;
    };
    const double max = me()->hpMax;
    // The heal is 0.3 of the maximum: 0.5 rises to 0.8, 0.9 would reach 1.2 and is held at 1, and
    // full health stays full.
    for (auto [from, to] : {Heal{0.5, 0.8}, Heal{0.9, 1}, Heal{1, 1}}) {
        me()->hp = max * from;
        play("Plain_Ward");
        ASSERT_TRUE(until(2976));
        EXPECT_NEAR(me()->hp, max * to, 1e-6) << "from " << from;
        // Each round has to end in neutral, so that the next one plays the move afresh.
        ASSERT_TRUE(backInNeutral(60));
    }
    noScriptErrors();
}

TEST_F(ShieldSuperTest, TheFinisherLeavesANewMarkOnTheHudEachTime) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    auto hud = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(qarn::GameUI::I()->getUIDisplay());
    ASSERT_TRUE(hud);
    std::vector<rt::DisplayObjectPtr> marks;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(startAction("必杀0"));
        ASSERT_TRUE(until(2264)) << label() << " " << frame();
        // The clip's variable gives a different object after the second use, so the first mark can
        // be reached later only through the vector.
        auto mark = clip()->get("curse").as<rt::DisplayObject>();
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->parent().get(), hud.get());
        marks.push_back(mark);
        ASSERT_TRUE(backInNeutral(800)) << label() << " " << frame();
    }
    EXPECT_NE(marks[0], marks[1]);
    // The vector itself keeps the object alive, so its parent, not its existence, shows that it is
    // still on display.
    EXPECT_TRUE(marks[0]->parent()) << "nothing takes the first mark off";
    noScriptErrors();
}

TEST_F(ShieldSuperTest, TheFinalFinisherHidesTheHurtOpponentShowsItAgainAndEndsInNeutralAfterItsCutIn) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    ASSERT_TRUE(startAction("Null_Prism_Red_Blue_V2"));
    ASSERT_TRUE(waitFor([this] {
        // Written again at every check, not once beforehand, so that the opponent still counts as
        // hurt on frame 3271 whatever the engine did to its state on the way.
        opponent()->actionState = qarn::FighterActionState::HURT_ING;
        return frame() == 3271;
    }));
    EXPECT_FALSE(opponent()->mc()->visible) << "hidden while it is hurt";
    ASSERT_TRUE(until(3373));
    EXPECT_TRUE(opponent()->mc()->visible);
    ASSERT_TRUE(until(3486));
    ASSERT_TRUE(overlay("ULT3"));
    EXPECT_TRUE(superScreenOpen());
    ASSERT_TRUE(until(3552));
    EXPECT_FALSE(superScreenOpen());
    EXPECT_EQ(attackersNamed("Purple"), 1);
    EXPECT_TRUE(backInNeutral(600)) << label() << " " << frame();
    noScriptErrors();
}

TEST_F(ShieldSuperTest, AfterTheFollowUpsZoomTheCameraFollowsBothFightersAgainWithItsOwnZoom) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    // Starts the follow-up directly, without the decisive hit that leads to it in a fight.
    play("必杀1");
    ASSERT_TRUE(until(2037));
    EXPECT_EQ(camera().tweenSpd, 10);
    frames(4);
    EXPECT_NE(camera().getZoom(), 1) << "the camera's own zoom follows both fighters";
    ASSERT_TRUE(until(2115));
    // By this frame the zoom is exactly the move's value, hence the strict comparison; above it is
    // only known to have left 1.
    EXPECT_DOUBLE_EQ(camera().getZoom(), 2.5);
    EXPECT_EQ(camera().tweenSpd, 15);
    noScriptErrors();
}

}  // namespace
