// Settings and key set-up walked from the title with the keyboard: a changed option is
// kept and shown again after a fresh start from the save, and a key rebound on the key
// set-up page moves player 1's fighter in a fight while the old key no longer does.
#include <gtest/gtest.h>

#include "ui_screens/ScreensTestSupport.h"
#include "data/ConfigVO.h"
#include "state/MenuState.h"
#include "state/SettingState.h"
#include "support/ScreenWalk.h"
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
};

}  // namespace

TEST_F(SettingsFlowTest, AChangedOptionIsStillSetAfterStartingAgain) {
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
    applyToTitle(*s);
    ASSERT_TRUE(fakePlatform().savedJson);

    // Start again: the settings in memory are lost, the save is read back.
    GameData::I()->config->AI_level = before;
    GameData::I()->loadData();
    auto again = optionFromTitle();
    ASSERT_TRUE(again);
    wait(0.5);
    shot("3_settings_again");
    const auto* option = again->list()->rows()[COM_LEVEL]->getOption();
    ASSERT_TRUE(option);
    EXPECT_EQ(option->value.toNumber(), changed) << "the settings screen shows the kept value";
    EXPECT_EQ(GameData::I()->config->AI_level, changed);
}

TEST_F(SettingsFlowTest, AReboundKeyMovesTheFighterInAFight) {
    auto s = optionFromTitle();
    ASSERT_TRUE(s);
    wait(0.5);
    goToRow(*s->list(), P1_KEY_SET);
    press(keys::J);
    auto page = std::dynamic_pointer_cast<SetCtrlBtnUI>(s->innerPage());
    ASSERT_TRUE(page);
    wait(0.4);
    for (int i = 0; i < 5 && page->list()->arrowIndex() != SET_ALL; ++i) press(keys::S);
    press(keys::J);
    ASSERT_TRUE(page->capturing());
    const unsigned codes[10] = {38, 40, 37, 39, 90, 88, 67, 86, 66, 78};  // arrows, Z X C V B N
    for (unsigned code : codes) press(code);
    EXPECT_FALSE(page->capturing());
    EXPECT_EQ(page->editing()->right, 39u);
    EXPECT_EQ(page->mapping("right")->caption()->text(), "RIGHT") << "the page shows the new key";
    shot("4_keys_rebound");
    for (int i = 0; i < 5 && page->list()->arrowIndex() != PAGE_APPLY; ++i) press(keys::S);
    press(keys::J);
    wait(0.4);
    applyToTitle(*s);
    EXPECT_EQ(GameData::I()->config->key_p1->right, 39u);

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
    app().keyDown(39);
    fight.frames(15);
    shot("5_fight_moving");
    app().keyUp(39);
    EXPECT_GT(fight.p1()->x(), start + 20) << "the new right key walks player 1 forward";
}
