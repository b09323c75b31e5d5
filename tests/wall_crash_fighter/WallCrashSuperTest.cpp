// The wall-crash fighter's cut-in supers through the engine: the cut-ins drawn on top of
// the fight screen, looping until the clip sends them to their end labels and leaving by
// themselves; the whiff branches when the catching hit misses; the camera of the third
// super's sequence.
#include <set>
#include <string>
#include <vector>

#include "support/TemplateFighterRig.h"

namespace {

// The fight screen on the stage, where the cut-ins play by themselves.
class WallCrashSuperTest : public testsupport::TemplateFighterRig {
protected:
    WallCrashSuperTest() : TemplateFighterRig(testsupport::wallCrashFighter, testsupport::ScreenOn::stage) {}
};

struct Super {
    const char* label;
    const char* cutIn;
    int shownOn;
    int sentOn;
    int endsOn;
    // The branch the far opponent leads to: the whiff, or the catch of a clip launched at it.
    const char* branch;
    const char* name;
};
class WallCrashCutInTest : public WallCrashSuperTest, public testing::WithParamInterface<Super> {};

TEST_P(WallCrashCutInTest, TheCutInShowsOverTheFightUntilItsEndLabelAndTheWhiffReturnsToNeutral) {
    const auto [super, cutIn, shownOn, sentOn, endsOn, branch, name] = GetParam();
    const int endFrame = std::string(cutIn) == "ULT" ? 160 : 161;
    ASSERT_NO_FATAL_FAILURE(fight());
    rt::MovieClipPtr shown;
    ASSERT_NO_FATAL_FAILURE(superUntilItsCutIn(super, cutIn, shownOn, shown));
    ASSERT_TRUE(until(sentOn - 1));
    ASSERT_TRUE(overlay(cutIn)) << "still on the screen";
    EXPECT_GT(shown->currentFrame(), 1) << "it plays";
    EXPECT_LT(shown->currentFrame(), endFrame) << "not past its loop before the end label";
    ASSERT_TRUE(until(sentOn + 1));
    EXPECT_GE(shown->currentFrame(), endFrame) << "sent to its end";
    EXPECT_FALSE(superScreenOpen());
    frames(14);
    EXPECT_FALSE(overlay(cutIn)) << "took itself off";
    ASSERT_TRUE(waitFor([&] { return frame() > endsOn - 8; }, 300));
    if (std::string(branch) == "neutral")
        EXPECT_TRUE(backInNeutral(60)) << label();
    else
        EXPECT_EQ(label(), branch);
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Supers, WallCrashCutInTest,
                         testing::Values(Super{"必杀", "ULT2", 1209, 1277, 1308, "MISS2", "First"},
                                         Super{"上必杀", "ULT", 1844, 1961, 1977, "neutral", "Second"},
                                         Super{"超必杀", "ULT", 2571, 2696, 2730, "Twins", "Third"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(WallCrashSuperTest, TheFirstSuperCatchesTheOpponentStandingCloseAndHoldsItThroughTheVolleys) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    opponent()->x(me()->x() + 90);
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(waitFor([this] { return label() == "必杀1" || label() == "MISS2"; }, 400));
    ASSERT_EQ(label(), "必杀1");
    ASSERT_TRUE(until(1340));
    EXPECT_GT(attackersNamed("TT"), 0);
    EXPECT_GT(attackersNamed("rock"), 0);
    ASSERT_TRUE(backInNeutral(3000)) << label() << " " << frame();
    noScriptErrors();
}

TEST_F(WallCrashSuperTest, TheSequenceOfTheThirdSuperMovesTheCameraAndHoldsATweenOfSevenAndAHalfAsSeven) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    play("Twins");
    ASSERT_TRUE(until(2735));
    EXPECT_DOUBLE_EQ(camera().getZoom(), 3);
    ASSERT_TRUE(until(3032));
    EXPECT_DOUBLE_EQ(camera().getZoom(), 1);
    EXPECT_EQ(camera().tweenSpd, 7);
    ASSERT_TRUE(until(3080));
    EXPECT_DOUBLE_EQ(camera().getZoom(), 2.5);
    EXPECT_EQ(camera().tweenSpd, 7) << "7.5 held as a whole number";
    noScriptErrors();
}

// The sequences the second and third supers lead into strike the opponent they caught,
// each of their blows: the risen fighter's bursts where the first cut threw it, the last
// cut of the third on the opponent carried in.
struct Sequence {
    const char* super;
    const char* sequence;
    std::vector<std::string> blows;
    const char* name;
};
class WallCrashSequenceTest : public WallCrashSuperTest, public testing::WithParamInterface<Sequence> {};

TEST_P(WallCrashSequenceTest, EveryBlowOfTheSequenceLands) {
    const auto& [super, sequence, blows, name] = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    me()->qi = 300;
    opponent()->x(me()->x() + 90);
    ASSERT_TRUE(startAction(super));
    std::set<std::string> landed;
    const auto note = [&] {
        if (opponent()->hurtHit) landed.insert(opponent()->hurtHit->id);
        opponent()->hp = opponent()->hpMax;
    };
    ASSERT_TRUE(waitFor([&] { return note(), label() == sequence; }, 600)) << label();
    ASSERT_TRUE(waitFor([&] { return note(), inNeutral(); }, 3000)) << label() << " " << frame();
    for (const auto& blow : blows) EXPECT_TRUE(landed.contains(blow)) << blow << " never hurt the opponent";
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Supers, WallCrashSequenceTest,
                         testing::Values(Sequence{"上必杀", "Null_Prism", {"h22", "bs1", "bs11", "bs111", "bs12", "bs3"}, "Second"},
                                         Sequence{"超必杀", "Twins", {"KL", "bs"}, "Third"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
