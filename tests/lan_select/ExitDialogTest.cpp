// The in-match exit dialog: Escape opens it on top of the game root and closes it, once
// per press; "CONTINUE" closes it, "EXIT" leaves by the active side's exit, not while an
// alert is open; dispose takes it away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/ctrls/LanGameMenuCtrl.h"
#include "ui_select/SelectTestSupport.h"
#include "utils/KeyBoarder.h"

using namespace qarn;

namespace {

// Drives the menu singleton through real key events on the base fixture's screen. The two exits
// are replaced by hooks that record a name, so choosing "EXIT" leaves no match and a test can read
// which side was asked to leave.
struct ExitDialog : SelectTest {
    void SetUp() override {
        SelectTest::SetUp();
        // A keyboard device has started the hub, as on the desktop.
        KeyBoarder::initlize(app().stage());
        menu->exits.host = [this] { exits.push_back("host"); };
        menu->exits.guest = [this] { exits.push_back("guest"); };
    }
    void TearDown() override {
        // The menu and both controllers are singletons that outlive the fixture. The hooks capture
        // this, so they must be cleared, and an active flag left set would carry over into the
        // next test.
        menu->dispose();
        menu->exits = {};
        LANServerCtrl::I()->active = false;
        LANClientCtrl::I()->active = false;
        GameUI::closeAlert();
        SelectTest::TearDown();
    }
    // Sends one half of a key press and runs a frame. Two calls with true and no false between
    // them stand for a key held down.
    void escape(bool down) {
        if (down)
            app().keyDown(LanGameMenuCtrl::ESCAPE);
        else
            app().keyUp(LanGameMenuCtrl::ESCAPE);
        app().step();
    }
    // False also when there is no dialog, so it can be asked at any time.
    bool onRoot() const { return menu->dialog() && menu->dialog()->parent().get() == root.get(); }

    LanGameMenuCtrl* menu = LanGameMenuCtrl::I();
    std::vector<std::string> exits;
};

TEST_F(ExitDialog, EscapeTogglesOncePerPressAndDisposeTakesTheDialogAway) {
    // The active side is set before init, which gives the dialog's buttons their input: "P1" for
    // the host here, "P2" for the guest in the next test.
    LANServerCtrl::I()->active = true;
    menu->init();
    ASSERT_TRUE(menu->dialog());
    EXPECT_FALSE(onRoot()) << "made hidden, off the display list";
    EXPECT_EQ(menu->dialog()->btns()->gameInputType, "P1");

    escape(true);
    EXPECT_TRUE(onRoot());
    EXPECT_TRUE(menu->dialog()->isShowing());
    EXPECT_EQ(root->getChildIndex(menu->dialog()), root->numChildren() - 1) << "on top";
    escape(true);
    escape(true);
    EXPECT_TRUE(menu->dialog()->isShowing()) << "repeats while held do nothing";
    // A release is needed before Escape counts again; the press after it closes the dialog.
    escape(false);
    escape(true);
    EXPECT_FALSE(menu->dialog()->isShowing());
    escape(false);
    app().keyDown(65);
    app().step();
    EXPECT_FALSE(menu->dialog()->isShowing()) << "other keys do nothing";

    // Opened again so that dispose meets a dialog that is on the root.
    escape(true);
    menu->dispose();
    EXPECT_FALSE(menu->dialog());
    // The menu no longer holds the dialog, so the root's children are searched by type instead.
    for (int i = 0; i < root->numChildren(); ++i)
        EXPECT_FALSE(std::dynamic_pointer_cast<LANExitDialog>(root->getChildAt(i))) << "taken off the root";
    // Escape is still held from before dispose. Without this release the next press could pass for
    // a repeat, and the check would prove nothing.
    escape(false);
    escape(true);
    EXPECT_FALSE(menu->dialog()) << "no handler after dispose";
}

TEST_F(ExitDialog, ContinueClosesExitLeavesByTheActiveSideButNotUnderAnAlert) {
    LANClientCtrl::I()->active = true;
    menu->init();
    EXPECT_EQ(menu->dialog()->btns()->gameInputType, "P2");
    escape(true);
    escape(false);
    pick(*p2);
    EXPECT_FALSE(menu->dialog()->isShowing()) << "CONTINUE is the first row";
    EXPECT_TRUE(exits.empty());

    escape(true);
    escape(false);
    // Moves from "CONTINUE" to "EXIT". The ignored select leaves the choice there, so the second
    // select needs no further "down".
    press(*p2, {"down"});
    GameUI::alert("A", "B");
    press(*p2, {"select"});
    EXPECT_TRUE(exits.empty()) << "a choice under an alert is ignored";
    GameUI::closeAlert();
    app().step();
    press(*p2, {"select"});
    // Exactly one entry: the select under the alert was not kept and run later.
    EXPECT_EQ(exits, std::vector<std::string>{"guest"});
}

}  // namespace
