// A LAN match puts the room's rules into the settings in memory and takes them back out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine_core/FakePlatform.h"
#include "core/GameConfig.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "mob/ctrls/LANGameCtrl.h"
#include "rt/Log.h"

using namespace qarn;

namespace {

// Runs LANGameCtrl through gameStart and gameEnd and checks what happens to the shared settings,
// the frame rate and the game mode. The flow callbacks are replaced by recorders that append to
// steps, two of them with the value in force at that moment, so tests can check order as well as
// outcome. Config, mode and controller outlive a single test, so SetUp puts them back to known
// values and drops any saved data. A test that starts a match also ends it, so the next one begins
// outside a match.
class MatchSetup : public ::testing::Test {
protected:
    void SetUp() override {
        fakePlatform().savedJson.reset();
        config().fighterHP = 1;
        config().fightTime = 60;
        config().keyInputMode = 0;
        GameConfig::setGameFps(60);
        GameMode::currentMode = GameMode::TEAM_ACRADE;
        auto& flow = LANGameCtrl::I()->flow;
        flow = {};
        // The rate goes into the text so that "lockstep@30" shows the drop from 60 had already
        // happened when this callback ran.
        flow.updateLockStepParams = [this] { steps.push_back("lockstep@" + std::to_string(GameConfig::FPS_GAME)); };
        flow.exitMenuInit = [this] { steps.push_back("menuInit"); };
        flow.exitMenuDispose = [this] { steps.push_back("menuDispose"); };
        flow.goSelect = [this] { steps.push_back("select@" + std::to_string(GameMode::currentMode)); };
        flow.goMenu = [this] { steps.push_back("menu"); };
    }
    // The callbacks capture this fixture; left in place, the controller could call into a
    // destroyed object.
    void TearDown() override { LANGameCtrl::I()->flow = {}; }
    static ConfigVO& config() { return *GameData::I()->config; }
    static HostVO room(int mode, int time, int hp) {
        HostVO h;
        h.gameMode = mode;
        h.gameTime = time;
        h.hp = hp;
        return h;
    }
    std::vector<std::string> steps;
};

}  // namespace

TEST_F(MatchSetup, StartAppliesTheRoomInOrder) {
    LANGameCtrl::I()->gameStart(room(2, 90, 2));
    EXPECT_EQ(config().fighterHP, 2);
    EXPECT_EQ(config().fightTime, 90);
    EXPECT_EQ(config().keyInputMode, 1);
    EXPECT_EQ(GameConfig::FPS_GAME, 30);
    EXPECT_EQ(steps, (std::vector<std::string>{"lockstep@30", "menuInit", "select@21"}));
    LANGameCtrl::I()->gameEnd();
}

TEST_F(MatchSetup, RoomModeGivesTheVersusPlayerMode) {
    const std::vector<std::pair<int, int>> cases = {
        {1, GameMode::TEAM_VS_PEOPLE}, {2, GameMode::SINGLE_VS_PEOPLE}, {7, GameMode::TEAM_ACRADE}};
    for (auto [roomMode, mode] : cases) {
        // Reset for each case, so a mode left by the previous one cannot satisfy the check. Mode 7
        // must end on the TEAM_ACRADE it began with.
        GameMode::currentMode = GameMode::TEAM_ACRADE;
        LANGameCtrl::I()->gameStart(room(roomMode, 60, 1));
        EXPECT_EQ(GameMode::currentMode, mode) << roomMode;
        LANGameCtrl::I()->gameEnd();
    }
}

TEST_F(MatchSetup, EndBringsBackTheSavedSettingsAndNeverSavesTheRoom) {
    config().fighterHP = 1.5;
    config().fightTime = 30;
    GameData::I()->saveData();
    const auto saved = fakePlatform().savedJson;
    // The save holds 30 and memory now 60, so getting 30 after the match shows that the save wins
    // over the values just before the start.
    config().fightTime = 60;  // changed after saving, not applied

    LANGameCtrl::I()->gameStart(room(1, 90, 2));
    LANGameCtrl::I()->gameEnd();
    EXPECT_EQ(fakePlatform().savedJson, saved);
    EXPECT_EQ(config().fighterHP, 1.5);
    EXPECT_EQ(config().fightTime, 30);
    EXPECT_EQ(config().keyInputMode, 0);  // the saved value, not the match's 1
    EXPECT_EQ(GameConfig::FPS_GAME, 60);
    EXPECT_DOUBLE_EQ(GameConfig::SPEED_PLUS, 0.5);
    EXPECT_EQ(steps.back(), "menuDispose");
    EXPECT_EQ(steps[steps.size() - 2], "menu");
}

TEST_F(MatchSetup, WithoutASaveTheSettingsOfBeforeTheMatchComeBack) {
    // SetUp removed the save, so the end must fall back on the snapshot. One retaken at the second
    // start would bring back 90 and 2 instead of 60 and 1.
    LANGameCtrl::I()->gameStart(room(1, 90, 2));
    LANGameCtrl::I()->gameStart(room(1, 30, 2));  // a second start keeps the first snapshot
    LANGameCtrl::I()->gameEnd();
    EXPECT_EQ(config().fighterHP, 1);
    EXPECT_EQ(config().fightTime, 60);
    EXPECT_EQ(config().keyInputMode, 0);
    EXPECT_EQ(GameConfig::FPS_GAME, 60);
}

TEST_F(MatchSetup, MissingNeighboursAreSkippedWithATrace) {
    LANGameCtrl::I()->flow = {};
    std::vector<std::string> lines;
    auto previous = rt::Log::setSink([&](std::string_view l) { lines.emplace_back(l); });
    LANGameCtrl::I()->goLANGameState();
    LANGameCtrl::I()->gameStart(room(1, 60, 1));
    LANGameCtrl::I()->gameEnd();
    // The sink writes to a local vector by reference, so the previous one returns before the test
    // can leave.
    rt::Log::setSink(previous);
    EXPECT_EQ(lines.size(), 6u);
    EXPECT_EQ(config().fightTime, 60);
}
