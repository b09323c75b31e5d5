// The title's main menu as the desktop window shows it (a keyboard, no touch), walked with
// the keys: the cursor shows from the start, a hint names the menu's keys, every row stays
// on the screen whichever sub-menu is open, and the cursor's row stays above the art's
// floor band and clear of its link button, which shows only with an address to open and
// then is a stop of the keys' round between the last row and the first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MainGame.h"
#include "rt/Navigate.h"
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

    // A new title screen, its menu opened by a key. The screens switch only between
    // classes, so a title an earlier test left gives way to the credits first.
    std::shared_ptr<qarn::MenuState> openMenu() {
        const auto before = testsupport::currentScreen<qarn::MenuState>();
        if (before) qarn::MainGame::I()->goCredits();
        qarn::MainGame::I()->goMenu();
        std::shared_ptr<qarn::MenuState> title;
        DesktopGame::until([&] { return (title = testsupport::currentScreen<qarn::MenuState>()) && title != before; }, 120);
        if (!title || title == before) return nullptr;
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

TEST_F(MainMenuFlowTest, TheKeysReachTheLinkBetweenTheLastRowAndTheFirstAndOpenItsAddress) {
    // An address for the link, and a browser that only notes what it is asked to open.
    struct Address {
        std::vector<std::string> opened;
        rt::URLOpener previous;
        Address() {
            qarn::uimovies::StgTitle::LINK_URL = "https://example.org/more";
            previous = rt::setURLOpener([this](std::string_view url, std::string_view) { opened.emplace_back(url); });
        }
        ~Address() {
            qarn::uimovies::StgTitle::LINK_URL.clear();
            rt::setURLOpener(previous);
        }
    } address;
    auto title = openMenu();
    ASSERT_TRUE(title);
    auto art = std::dynamic_pointer_cast<qarn::uimovies::StgTitle>(title->titleClip());
    ASSERT_TRUE(art && art->linkShown()) << "the link shows with an address";
    const auto& menu = *title->menu();
    const auto hovered = [&] {
        int n = 0;
        for (const auto& row : menu.btns()) n += row->isHover();
        return n;
    };

    DesktopGame::press(keys::W);
    EXPECT_TRUE(menu.onKeyStop() && art->linkFocused()) << "up from the first row reaches the link";
    EXPECT_EQ(hovered(), 0) << "one cursor at a time";
    testsupport::screenShot(app(), "flow_desktop", "menu_link_focused");
    DesktopGame::press(keys::J);
    DesktopGame::wait(0.2);
    EXPECT_EQ(address.opened, (std::vector<std::string>{"https://example.org/more"}));
    EXPECT_TRUE(title->menu()) << "the menu stays";

    DesktopGame::press(keys::S);
    EXPECT_FALSE(art->linkFocused());
    EXPECT_EQ(menu.btnIndex(), 0);
    EXPECT_TRUE(menu.btns().front()->isHover()) << "down from the link goes to the first row";
    while (menu.btnIndex() != int(menu.btns().size()) - 1) DesktopGame::press(keys::S);
    DesktopGame::press(keys::S);
    EXPECT_TRUE(art->linkFocused()) << "down from the last row reaches the link";
    DesktopGame::press(keys::W);
    EXPECT_FALSE(art->linkFocused());
    EXPECT_TRUE(menu.btns().back()->isHover()) << "up from the link goes to the last row";
}

TEST_F(MainMenuFlowTest, WithoutAnAddressTheKeysWrapFromTheFirstRowToTheLast) {
    auto title = openMenu();
    ASSERT_TRUE(title);
    const auto& menu = *title->menu();
    DesktopGame::press(keys::W);
    EXPECT_FALSE(menu.onKeyStop());
    EXPECT_EQ(menu.btnIndex(), int(menu.btns().size()) - 1);
}
