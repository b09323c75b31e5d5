/*
 * Checks static lookups used by a fight: mode predicates, team descriptions, heavy hit kinds and
 * the motion factor tied to the frame rate. The mode and the frame rate are static state shared by
 * the whole test process, so a test that changes them has to put them back. The mode fixture does
 * this in its teardown, the frame-rate test in its last step.
 */
#include <gtest/gtest.h>

#include "core/GameConfig.h"
#include "data/GameMode.h"
#include "data/HitType.h"

using namespace qarn;

namespace {

struct ModeCase {
    int mode;
    // The two CPU columns differ for training only: isVsCPU() counts it as a CPU fight,
    // isVsCPU(false) does not.
    bool team, single, vsPeople, vsCpu, vsCpuNoTraining, acrade;
};

class GameModeTest : public ::testing::TestWithParam<ModeCase> {
protected:
    // Runs after each row, even one with failed expectations, so no mode leaks into the next test.
    void TearDown() override { GameMode::currentMode = 0; }
};

}  // namespace

TEST_P(GameModeTest, TestsAnswerByCurrentMode) {
    const ModeCase& c = GetParam();
    GameMode::currentMode = c.mode;
    EXPECT_EQ(GameMode::isTeamMode(), c.team);
    EXPECT_EQ(GameMode::isSingleMode(), c.single);
    EXPECT_EQ(GameMode::isVsPeople(), c.vsPeople);
    EXPECT_EQ(GameMode::isVsCPU(), c.vsCpu);
    EXPECT_EQ(GameMode::isVsCPU(false), c.vsCpuNoTraining);
    EXPECT_EQ(GameMode::isAcrade(), c.acrade);
}

INSTANTIATE_TEST_SUITE_P(
    AllModes, GameModeTest,
    ::testing::Values(
        //        mode  team   single vsPpl  vsCpu  noTrn  acrade
        ModeCase{0, false, false, false, false, false, false},
        ModeCase{GameMode::TEAM_ACRADE, true, false, false, false, false, true},
        ModeCase{GameMode::TEAM_VS_PEOPLE, true, false, true, false, false, false},
        ModeCase{GameMode::TEAM_VS_CPU, true, false, false, true, true, false},
        ModeCase{GameMode::SINGLE_ACRADE, false, true, false, false, false, true},
        ModeCase{GameMode::SINGLE_VS_PEOPLE, false, true, true, false, false, false},
        ModeCase{GameMode::SINGLE_VS_CPU, false, true, false, true, true, false},
        ModeCase{GameMode::SURVIVOR, false, false, false, false, false, true},
        ModeCase{GameMode::TRAINING, false, false, false, true, false, false}));

TEST(GameModeTeams, FreshDescriptionsOnEveryCall) {
    auto teams = GameMode::getTeams();
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0].id, 1);
    EXPECT_EQ(teams[0].name, "P1");
    EXPECT_EQ(teams[1].id, 2);
    EXPECT_EQ(teams[1].name, "P2");
    // If the descriptions were shared between calls, this rename would show up in the next one.
    teams[0].name = "changed";
    EXPECT_EQ(GameMode::getTeams()[0].name, "P1");
}

TEST(HitTypeTest, HeavyKindsOnly) {
    struct Case {
        int type;
        bool heavy;
    };
    // The bare numbers 0, 12 and -3 have to answer false rather than fail.
    const Case cases[] = {{0, false},  {HitType::KAN, false},        {HitType::DA, false},
                          {HitType::DA_HEAVY, true},  {HitType::MAGIC, false},
                          {HitType::MAGIC_HEAVY, true}, {HitType::KAN_HEAVY, true},
                          {HitType::FIRE, true},      {HitType::ICE, true},
                          {HitType::ELECTRIC, true},  {HitType::STONE, false},
                          {HitType::CATCH, false},    {12, false},
                          {-3, false}};
    for (const Case& c : cases) EXPECT_EQ(HitType::isHeavy(c.type), c.heavy) << "type " << c.type;
}

TEST(GameConfigTest, FrameRateDrivesMotionFactor) {
    EXPECT_EQ(GameConfig::FPS_GAME, 60);
    EXPECT_DOUBLE_EQ(GameConfig::SPEED_PLUS, 0.5);

    // The factor halves when the rate doubles: 1 at 30 frames, 0.5 at 60.
    GameConfig::setGameFps(30);
    EXPECT_DOUBLE_EQ(GameConfig::SPEED_PLUS, 1);
    EXPECT_DOUBLE_EQ(GameConfig::SPEED_PLUS_DEFAULT(), 1);

    // A slow-motion factor stays until the next frame-rate change; the default follows
    // the frame rate on every read.
    GameConfig::SPEED_PLUS = 0.25;
    // Writing the field directly bypasses setGameFps, so SPEED_PLUS keeps 0.25 while the default
    // already reads 0.5.
    GameConfig::FPS_GAME = 60;
    EXPECT_DOUBLE_EQ(GameConfig::SPEED_PLUS_DEFAULT(), 0.5);
    EXPECT_DOUBLE_EQ(GameConfig::SPEED_PLUS, 0.25);

    // Also replaces the leftover 0.25, so later tests start from 60 and 0.5 again.
    GameConfig::setGameFps(60);
    EXPECT_DOUBLE_EQ(GameConfig::SPEED_PLUS, 0.5);
}
