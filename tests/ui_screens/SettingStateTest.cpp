// The settings screen and its key set-up page, driven by the keyboard: options go into
// the settings at once, reach the save only through APPLY, and a rebound key drives the
// input facade afterwards; the list stays above the floor band as its cursor moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ScreensTestSupport.h"
#include "core/GameConfig.h"
#include "data/ConfigVO.h"
#include "input/GameInputType.h"
#include "mob/GameInterfaceManager.h"
#include "rt/Capabilities.h"
#include "state/MenuState.h"
#include "state/SettingState.h"
#include "ui/SetCtrlBtnUI.h"
#include "ui/movies/UIArt.h"

using qarn::GameData;
using qarn::SetCtrlBtnUI;
using qarn::SettingState;

namespace {

// Rows of the engine's settings table.
constexpr int P1_KEY_SET = 0, P2_KEY_SET = 1, COM_LEVEL = 2, SOUND = 6, APPLY = 9;

struct SettingStateTest : ScreensTest {
    std::shared_ptr<SettingState> open() {
        game->goOption();
        app().step();
        auto s = screen<SettingState>();
        EXPECT_TRUE(s);
        return s;
    }
    // Moves the list's cursor down to the row.
    void goToRow(const qarn::SetBtnGroup& list, int row) {
        while (list.arrowIndex() != row) press(keys::S);
    }
    std::shared_ptr<SetCtrlBtnUI> openKeyPage(SettingState& s, int row) {
        goToRow(*s.list(), row);
        press(keys::J);
        auto page = std::dynamic_pointer_cast<SetCtrlBtnUI>(s.innerPage());
        EXPECT_TRUE(page);
        return page;
    }
    // Chooses the page's row by its index (SET ALL 0, SET DEFAULT 1, APPLY 2, CANCEL 3).
    void choosePageRow(SetCtrlBtnUI& page, int row) {
        while (page.list()->arrowIndex() != row) press(keys::S);
        press(keys::J);
    }
};

TEST_F(SettingStateTest, AnOptionChangeIsKeptInMemoryAndReachesTheSaveOnlyThroughApply) {
    auto s = open();
    ASSERT_TRUE(s->display()->parent()) << "the settings screen shows on the root";
    EXPECT_EQ(s->list()->rows().size(), 10u);
    goToRow(*s->list(), COM_LEVEL);
    const int before = GameData::I()->config->AI_level;
    press(keys::D);
    const int changed = GameData::I()->config->AI_level;
    EXPECT_NE(changed, before) << "the step goes into the settings at once";
    EXPECT_FALSE(fakePlatform().savedJson) << "nothing is saved before APPLY";

    goToRow(*s->list(), APPLY);
    press(keys::J);
    app().step();
    ASSERT_TRUE(fakePlatform().savedJson);
    EXPECT_TRUE(screen<qarn::MenuState>()) << "APPLY returns to the title";

    // Start again: the save is read back over other settings, and the screen shows it.
    GameData::I()->config->AI_level = before;
    GameData::I()->loadData();
    EXPECT_EQ(GameData::I()->config->AI_level, changed);
    auto again = open();
    const auto* option = again->list()->rows()[COM_LEVEL]->getOption();
    ASSERT_TRUE(option);
    EXPECT_EQ(option->value.toNumber(), changed);
}

TEST_F(SettingStateTest, SoundVolumeAppliesAtOnce) {
    auto s = open();
    goToRow(*s->list(), SOUND);
    const double before = qarn::SoundCtrl::I()->soundVolume();
    press(keys::A);
    EXPECT_NE(qarn::SoundCtrl::I()->soundVolume(), before);
    EXPECT_DOUBLE_EQ(qarn::SoundCtrl::I()->soundVolume(), GameData::I()->config->soundVolume);
}

TEST_F(SettingStateTest, SetAllRebindsTheTenActionsInOrderAndTheNewKeyDrivesTheFacade) {
    auto s = open();
    auto page = openKeyPage(*s, P1_KEY_SET);
    ASSERT_TRUE(page);
    EXPECT_FALSE(s->list()->keyEnable) << "the list is off while the page shows";
    EXPECT_EQ(s->keyFigure()->currentLabel(), "key_fadin");
    wait(0.4);
    EXPECT_FALSE(s->list()->visible);
    ASSERT_EQ(page->mappings().size(), 10u);

    choosePageRow(*page, 0);
    ASSERT_TRUE(page->capturing());
    const unsigned codes[10] = {38, 40, 37, 39, 90, 88, 67, 86, 66, 78};  // arrows, Z X C V B N
    for (size_t i = 0; i < 10; ++i) {
        ASSERT_TRUE(page->dialog()->isShow);
        EXPECT_EQ(page->dialog()->keyName()->text(), SetCtrlBtnUI::ACTIONS[i].name);
        // Keys without a name (space, F1) are not taken; Escape ends the capture instead.
        press(keys::SPACE);
        press(112);
        EXPECT_TRUE(page->dialog()->isShow);
        press(codes[i]);
    }
    EXPECT_FALSE(page->capturing());
    EXPECT_FALSE(page->dialog()->isShow);
    EXPECT_EQ(page->mapping("attack")->caption()->text(), "Z");
    EXPECT_EQ(page->editing()->attack, 90u);
    EXPECT_EQ(GameData::I()->config->key_p1->attack, 74u) << "the binding set waits for the page's APPLY";

    choosePageRow(*page, 2);
    EXPECT_EQ(GameData::I()->config->key_p1->attack, 90u);
    EXPECT_EQ(GameData::I()->config->key_p1->up, 38u);
    EXPECT_FALSE(fakePlatform().savedJson) << "the page's APPLY saves nothing";
    EXPECT_EQ(s->keyFigure()->currentLabel(), "key_fadout");
    EXPECT_TRUE(s->list()->visible);
    app().step(3);
    EXPECT_FALSE(s->list()->keyEnable) << "the list waits for its way back";
    wait(0.35);
    EXPECT_TRUE(s->list()->keyEnable);
    EXPECT_EQ(s->innerPage(), page) << "a page left stays held";

    goToRow(*s->list(), APPLY);
    press(keys::J);
    app().step();
    ASSERT_TRUE(fakePlatform().savedJson);
    EXPECT_NE(fakePlatform().savedJson->find("\"attack\":90"), std::string::npos);

    wait(1);  // the title switches input on once it is ready
    app().keyDown(90);
    app().step();
    EXPECT_TRUE(qarn::GameInputer::attack(qarn::GameInputType::P1)) << "the new key attacks";
    app().keyUp(90);
    app().keyDown(74);
    app().step();
    EXPECT_FALSE(qarn::GameInputer::attack(qarn::GameInputType::P1)) << "the old key no longer does";
    app().keyUp(74);
    app().step();
}

TEST_F(SettingStateTest, SetDefaultThenCancelKeepsTheKeysAndThenApplyGivesTheDefaults) {
    auto& p2 = *GameData::I()->config->key_p2;
    p2.attack = 90;
    auto s = open();
    auto page = openKeyPage(*s, P2_KEY_SET);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->mapping("attack")->caption()->text(), "Z");
    choosePageRow(*page, 1);
    EXPECT_EQ(page->mapping("attack")->caption()->text(), "NUM1");
    choosePageRow(*page, 3);
    EXPECT_EQ(p2.attack, 90u) << "CANCEL leaves the set as it was";

    wait(0.4);
    auto second = openKeyPage(*s, P2_KEY_SET);
    ASSERT_TRUE(second);
    EXPECT_NE(second, page) << "the page held before is replaced";
    EXPECT_FALSE(page->list()->parent()) << "and destroyed";
    choosePageRow(*second, 1);
    choosePageRow(*second, 2);
    EXPECT_EQ(p2.attack, 97u);
}

// Captions wider than their limit shrink to it; narrower ones keep their base scale, the
// direction captions centred 5 px below their anchor.
TEST_F(SettingStateTest, KeyCaptionsAreScaledToTheirLimits) {
    auto page = rt::make<SetCtrlBtnUI>();
    page->setKey(GameData::I()->config->key_p1);
    struct Case {
        const char* id;
        unsigned code;
        double limit, base, shift;
    };
    for (const Case& c : {Case{"up", 33, 40, 0.8, 5}, Case{"up", 87, 40, 0.8, 5}, Case{"attack", 33, 60, 1, 0},
                          Case{"attack", 74, 60, 1, 0}}) {
        auto caption = page->mapping(c.id);
        caption->setKey(c.code);
        const auto& text = *caption->caption();
        const double full = text.width() / text.scaleX;
        SCOPED_TRACE(std::string(c.id) + " " + text.text());
        if (full > c.limit) {
            EXPECT_NEAR(text.width(), c.limit, 1e-6);
        } else {
            EXPECT_DOUBLE_EQ(text.scaleX, c.base);
        }
        EXPECT_DOUBLE_EQ(text.scaleX, text.scaleY);
        EXPECT_NEAR(text.x, -text.width() / 2, 1e-6);
        EXPECT_NEAR(text.y, -text.height() / 2 + c.shift, 1e-6);
    }
    page->mapping("jump")->setKey(27);
    EXPECT_EQ(page->mapping("jump")->caption()->text(), "") << "a code without a name shows nothing";
    page->destory();
}

// What is drawn of a row, in stage space: its bounds cut to the list's window, which shows
// the window's top at the list's origin.
rt::Rectangle drawnBounds(const qarn::SetBtnGroup& list, const rt::DisplayObject& row) {
    rt::Rectangle r = row.getBounds(&list);
    if (list.scrollRect) {
        const rt::Rectangle& w = *list.scrollRect;
        r = w.intersection(r);
        r.x -= w.x;
        r.y -= w.y;
    }
    return r.isEmpty() ? r : list.transformTo(nullptr).applyRect(r);
}

struct ShippedRows {
    const char* name;
    bool phoneTable;  // the phone layer's table (the one the desktop window shows) or the engine's
    bool keyboard;
    bool touch;
    size_t rows;
};

void PrintTo(const ShippedRows& c, std::ostream* os) { *os << c.name; }

struct SettingsListArea : SettingStateTest, ::testing::WithParamInterface<ShippedRows> {
    void TearDown() override {
        app().runtime().service<rt::Capabilities>().hasKeyboard = false;
        qarn::GameConfig::TOUCH_MODE = false;
        SettingStateTest::TearDown();
    }
    // No part of any row is drawn over the floor band, no row is cut across its top, and
    // the current row is drawn whole.
    void expectRowsAboveTheFloor(const qarn::SetBtnGroup& list, const std::string& when) {
        SCOPED_TRACE(when);
        for (size_t i = 0; i < list.rows().size(); ++i) {
            const rt::Rectangle drawn = drawnBounds(list, *list.rows()[i]);
            if (!drawn.isEmpty()) {
                EXPECT_LE(drawn.bottom(), qarn::uimovies::UIArt::FLOOR_TOP + 1e-6) << "row " << i;
            }
        }
        // The window steps by whole rows: none shows cut across its top.
        for (size_t i = 0; i < list.rows().size() && list.scrollRect; ++i) {
            const rt::Rectangle r = list.rows()[i]->getBounds(&list);
            EXPECT_FALSE(r.y < list.scrollRect->y && r.bottom() > list.scrollRect->y)
                << "row " << i << " cut at the window's top " << list.scrollRect->y;
        }
        const auto& current = *list.rows()[static_cast<size_t>(list.arrowIndex())];
        const rt::Rectangle whole = current.getBounds(nullptr);
        const rt::Rectangle drawn = drawnBounds(list, current);
        EXPECT_NEAR(drawn.height, whole.height, 1e-6) << "the current row " << list.arrowIndex() << " shows whole";
        EXPECT_GE(drawn.y, 0);
    }
};

TEST_P(SettingsListArea, RowsStayAboveTheFloorBandAndTheCurrentRowShowsWhole) {
    const ShippedRows c = GetParam();
    app().runtime().service<rt::Capabilities>().hasKeyboard = c.keyboard;
    qarn::GameConfig::TOUCH_MODE = c.touch;
    auto kept = qarn::GameInterface::instance;
    if (c.phoneTable) qarn::GameInterface::instance = rt::make<qarn::GameInterfaceManager>();
    game->goOption();
    auto s = screen<SettingState>();
    qarn::GameInterface::instance = kept;  // the table is read once, when the screen is built
    ASSERT_TRUE(s);
    app().step();
    const qarn::SetBtnGroup& list = *s->list();
    ASSERT_EQ(list.rows().size(), c.rows);
    const int last = static_cast<int>(c.rows) - 1;
    expectRowsAboveTheFloor(list, "at the start");
    double deepest = 0;
    // Down to the last row, on past it to the first, up past the first to the last and
    // back up to the first.
    for (int i = 1; i <= last + 1; ++i) {
        press(keys::S);
        wait(0.3);
        expectRowsAboveTheFloor(list, "down to " + std::to_string(list.arrowIndex()));
        deepest = std::max(deepest, list.scrollRect->y);
    }
    ASSERT_EQ(list.arrowIndex(), 0);
    for (int i = 1; i <= last + 1; ++i) {
        press(keys::W);
        wait(0.3);
        expectRowsAboveTheFloor(list, "up to " + std::to_string(list.arrowIndex()));
    }
    EXPECT_EQ(list.arrowIndex(), 0);
    EXPECT_GT(deepest, 0) << "the list scrolled on the way";
}

INSTANTIATE_TEST_SUITE_P(Tables, SettingsListArea,
                         ::testing::Values(ShippedRows{"engineTable", false, false, false, 10},
                                           ShippedRows{"desktopWindow", true, true, false, 12},
                                           ShippedRows{"phone", true, false, true, 10}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
