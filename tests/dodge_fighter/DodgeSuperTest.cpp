// The dodge fighter's supers and the moves its input opens, played by player 1's keys:
// the engine's price in super gauge and the movie's refund on a give-up, the super screens
// with the fighter's face, the power-up's full stock and open moves, and the move slots an
// attack leaves open.
#include "DodgeFight.h"

namespace dodgetest {
namespace {

class DodgeSuperTest : public DodgeFight {
protected:
    // Runs to neutral (the standing frame or the hover stance).
    bool toNeutral(int limit = 3000) {
        frames(1);
        return waitFor([&] { return frame() == 1 || frame() == 10; }, limit);
    }
};

struct SuperCase {
    const char* name;
    std::set<std::string> keys;
    double qi;  // the gauge before the input
    double bones;
    const char* startsAs;  // the label shown once the input is taken (the keys' other move when refused)
    double qiAfterStart;
    double bonesAfter;
    double qiAtEnd;  // back in neutral; -1: not read (the move's clips hit and gain gauge)
};

void PrintTo(const SuperCase& c, std::ostream* os) { *os << c.name; }

class DodgeSuperPriceTest : public DodgeSuperTest, public testing::WithParamInterface<SuperCase> {};

TEST_P(DodgeSuperPriceTest, TheEnginePricesTheInputAndTheMovieRefundsAGiveUp) {
    const auto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    field("gutou", c.bones);
    me()->qi = c.qi;
    press(c.keys);
    EXPECT_EQ(label(), c.startsAs);
    EXPECT_EQ(me()->qi, c.qiAfterStart);
    ASSERT_TRUE(toNeutral());
    EXPECT_EQ(field("gutou"), c.bonesAfter);
    if (c.qiAtEnd >= 0) EXPECT_EQ(me()->qi, c.qiAtEnd);
    noScriptErrors();
}

const SuperCase kSupers[] = {
    {"BigBoneSuperCosts100AndSixBones", {"superSkill"}, 150, 6, "必杀", 50, 0, -1},
    {"BigBoneSuperWithFiveRefunds100AndGives35", {"superSkill"}, 100, 5, "必杀", 0, 6, 135},
    {"PowerUpCosts100AndFillsTheStock", {"up", "superSkill"}, 100, 2, "上必杀", 0, 7, 0},
    {"UltimateWithSixRefundsItsPrice", {"down", "superSkill"}, 300, 6, "空中必杀", 0, 7, 300},
    {"UltimateBelowItsPriceIsRefused", {"down", "superSkill"}, 299, 7, "防御", 299, 7, 299},
    {"PowerUpBelowItsPriceIsRefused", {"up", "superSkill"}, 99, 2, "站立", 99, 2, 99},
};

INSTANTIATE_TEST_SUITE_P(Supers, DodgeSuperPriceTest, testing::ValuesIn(kSupers),
                         [](const testing::TestParamInfo<SuperCase>& i) { return std::string(i.param.name); });

TEST_F(DodgeSuperTest, TheUltimateShowsTheCloseUpWithTheFaceSpendsSevenAndPlacesFortySixClips) {
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = 300;
    press({"down", "superSkill"});
    ASSERT_TRUE(until(698));
    EXPECT_FALSE(superScreenOpen());
    ASSERT_TRUE(until(699));
    EXPECT_TRUE(superScreenOpen());
    EXPECT_TRUE(faceShown()) << "the fighter's own face on the super screen";
    EXPECT_EQ(effectsShown("bisha_super"), 1);
    EXPECT_EQ(effectsShown("bisha"), 0);
    EXPECT_EQ(field("gutou"), 0);
    ASSERT_TRUE(until(717));
    EXPECT_FALSE(superScreenOpen()) << "closed on frame 716";
    ASSERT_TRUE(toNeutral());
    EXPECT_EQ(attackersNamed("rvps"), 46);
    EXPECT_LT(opponent()->hp, opponent()->hpMax) << "the bursts reach the opponent";
    noScriptErrors();
}

TEST_F(DodgeSuperTest, ThePowerUpShowsTheOrdinaryScreenThenHoversWithoutGravityWithEveryMoveOpen) {
    ASSERT_NO_FATAL_FAILURE(fight());
    field("gutou", 0);
    me()->qi = 100;
    press({"up", "superSkill"});
    ASSERT_TRUE(until(585));
    EXPECT_TRUE(superScreenOpen());
    EXPECT_TRUE(faceShown());
    EXPECT_EQ(effectsShown("bisha"), 1);
    EXPECT_EQ(effectsShown("bisha_super"), 0);
    ASSERT_TRUE(until(598));
    EXPECT_FALSE(superScreenOpen()) << "closed on frame 597";
    EXPECT_EQ(field("gutou"), 7);
    EXPECT_EQ(field("feixing"), 1);
    EXPECT_FALSE(me()->isApplyG);
    const double y = me()->y();
    ASSERT_TRUE(until(640));
    EXPECT_EQ(me()->y(), y) << "it stays where it is";
    press({"attack"});
    EXPECT_EQ(label(), "砍1") << "a ground move starts during the power-up";
    ASSERT_TRUE(toNeutral());
    EXPECT_EQ(field("gutou"), 6) << "the rising bone paid from the new stock";
    noScriptErrors();
}

TEST_F(DodgeSuperTest, ThePowerUpLeavesTheEndlessStockAtAThousand) {
    ASSERT_NO_FATAL_FAILURE(fight("dodgeEndless"));
    me()->qi = 100;
    press({"up", "superSkill"});
    ASSERT_TRUE(until(599));
    EXPECT_EQ(field("gutou"), 1000);
}

TEST_F(DodgeSuperTest, AnAttackInputDuringTheBonesAtTheOpponentStartsTheRisingBone) {
    ASSERT_NO_FATAL_FAILURE(fight());
    press({"skill"});
    EXPECT_EQ(label(), "招1");
    ASSERT_TRUE(until(132));
    press({"attack"});
    EXPECT_EQ(label(), "砍1");
    EXPECT_EQ(field("gutou"), 7) << "cut short before its bones at frame 137";
}

TEST_F(DodgeSuperTest, AMoveInputCutsTheOpeningAttackShort) {
    ASSERT_NO_FATAL_FAILURE(fight());
    field("yidongzhong", 1);
    stand();
    ASSERT_EQ(label(), "开局杀");
    press({"skill"});
    EXPECT_EQ(label(), "招1") << "the slots the return to neutral opened stay open";
    EXPECT_EQ(field("yidongzhong"), 2) << "left running for the next big bone super";
}

}  // namespace
}  // namespace dodgetest
