// Every page of OPTION in the desktop window is left with the keyboard's back keys, as the
// how-to-play and the README promise: the key set-up page (also in the middle of SET ALL,
// which then puts the keys back), the gamepad page, the touch-button page, and the list
// itself, which keeps its changes and returns to the title. SET ALL with the default keys,
// whose last one (O) also chooses in the menus, ends on the page's list instead of
// starting over at "UP".
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/MainGame.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "mob/views/JoyStickSetUI.h"
#include "mob/views/SetScreenBtnView.h"
#include "rt/Rectangle.h"
#include "rt/TextField.h"
#include "state/MenuState.h"
#include "state/SettingState.h"
#include "support/DesktopGame.h"
#include "support/ScreenWalk.h"
#include "ui/GameUI.h"
#include "ui/SetCtrlBtnUI.h"
#include "ui/dialog/AlertUI.h"

using testsupport::DesktopGame;
namespace keys = testsupport::desktopkeys;

namespace {

struct SettingsPagesFlowTest : testing::Test {
    void SetUp() override { ASSERT_TRUE(DesktopGame::start()); }
    static rt::HeadlessBackend& app() { return DesktopGame::app(); }

    // The list's cursor moved with S onto the row of that label, then J.
    static void choose(const qarn::SetBtnGroup& list, const std::string& label) {
        int row = -1;
        for (size_t i = 0; i < list.rows().size(); ++i)
            if (list.rows()[i]->label() == label) row = int(i);
        ASSERT_GE(row, 0) << "no row " << label;
        for (size_t i = 0; i <= list.rows().size() && list.arrowIndex() != row; ++i) DesktopGame::press(keys::S);
        ASSERT_EQ(list.arrowIndex(), row) << label;
        DesktopGame::press(keys::J);
    }
    // The settings list is back in place and takes keys again.
    static void expectListBack(const qarn::SettingState& s, const std::string& after) {
        DesktopGame::wait(0.5);
        EXPECT_TRUE(s.list()->visible) << after;
        EXPECT_TRUE(s.list()->keyEnable) << after;
        EXPECT_TRUE(testsupport::currentScreen<qarn::SettingState>()) << after << " left the settings";
    }
};

TEST_F(SettingsPagesFlowTest, SetAllWithTheDefaultKeysEndsAndTheBackKeysLeaveEveryPage) {
    qarn::MainGame::I()->goOption();
    auto s = testsupport::waitForScreen<qarn::SettingState>(app(), 120);
    ASSERT_TRUE(s);
    DesktopGame::wait(0.5);
    const auto& p1 = *qarn::GameData::I()->config->key_p1;
    const unsigned up = p1.up;

    choose(*s->list(), "P1 KEY SET");
    auto page = std::dynamic_pointer_cast<qarn::SetCtrlBtnUI>(s->innerPage());
    ASSERT_TRUE(page);
    DesktopGame::wait(0.4);
    ASSERT_EQ(page->list()->arrowIndex(), 0);  // SET ALL
    DesktopGame::press(keys::J);
    ASSERT_TRUE(page->capturing());
    for (unsigned code : {87u, 83u, 65u, 68u, 74u, 75u, 76u, 85u, 73u, 79u}) DesktopGame::press(code);
    DesktopGame::wait(0.5);
    EXPECT_FALSE(page->capturing()) << "the last key, O, chose SET ALL again";
    EXPECT_FALSE(page->dialog()->isShow);
    DesktopGame::press(keys::S);
    EXPECT_EQ(page->list()->arrowIndex(), 1) << "the page's list takes keys again";

    // Escape in the middle of SET ALL: the capture ends and UP is W again.
    DesktopGame::press(keys::W);
    DesktopGame::press(keys::J);
    ASSERT_TRUE(page->capturing());
    DesktopGame::press(90);  // Z for UP
    EXPECT_EQ(page->editing()->up, 90u);
    DesktopGame::press(keys::ESC);
    EXPECT_FALSE(page->capturing());
    EXPECT_FALSE(page->dialog()->isShow);
    EXPECT_EQ(page->editing()->up, up);
    EXPECT_EQ(page->mapping("up")->caption()->text(), "W");
    DesktopGame::wait(0.3);
    EXPECT_EQ(s->innerPage(), page) << "the Escape that ended the capture also left the page";
    testsupport::screenShot(app(), "flow_desktop", "keyset_after_escape");
    DesktopGame::press(keys::ESC);
    expectListBack(*s, "Escape on the key set-up page");
    EXPECT_EQ(p1.up, up) << "leaving with Escape keeps the player's keys";

    choose(*s->list(), "GAMEPAD SET");
    auto gamepad = std::dynamic_pointer_cast<qarn::JoyStickSetUI>(s->innerPage());
    ASSERT_TRUE(gamepad);
    DesktopGame::wait(0.4);
    testsupport::screenShot(app(), "flow_desktop", "gamepad_page");
    // Neither the controller picture nor the screen's badge lies over a row or its caption.
    const auto* stage = app().stage().get();
    auto badge = s->keyFigure()->getChildByName("badge");
    ASSERT_TRUE(badge);
    for (const auto& row : gamepad->list()->rows()) {
        rt::Rectangle b = row->getBounds(stage);
        b.height = gamepad->list()->gap * gamepad->list()->scaleY;  // the caption under it
        EXPECT_FALSE(b.intersects(gamepad->picture()->getBounds(stage))) << "the picture covers " << row->label();
        EXPECT_FALSE(b.intersects(badge->getBounds(stage))) << "the badge covers " << row->label();
    }
    DesktopGame::press(keys::BACKSPACE);
    expectListBack(*s, "Backspace on the gamepad page");

    choose(*s->list(), "JOY SET");
    DesktopGame::wait(0.3);
    ASSERT_TRUE(DesktopGame::onGameView<qarn::SetScreenBtnView>());
    DesktopGame::press(keys::ESC);
    EXPECT_FALSE(DesktopGame::onGameView<qarn::SetScreenBtnView>()) << "Escape closes the touch-button page";
    expectListBack(*s, "Escape on the touch-button page");

    DesktopGame::press(keys::ESC);
    EXPECT_TRUE(testsupport::waitForScreen<qarn::MenuState>(app(), 60)) << "Escape on the list goes back to the title";
}

// SET ALL without a gamepad opens the alert "NO JOYSTICK CONNECT": the keys are the
// alert's while it shows (the page's list beneath neither moves nor chooses SET ALL
// again), and it closes with J (its OK), Escape, Backspace and a click on OK, after
// which the page's list takes the keys again; nothing of it follows back to OPTION.
TEST_F(SettingsPagesFlowTest, TheGamepadPagesAlertHoldsTheKeysAndClosesWithEachOfThem) {
    qarn::MainGame::I()->goOption();
    auto s = testsupport::waitForScreen<qarn::SettingState>(app(), 120);
    ASSERT_TRUE(s);
    DesktopGame::wait(0.5);
    choose(*s->list(), "GAMEPAD SET");
    auto gamepad = std::dynamic_pointer_cast<qarn::JoyStickSetUI>(s->innerPage());
    ASSERT_TRUE(gamepad);
    DesktopGame::wait(0.4);
    const auto& list = *gamepad->list();
    const auto openAlert = [&] {
        while (list.arrowIndex() != 1) DesktopGame::press(keys::S);
        DesktopGame::press(keys::J);  // SET ALL
        auto alert = qarn::GameUI::alertUI();
        EXPECT_TRUE(alert);
        if (alert) EXPECT_EQ(alert->enText()->text(), "NO JOYSTICK CONNECT");
        DesktopGame::wait(0.3);
        return alert;
    };
    struct Case {
        const char* how;
        unsigned key;  // 0: a click on OK
    };
    for (const Case c : {Case{"J", keys::J}, Case{"Escape", keys::ESC}, Case{"Backspace", keys::BACKSPACE},
                         Case{"a click on OK", 0}}) {
        SCOPED_TRACE(c.how);
        auto alert = openAlert();
        ASSERT_TRUE(alert);
        DesktopGame::press(keys::S);
        DesktopGame::press(keys::W);
        EXPECT_EQ(list.arrowIndex(), 1) << "the list beneath the alert moved";
        if (c.key) DesktopGame::press(c.key);
        else DesktopGame::click(*alert->btnGroup()->rows()[0]->labelText());
        EXPECT_FALSE(qarn::GameUI::showingDialog()) << "still open";
        EXPECT_NE(qarn::GameUI::alertUI(), alert) << "closed and opened again";
        EXPECT_TRUE(testsupport::currentScreen<qarn::SettingState>());
        EXPECT_EQ(s->innerPage(), gamepad) << "the press that closed the alert also left the page";
    }
    testsupport::screenShot(app(), "flow_desktop", "gamepad_alert_closed");
    DesktopGame::press(keys::S);
    EXPECT_EQ(list.arrowIndex(), 2) << "the page's list takes the keys again";
    DesktopGame::press(keys::ESC);
    expectListBack(*s, "Escape on the gamepad page");
    EXPECT_FALSE(qarn::GameUI::showingDialog());
    DesktopGame::press(keys::ESC);
    EXPECT_TRUE(testsupport::waitForScreen<qarn::MenuState>(app(), 60)) << "Escape on OPTION goes back to the title";
}

}  // namespace
