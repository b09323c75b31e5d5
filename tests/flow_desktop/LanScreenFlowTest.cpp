// The LAN screen as the desktop window shows it, walked with the keys alone from the
// title's LAN BATTLE: the cursor frame moves over HOST, JOIN and BACK, the room dialog
// takes the keys too (rows, options, OK), the room and the search are left with Escape,
// and BACK leads to the title.
#include <gtest/gtest.h>

#include <string>

#include "core/MainGame.h"
#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANGameCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/lan/InsCheckGroup.h"
#include "mob/lan/LANGameState.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "state/MenuState.h"
#include "support/DesktopGame.h"
#include "support/ScreenWalk.h"

using qarn::LANGameState;
using testsupport::DesktopGame;
namespace keys = testsupport::desktopkeys;

namespace {

struct LanScreenFlowTest : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(DesktopGame::start());
        net.tcpPort = 0;
        net.udpServerPort = 27941;
        net.udpClientPort = 27942;
    }
    void TearDown() override {
        qarn::LANClientCtrl::I()->dispose();
        qarn::LANServerCtrl::I()->stopServer();
        net = saved;
    }
    static rt::HeadlessBackend& app() { return DesktopGame::app(); }
    static std::shared_ptr<LANGameState> lanScreen() { return testsupport::currentScreen<LANGameState>(); }
    static bool reach(LANGameState::View view) {
        return DesktopGame::until([view] { return lanScreen() && lanScreen()->view() == view; }, 150);
    }
    // From the title through the menu's LAN BATTLE, by keys.
    static std::shared_ptr<LANGameState> fromTitle() {
        qarn::MainGame::I()->goMenu();
        auto title = testsupport::waitForScreen<qarn::MenuState>(app(), 120);
        if (!title) return nullptr;
        DesktopGame::wait(1);
        DesktopGame::press(keys::J);
        DesktopGame::wait(0.6);
        for (int i = 0; i < 8 && title->menu()->btns()[size_t(title->menu()->btnIndex())]->label != "LAN BATTLE"; ++i)
            DesktopGame::press(keys::S);
        DesktopGame::press(keys::J);
        return reach(LANGameState::View::MAIN) ? lanScreen() : nullptr;
    }

    qarn::LANGameCtrl::NetSettings& net = qarn::LANGameCtrl::I()->net;
    const qarn::LANGameCtrl::NetSettings saved = qarn::LANGameCtrl::I()->net;
};

}  // namespace

TEST_F(LanScreenFlowTest, KeysDriveHostJoinAndBackAsOnTheMenus) {
    auto lan = fromTitle();
    ASSERT_TRUE(lan) << "LAN BATTLE opens the LAN screen";
    DesktopGame::wait(0.2);
    EXPECT_EQ(lan->keyFocus(), "btn1");
    EXPECT_TRUE(lan->focusFrame()->visible && lan->focusFrame()->parent()) << "the cursor shows on HOST";
    testsupport::screenShot(app(), "flow_desktop", "lan_main");
    DesktopGame::press(keys::S);
    EXPECT_EQ(lan->keyFocus(), "btn2");
    DesktopGame::press(keys::S);
    EXPECT_EQ(lan->keyFocus(), "btn_back");
    DesktopGame::press(keys::S);
    EXPECT_EQ(lan->keyFocus(), "btn1") << "wraps";

    // HOST: the room dialog, its second row switched to 90 s, then OK.
    DesktopGame::press(keys::J);
    ASSERT_TRUE(DesktopGame::until([&] { return lan->dialog() != nullptr; }, 30));
    DesktopGame::wait(0.5);
    auto dialog = lan->dialog();
    // The mode's tabs carry their English names under the Chinese; select on a row goes on
    // to the next row and leaves its choice as it was.
    std::vector<std::string> modes;
    for (const auto& option : dialog->items()[0]->group->items())
        if (auto holder = option->ui->child<rt::Sprite>("txtmc"))
            if (auto en = holder->child<rt::TextField>("txt_en")) modes.push_back(en->text());
    EXPECT_EQ(modes, (std::vector<std::string>{"Team vs", "Single vs"}));
    DesktopGame::press(keys::J);
    EXPECT_EQ(dialog->items()[0]->txtEn->text(), "Game Mode : Team vs") << "J flipped the mode";
    EXPECT_EQ(dialog->keyFocus(), 1);
    DesktopGame::press(keys::W);
    DesktopGame::press(keys::S);
    DesktopGame::press(keys::D);
    EXPECT_EQ(dialog->items()[1]->txtEn->text(), "Game Time : 90");
    testsupport::screenShot(app(), "flow_desktop", "lan_dialog");
    while (dialog->keyFocus() != int(dialog->items().size())) DesktopGame::press(keys::S);
    DesktopGame::press(keys::J);
    ASSERT_TRUE(reach(LANGameState::View::HOST)) << "OK opens the room";
    ASSERT_TRUE(qarn::LANServerCtrl::I()->host);
    EXPECT_EQ(qarn::LANServerCtrl::I()->host->gameTime, 90);
    DesktopGame::press(keys::ESC);
    ASSERT_TRUE(reach(LANGameState::View::MAIN)) << "Escape leaves the room";
    EXPECT_FALSE(qarn::LANServerCtrl::I()->host);

    // JOIN: the search, left with Escape; then BACK to the title.
    DesktopGame::press(keys::S);
    DesktopGame::press(keys::J);
    ASSERT_TRUE(reach(LANGameState::View::CLIENT)) << "JOIN searches";
    EXPECT_TRUE(qarn::LANClientCtrl::I()->searching());
    DesktopGame::press(keys::ESC);
    ASSERT_TRUE(reach(LANGameState::View::MAIN));
    EXPECT_FALSE(qarn::LANClientCtrl::I()->searching());
    EXPECT_EQ(lan->keyFocus(), "btn1") << "each view starts on its first control";
    DesktopGame::press(keys::W);
    EXPECT_EQ(lan->keyFocus(), "btn_back") << "up wraps to the last";
    DesktopGame::press(keys::J);
    EXPECT_TRUE(testsupport::waitForScreen<qarn::MenuState>(app(), 120)) << "BACK leads to the title";
}
