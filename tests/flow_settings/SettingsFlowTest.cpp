// Settings and key set-up walked from the title with the keyboard: a changed option and a
// rebound key are kept across a restart of the game (a second process starting from the
// saved settings), and a key rebound on the key set-up page moves player 1's fighter in a
// fight while the old key no longer does.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ui_screens/ScreensTestSupport.h"
#include "data/ConfigVO.h"
#include "state/MenuState.h"
#include "state/SelectFighterStage.h"
#include "state/SettingState.h"
#include "support/ScreenWalk.h"
#include "support/ShippedCatalogue.h"
#include "support/WholeFight.h"
#include "ui/SetCtrlBtnUI.h"

using qarn::GameData;
using qarn::SetCtrlBtnUI;
using qarn::SettingState;

namespace {

// Rows of the settings list.
constexpr int P1_KEY_SET = 0, COM_LEVEL = 2, APPLY = 9;
// The key set-up page's rows.
constexpr int SET_ALL = 0, PAGE_APPLY = 2;
constexpr unsigned RIGHT_ARROW = 39;

struct SettingsFlowTest : ScreensTest {
    void shot(const std::string& name) { testsupport::screenShot(app(), "flow_settings", name); }
    // From the title to the settings through the menu's OPTION entry.
    std::shared_ptr<SettingState> optionFromTitle() {
        game->goMenu();
        auto title = screen<qarn::MenuState>();
        EXPECT_TRUE(title);
        if (!title) return nullptr;
        wait(1);
        press(keys::J);
        EXPECT_TRUE(title->menu());
        app().step(15);
        press(keys::S);
        press(keys::S);
        press(keys::J);
        return testsupport::waitForScreen<SettingState>(app(), 90);
    }
    void goToRow(const qarn::SetBtnGroup& list, int row) {
        for (int i = 0; i < 20 && list.arrowIndex() != row; ++i) press(keys::S);
        EXPECT_EQ(list.arrowIndex(), row);
    }
    void applyToTitle(SettingState& s) {
        goToRow(*s.list(), APPLY);
        press(keys::J);
        EXPECT_TRUE(testsupport::waitForScreen<qarn::MenuState>(app(), 60)) << "APPLY returns to the title";
    }
    static std::filesystem::path outputFolder() {
        auto folder = std::filesystem::path(QARN_APP_DIR).parent_path() / "tests" / "flow_settings";
        std::filesystem::create_directories(folder);
        return folder;
    }
    // On player 1's key set-up page: SET ALL with the arrows and Z X C V B N, the right
    // key being `right`, then the page's APPLY; back on the settings list.
    void rebindRight(SettingState& s, unsigned right) {
        goToRow(*s.list(), P1_KEY_SET);
        press(keys::J);
        auto page = std::dynamic_pointer_cast<SetCtrlBtnUI>(s.innerPage());
        ASSERT_TRUE(page);
        wait(0.4);
        for (int i = 0; i < 5 && page->list()->arrowIndex() != SET_ALL; ++i) press(keys::S);
        press(keys::J);
        ASSERT_TRUE(page->capturing());
        const unsigned codes[10] = {38, 40, 37, right, 90, 88, 67, 86, 66, 78};
        for (unsigned code : codes) press(code);
        EXPECT_FALSE(page->capturing());
        EXPECT_EQ(page->editing()->right, right);
        EXPECT_EQ(page->mapping("right")->caption()->text(), "RIGHT") << "the page shows the new key";
        shot("4_keys_rebound");
        for (int i = 0; i < 5 && page->list()->arrowIndex() != PAGE_APPLY; ++i) press(keys::S);
        press(keys::J);
        wait(0.4);
    }
    // In a fight, the old right key D leaves player 1 standing and `right` walks it forward.
    void expectRightWalks(unsigned right, const std::string& picture) {
        testsupport::WholeFight fight;
        ASSERT_TRUE(fight.load(qarn::GameMode::SINGLE_VS_PEOPLE, {testsupport::TEST_FIGHTER}, {testsupport::TEST_FIGHTER}));
        ASSERT_EQ(fight.start(), "");
        ASSERT_TRUE(fight.untilFightersAct());
        const double start = fight.p1()->x();
        app().keyDown(keys::D);
        fight.frames(15);
        app().keyUp(keys::D);
        fight.frames(5);
        EXPECT_DOUBLE_EQ(fight.p1()->x(), start) << "the old right key does nothing";
        app().keyDown(right);
        fight.frames(15);
        shot(picture);
        app().keyUp(right);
        EXPECT_GT(fight.p1()->x(), start + 20) << "the new right key walks player 1 forward";
    }
};

// The restarted game: the engine's start-up on the settings file the walk saved (its path
// in QARN_RESTART_SAVE), nothing reset to the defaults.
struct SettingsAfterRestart : SettingsFlowTest {
    void SetUp() override {
        const char* file = std::getenv("QARN_RESTART_SAVE");
        if (!file) GTEST_SKIP() << "the second process of the restart walk";
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        fakePlatform().savedJson = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        game = testsupport::startedGame(app());
        ASSERT_TRUE(game && game->stageCtrl());
        game->stageCtrl()->clean();
        app().step();
    }
    void TearDown() override {
        if (game) game->stageCtrl()->clean();
    }
};

}  // namespace

// Changes COM LEVEL and rebinds player 1's right key to the arrow, then starts the game
// again the way a player does: a second process reads the saved settings and checks both.
TEST_F(SettingsFlowTest, AChangedOptionAndAReboundKeyAreStillSetAfterARestart) {
    auto s = optionFromTitle();
    ASSERT_TRUE(s);
    wait(0.5);
    shot("1_settings");
    goToRow(*s->list(), COM_LEVEL);
    const int before = GameData::I()->config->AI_level;
    press(keys::D);
    const int changed = GameData::I()->config->AI_level;
    ASSERT_NE(changed, before);
    shot("2_settings_changed");
    rebindRight(*s, RIGHT_ARROW);
    applyToTitle(*s);
    ASSERT_TRUE(fakePlatform().savedJson);

    const auto folder = outputFolder();
    const auto save = folder / "restart_save.json";
    std::ofstream(save) << *fakePlatform().savedJson;
    const std::string command = "QARN_RESTART_SAVE='" + save.string() + "' QARN_RESTART_AI_LEVEL=" +
                                std::to_string(changed) + " '" + std::filesystem::read_symlink("/proc/self/exe").string() +
                                "' --gtest_filter=SettingsAfterRestart.* > '" + (folder / "restart.log").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream log(folder / "restart.log");
    const std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the restarted game failed:\n" << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

// The second process of the restart walk: a fresh engine start on the saved settings.
// Skipped unless the walk above starts it.
TEST_F(SettingsAfterRestart, TheSavedValueShowsAndTheSavedKeyMovesTheFighter) {
    const int changed = std::atoi(std::getenv("QARN_RESTART_AI_LEVEL"));
    EXPECT_EQ(GameData::I()->config->AI_level, changed) << "the start-up read the saved settings";
    EXPECT_EQ(GameData::I()->config->key_p1->right, RIGHT_ARROW);
    auto again = optionFromTitle();
    ASSERT_TRUE(again);
    wait(0.5);
    shot("3_settings_after_restart");
    const auto* option = again->list()->rows()[COM_LEVEL]->getOption();
    ASSERT_TRUE(option);
    EXPECT_EQ(option->value.toNumber(), changed) << "the settings screen shows the kept value";
    applyToTitle(*again);
    expectRightWalks(RIGHT_ARROW, "6_fight_after_restart");
}

TEST_F(SettingsFlowTest, AReboundKeyMovesTheFighterInAFight) {
    auto s = optionFromTitle();
    ASSERT_TRUE(s);
    wait(0.5);
    rebindRight(*s, RIGHT_ARROW);
    applyToTitle(*s);
    EXPECT_EQ(GameData::I()->config->key_p1->right, RIGHT_ARROW);
    expectRightWalks(RIGHT_ARROW, "5_fight_moving");
}

// With player 1's attack rebound to Z, Z picks on the select screen as its directions move
// the cursor there (the old list of select keys held only J).
TEST_F(SettingsFlowTest, AReboundAttackKeyPicksOnTheSelectScreen) {
    testsupport::readShippedCatalogue();  // a fight walk before may have left the bench's
    auto s = optionFromTitle();
    ASSERT_TRUE(s);
    wait(0.5);
    rebindRight(*s, RIGHT_ARROW);
    applyToTitle(*s);
    ASSERT_EQ(GameData::I()->config->key_p1->attack, 90u);
    auto title = screen<qarn::MenuState>();
    ASSERT_TRUE(title);
    wait(1);
    press(keys::J);
    ASSERT_TRUE(title->menu());
    ASSERT_TRUE(testsupport::chooseMenu(app(), *title->menu(), {"TRAINING"},
                                        [this](const std::string& key) { press(key == "down" ? keys::S : keys::J); }));
    auto select = testsupport::waitForScreen<qarn::SelectFighterStage>(app(), 90);
    ASSERT_TRUE(select);
    for (int i = 0; i < 300 && !select->p1Cursor(); ++i) app().step();
    ASSERT_TRUE(select->p1Cursor() && select->p1Cursor()->currentFighter) << "the cursors came, on a fighter";
    wait(0.5);
    ASSERT_FALSE(select->p1SelectFinish());
    const int step = select->step();
    press(90);  // Z
    app().step(5);
    shot("7_select_picked_with_z");
    EXPECT_TRUE(select->p1SelectFinish() || select->step() != step) << "the rebound attack key Z did not pick";
}
