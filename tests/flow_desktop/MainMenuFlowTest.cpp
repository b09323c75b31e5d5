// The title's main menu as the desktop window shows it (a keyboard, no touch), walked with
// the keys: the cursor shows from the start, a hint names the menu's keys, every row stays
// on the screen whichever sub-menu is open, and the cursor's row stays above the art's
// floor band and clear of its link button, which shows only with an address to open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainGame.h"
#include "rt/TextField.h"
#include "state/MenuState.h"
#include "support/DesktopGame.h"
#include "support/ScreenWalk.h"
#include "ui/movies/StgTitle.h"

using testsupport::DesktopGame;
namespace keys = testsupport::desktopkeys;

namespace {

struct MainMenuFlowTest : testing::Test {
    void SetUp() override { ASSERT_TRUE(DesktopGame::start()); }
    static rt::HeadlessBackend& app() { return DesktopGame::app(); }

    // The title, its menu opened by a key.
    std::shared_ptr<qarn::MenuState> openMenu() {
        qarn::MainGame::I()->goMenu();
        auto title = testsupport::waitForScreen<qarn::MenuState>(app(), 120);
        if (!title) return nullptr;
        DesktopGame::wait(1);
        DesktopGame::press(keys::J);
        DesktopGame::wait(1.2);  // the menu part of the clip has played (its link shows)
        return title->menu() ? title : nullptr;
    }
    static std::vector<qarn::MenuBtnPtr> shownRows(const qarn::MenuBtnGroup& menu) {
        std::vector<qarn::MenuBtnPtr> rows;
        for (const auto& row : menu.btns()) {
            rows.push_back(row);
            if (row == menu.openEntry())
                for (const auto& child : *row->children) rows.push_back(child);
        }
        return rows;
    }
    static void expectInView(const qarn::MenuState& title, const std::string& when) {
        SCOPED_TRACE(when);
        const auto& menu = *title.menu();
        const auto* stage = app().stage().get();
        for (const auto& row : shownRows(menu)) {
            const rt::Rectangle b = row->ui->getBounds(stage);
            EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= 800 && b.y + b.height <= 600)
                << row->label << " leaves the screen: " << b.toString();
        }
        const auto& list = menu.openEntry() ? *menu.openEntry()->children : menu.btns();
        ASSERT_TRUE(menu.btnIndex() >= 0 && menu.btnIndex() < int(list.size()));
        const auto& cursor = list[size_t(menu.btnIndex())];
        EXPECT_TRUE(cursor->isHover()) << cursor->label;
        const rt::Rectangle b = cursor->ui->getBounds(stage);
        EXPECT_LE(b.y + b.height, qarn::uimovies::StgTitle::FLOOR_TOP) << cursor->label << " in the floor band";
        auto link = title.titleClip()->getChildByName("bu2");
        ASSERT_TRUE(link);
        EXPECT_FALSE(b.intersects(link->getBounds(stage))) << cursor->label << " over the link";
    }
};

}  // namespace

TEST_F(MainMenuFlowTest, TheCursorShowsAndEveryRowStaysOnTheScreenAboveTheFloorBand) {
    auto title = openMenu();
    ASSERT_TRUE(title);
    const auto& menu = *title->menu();
    EXPECT_TRUE(menu.btns().front()->isHover()) << "a keyboard player sees the cursor on the first row";
    ASSERT_TRUE(title->keyHint()) << "a keyboard player is told the menu's keys";
    std::string hint;
    testsupport::textsOf(title->keyHint(), hint);
    for (const char* part : {"W/S", "MOVE", "J", "CHOOSE", "ESC", "BACK", "确定", "返回"})
        EXPECT_NE(hint.find(part), std::string::npos) << part << " missing in " << hint;
    const rt::Rectangle h = title->keyHint()->getBounds(app().stage().get());
    EXPECT_TRUE(h.x >= 0 && h.right() <= 800 && h.y >= qarn::uimovies::StgTitle::FLOOR_TOP && h.bottom() <= 600)
        << "the hint lies on the floor band: " << h.toString();
    EXPECT_FALSE(title->titleClip()->getChildByName("bu2")->visible) << "a link without an address does nothing";
    testsupport::screenShot(app(), "flow_desktop", "menu_0_open");
    for (size_t i = 0; i < menu.btns().size(); ++i) {
        expectInView(*title, "top row " + menu.btns()[i]->label);
        DesktopGame::press(keys::S);
        DesktopGame::wait(0.5);
    }
    for (size_t entry = 0; entry < menu.btns().size(); ++entry) {
        const auto btn = menu.btns()[entry];
        if (!btn->children) continue;
        while (menu.btnIndex() != int(entry)) DesktopGame::press(keys::S);
        DesktopGame::press(keys::J);
        DesktopGame::wait(0.5);
        ASSERT_EQ(menu.openEntry(), btn);
        testsupport::screenShot(app(), "flow_desktop", "menu_" + std::to_string(entry + 1) + "_" + btn->label);
        for (const auto& child : *btn->children) {
            expectInView(*title, btn->label + " open, on " + child->label);
            DesktopGame::press(keys::S);
            DesktopGame::wait(0.5);
        }
        DesktopGame::press(keys::ESC);
        DesktopGame::wait(0.5);
        EXPECT_FALSE(menu.openEntry());
        expectInView(*title, btn->label + " closed again");
    }
}
