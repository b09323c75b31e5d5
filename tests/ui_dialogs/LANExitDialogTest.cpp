// The LAN match's exit dialog as its owner makes it: one list, in the middle of the game
// on a framed panel over the dimmed 800 × 600 game.
#include <gtest/gtest.h>

#include "DialogsTestSupport.h"
#include "mob/ctrls/LanGameMenuCtrl.h"

using namespace qarn;

namespace {

// Puts the dialog on the root in the order its owner uses: init() first, then adding the dialog,
// then show(). The base SetUp has to come before, since it provides the emptied root.
struct LANExitDialogTest : DialogsTest {
    void SetUp() override {
        DialogsTest::SetUp();
        menu->init();
        root->addChild(menu->dialog());
        menu->dialog()->show();
        app().step();
    }
    void TearDown() override {
        // The controller is reached through I() and outlives the fixture, so its dialog is
        // disposed of here.
        menu->dispose();
        DialogsTest::TearDown();
    }
    LanGameMenuCtrl* menu = LanGameMenuCtrl::I();
};

}  // namespace

TEST_F(LANExitDialogTest, TheListSitsOnAPanelInTheMiddleOfTheDimmedGame) {
    const LANExitDialog& d = *menu->dialog();
    const auto list = d.btns();
    ASSERT_EQ(d.numChildren(), 3) << "built once: cover, panel, list";
    ASSERT_EQ(d.getChildIndex(list), 2);
    EXPECT_EQ(d.getChildAt(0)->getBounds(root.get()), (rt::Rectangle{0, 0, 800, 600})) << "the cover";

    const rt::Rectangle panel = d.getChildAt(1)->getBounds(root.get());
    const rt::Rectangle game{0, 0, 800, 600};
    EXPECT_TRUE(game.containsRect(panel));
    // Up to 2 off centre is accepted: a panel from 250 to 553 has its middle at 401.5 and passes.
    EXPECT_NEAR(panel.x + panel.width / 2, 400, 2) << "centred across";
    EXPECT_NEAR(panel.y + panel.height / 2, 300, 2) << "and down";
    EXPECT_GT(panel.y, 150) << "clear of the HP bars";
    EXPECT_TRUE(app().renderPng(::testing::TempDir() + "lan_exit_dialog.png"));
    for (int i = 1; i >= 0; --i) {
        // The underline with its caption hangs on the current row, so a row must be current for
        // its bounds to include them.
        list->setArrowIndex(i, false);
        const auto& row = *list->rows()[static_cast<size_t>(i)];
        EXPECT_TRUE(panel.containsRect(row.getBounds(root.get())))
            << row.label() << " with its caption lies on the panel";
        EXPECT_TRUE(panel.containsRect(list->arrow()->getBounds(root.get()))) << "and its cursor too";
    }
}
