// The touch-button settings and their layout editor (OPTION > JOY SET > CUSTOM) in the
// desktop window, walked with the keyboard and the mouse: the page covers the settings
// list, the editor's toolbar shows whole, and the editor closes on Escape or a click on
// X (the layout as it was) and keeps the layout on J, Return, Space or a click on OK.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/MainGame.h"
#include "lumo/stage/LumoStageCtrl.h"
#include "mob/data/ExtendConfig.h"
#include "mob/views/CustomScreenBtnView.h"
#include "mob/views/SetScreenBtnView.h"
#include "state/SettingState.h"
#include "support/DesktopGame.h"
#include "support/ScreenWalk.h"

using testsupport::DesktopGame;
namespace keys = testsupport::desktopkeys;

namespace {

constexpr int CUSTOM_ROW = 5;

struct LayoutEditorFlowTest : testing::Test {
    void SetUp() override { ASSERT_TRUE(DesktopGame::start()); }
    static rt::HeadlessBackend& app() { return DesktopGame::app(); }
    static qarn::ScreenPadConfigVO& padConfig() { return *qarn::ExtendConfig::I()->screenPadConfig; }

    // The settings screen, entered as OPTION enters it, its list on its first row.
    std::shared_ptr<qarn::SettingState> settings() {
        qarn::MainGame::I()->goOption();
        auto s = testsupport::waitForScreen<qarn::SettingState>(app(), 120);
        DesktopGame::wait(0.5);
        return s;
    }
    // The page that "JOY SET" (the first row) opened, found on the game view.
    static std::shared_ptr<qarn::SetScreenBtnView> page() { return DesktopGame::onGameView<qarn::SetScreenBtnView>(); }
    // CUSTOM chosen on the page with the keys; the editor it opened.
    static std::shared_ptr<qarn::CustomScreenBtnView> openEditor(const qarn::SetScreenBtnView& p) {
        for (int i = 0; i < 10 && p.list()->arrowIndex() != CUSTOM_ROW; ++i) DesktopGame::press(keys::S);
        DesktopGame::press(keys::J);
        DesktopGame::wait(0.2);
        auto editor = p.editor();
        return editor && !editor->closed() ? editor : nullptr;
    }
};

}  // namespace

TEST_F(LayoutEditorFlowTest, ThePageCoversTheListAndTheEditorClosesOnKeysAndClicks) {
    auto s = settings();
    ASSERT_TRUE(s);
    DesktopGame::press(keys::J);  // JOY SET
    DesktopGame::wait(0.3);
    auto p = page();
    ASSERT_TRUE(p);
    EXPECT_FALSE(s->list()->visible) << "one list, one cursor: the settings list is covered";
    testsupport::screenShot(app(), "flow_desktop", "joyset_page");

    struct Case {
        const char* how;
        std::function<void(const qarn::CustomScreenBtnView&)> act;
        bool kept;
    };
    auto key = [](unsigned code) { return [code](const qarn::CustomScreenBtnView&) { DesktopGame::press(code); }; };
    auto clickOn = [](const char* name) {
        return [name](const qarn::CustomScreenBtnView& e) {
            auto button = e.getDisplay()->getChildByName(name);
            ASSERT_TRUE(button) << name;
            DesktopGame::click(*button);
        };
    };
    const Case cases[] = {
        {"Escape", key(keys::ESC), false}, {"J", key(keys::J), true},          {"Return", key(keys::RETURN), true},
        {"Space", key(keys::SPACE), true}, {"a click on X", clickOn("close"), false},
        {"a click on OK", clickOn("ok"), true},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        padConfig().joySet = nullptr;
        auto editor = openEditor(*p);
        ASSERT_TRUE(editor);
        if (first) {
            first = false;
            DesktopGame::wait(0.3);
            testsupport::screenShot(app(), "flow_desktop", "layout_editor");
            const double bar = editor->barHeight();
            for (const char* name : qarn::CustomScreenBtnView::BUTTONS) {
                auto button = editor->getDisplay()->getChildByName(name);
                ASSERT_TRUE(button) << name;
                const rt::Rectangle b = button->getBounds(app().stage().get());
                EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.right() <= 800 && b.bottom() <= bar)
                    << name << " " << b.toString() << " outside the bar of height " << bar;
            }
        }
        c.act(*editor);
        DesktopGame::wait(0.4);
        EXPECT_TRUE(editor->closed());
        EXPECT_EQ(!padConfig().joySet.isNone(), c.kept);
    }
    // The page's APPLY: the settings list is back.
    for (int i = 0; i < 10 && p->list()->arrowIndex() != CUSTOM_ROW + 1; ++i) DesktopGame::press(keys::S);
    DesktopGame::press(keys::J);
    DesktopGame::wait(0.3);
    EXPECT_FALSE(page());
    EXPECT_TRUE(s->list()->visible);
    padConfig().joySet = nullptr;
}
