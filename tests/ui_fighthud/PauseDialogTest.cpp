/*
 * Pauses a running fight through the HUD and steers the dialog with held menu keys, then reads
 * back its cursor, its visibility and the notices it sent. A key press costs two frames, one held
 * and one released, and the dialog reacts while those frames run. Messages sent as "kr_message" on
 * the stage land in one list, so the tests can check order as well as content. The fixture shares
 * its key object with the global input, so set-up and tear-down order matters.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "input/GameInputer.h"
#include "interfaces/SetBtnEvent.h"
#include "ui/SetBtnLine.h"
#include "ui/dialog/ConfrimUI.h"
#include "ui/fight/PauseDialog.h"

using namespace qarn;
using hud_test::HudTest;

// The HUD's pause dialog driven by the menu keys, with the stage's notices recorded.
class PauseMenu : public HudTest {
protected:
    void SetUp() override {
        // The previous stage is cleaned away before the HUD is built, so a test that ended on
        // another screen leaves nothing under this one.
        root = testsupport::startedGame(app())->root();
        testsupport::startedGame(app())->stageCtrl()->clean();
        HudTest::SetUp();
        GameInputer::setInput("MENU", {keys});
        GameInputer::clearInput();
        GameInputer::enabled = true;
        app().stage()->addEventListener("kr_message", onNotice);
        app().pointerMove(2, 598);
        app().step();
        // Zeroed after the step, so that move sounds counted during set-up do not reach a test.
        SoundCount::moves = 0;
    }
    void TearDown() override {
        GameUI::closeConfrim();
        // The listener captures this fixture, so it has to leave the stage before the fixture
        // dies; a later notice would otherwise write into a destroyed list.
        app().stage()->removeEventListener("kr_message", onNotice);
        HudTest::TearDown();
    }
    // Holds the keys for one frame, then lets go for one.
    void press(std::set<std::string> names) {
        // The released frame separates two presses of the same key: two calls with "up" move the
        // cursor two rows instead of reading as one long hold.
        keys->held = std::move(names);
        app().step();
        keys->held.clear();
        app().step();
    }
    // Dereferences without a check, so a test has to pause the HUD first; the dialog is made by
    // the first pause and kept after resuming.
    PauseDialog& dialog() const { return *hud->pauseDialog(); }

    // The same object is handed to GameInputer in SetUp, so changing `held` here is what the game
    // reads on its next frame.
    std::shared_ptr<MenuKeys> keys = std::make_shared<MenuKeys>();
    rt::ContainerPtr root;
    std::vector<std::string> notices;
    // The cast is unchecked: whatever is dispatched as "kr_message" has to be a DataEvent.
    rt::Listener onNotice = [this](rt::Event& e) { notices.push_back(static_cast<rt::DataEvent&>(e).data); };
};

TEST_F(PauseMenu, OpensOnContinueOnTopOfTheHudAndHidesOnResume) {
    hud->pause();
    ASSERT_TRUE(hud->pauseDialog());
    EXPECT_EQ(hud->ui->getChildIndex(hud->pauseDialog()), hud->ui->numChildren() - 1);
    EXPECT_TRUE(dialog().visible);
    EXPECT_EQ(dialog().btns()->arrowIndex(), PauseDialog::CONTINUE_INDEX);
    ASSERT_EQ(dialog().btns()->rows().size(), 3u);
    press({"up"});
    press({"up"});
    EXPECT_EQ(dialog().btns()->arrowIndex(), 0);
    hud->resume();
    EXPECT_FALSE(dialog().visible);
    EXPECT_FALSE(dialog().btns()->keyEnable);
    // Row 0 has rows below it, so a "down" that still reached the hidden list would show up as a
    // changed index.
    press({"down"});
    EXPECT_EQ(dialog().btns()->arrowIndex(), 0) << "no keys while hidden";

    // The two "up" presses came before this, so the count restarts here; the next pause moves the
    // cursor from row 0 back to CONTINUE_INDEX and is to sound exactly once.
    SoundCount::moves = 0;
    const auto first = hud->pauseDialog();
    hud->pause();
    EXPECT_EQ(hud->pauseDialog(), first) << "one dialog for the whole fight";
    EXPECT_EQ(dialog().btns()->arrowIndex(), PauseDialog::CONTINUE_INDEX);
    EXPECT_EQ(SoundCount::moves, 1);
}

TEST_F(PauseMenu, MoveListOpensAndBackReturnsToTheMenu) {
    hud->pause();
    press({"up"});
    press({"select"});
    ASSERT_TRUE(dialog().moveList());
    EXPECT_TRUE(dialog().moveList()->visible);
    EXPECT_FALSE(dialog().btns()->keyEnable);
    EXPECT_EQ(notices, std::vector<std::string>{R"(["move_list"])"});
    // On its first showing the move list takes keys at once, and selecting there goes back; the
    // delay checked further down applies to a later showing.
    press({"select"});
    EXPECT_FALSE(dialog().moveList()->visible);
    EXPECT_TRUE(dialog().btns()->keyEnable);
    EXPECT_EQ(notices.back(), R"(["move_list_cancel"])");

    // Shown again, its keys come on 100 ms later: a press at once does nothing.
    press({"select"});
    EXPECT_TRUE(dialog().moveList()->visible);
    EXPECT_FALSE(dialog().moveList()->btns()->keyEnable);
    press({"select"});
    EXPECT_TRUE(dialog().moveList()->visible);
    // The presses above have already used up some frames of the delay; three more carry it past
    // its end.
    app().step(3);
    EXPECT_TRUE(dialog().moveList()->btns()->keyEnable);
}

TEST_F(PauseMenu, ResumingWithTheMoveListOpenClosesItAndTheNextPauseIsTheMenu) {
    hud->pause();
    press({"up"});
    press({"select"});
    app().step(5);
    hud->resume();
    EXPECT_FALSE(dialog().moveList()->visible);
    EXPECT_FALSE(dialog().moveList()->btns()->keyEnable);
    // The one notice is "move_list" from opening it. Closing through resume() must not add
    // "move_list_cancel", which belongs to the player's own way back.
    EXPECT_EQ(notices.size(), 1u) << "no notice for a hidden move list";
    hud->pause();
    EXPECT_FALSE(dialog().moveList()->visible);
    EXPECT_TRUE(dialog().btns()->keyEnable);
}

TEST_F(PauseMenu, GameTitleAsksAndNoReturnsToTheMenu) {
    hud->pause();
    press({"up"});
    press({"up"});
    press({"select"});
    ASSERT_TRUE(GameUI::confrimUI());
    EXPECT_FALSE(dialog().btns()->keyEnable);
    // Nothing of the menu shows through the question's box: no row, no panel behind it.
    app().step(10);
    EXPECT_TRUE(app().renderPng(::testing::TempDir() + "pause_back_title.png"));
    // The box and the dialog's parts have different parents, so both are measured in the root's
    // coordinates before they are compared.
    const auto box = GameUI::confrimUI()->getBounds(root.get());
    for (int i = 0; i < dialog().numChildren(); ++i) {
        const auto part = dialog().getChildAt(i);
        // Parts as wide as the box or wider are skipped, which lets a dim over the whole screen
        // stay visible behind the question.
        if (part->visible && part->getBounds(root.get()).width < box.width)
            EXPECT_FALSE(part->getBounds(root.get()).intersects(box)) << "part " << i << " under the box";
    }
    // A choice that reaches the list while the box is open does nothing.
    auto again = std::make_shared<SetBtnEvent>(SetBtnEvent::SELECT);
    again->selectedLabel = "MOVE LIST";
    // Sent straight to the list because its keys are off and a press would never get this far. The
    // move list is created on first use, so a null one proves the choice was ignored.
    dialog().btns()->dispatchEvent(again);
    EXPECT_FALSE(dialog().moveList());

    press({"select"});  // the box's cursor starts on NO
    EXPECT_FALSE(GameUI::confrimUI());
    EXPECT_TRUE(dialog().btns()->keyEnable);
    EXPECT_TRUE(dialog().btns()->visible) << "the menu is back";
    EXPECT_EQ(notices, (std::vector<std::string>{R"(["show_confrim"])", R"(["back_title_cancel"])",
                                                 R"(["close_confrim",false])"}));
}

TEST_F(PauseMenu, HidingClosesAnOpenConfirmWithoutAnswer) {
    hud->pause();
    press({"up"});
    press({"up"});
    press({"select"});
    ASSERT_TRUE(GameUI::confrimUI());
    hud->resume();
    EXPECT_FALSE(GameUI::confrimUI());
    // Closing by resume() is no answer: neither "back_title_cancel" nor "close_confrim" follows
    // the opening notice.
    EXPECT_EQ(notices, std::vector<std::string>{R"(["show_confrim"])"});
    hud->pause();
    EXPECT_TRUE(dialog().btns()->keyEnable);
}

TEST_F(PauseMenu, ContinueResumesTheFightAndHidesTheDialog) {
    // Paused through the controller, not the HUD alone, so that CONTINUE has a real game pause to
    // lift.
    GameCtrl::I()->pause(true);
    ASSERT_TRUE(hud->pauseDialog());
    EXPECT_TRUE(dialog().visible);
    press({"select"});
    EXPECT_FALSE(GameCtrl::I()->isPause());
    EXPECT_FALSE(dialog().visible);
    EXPECT_EQ(notices.back(), R"(["game_resume"])");
}

TEST_F(PauseMenu, GameTitleYesLeavesForTheTitle) {
    hud->pause();
    press({"up"});
    press({"up"});
    press({"select"});
    press({"left"});  // the box's cursor onto YES
    press({"select"});
    app().step(60);
    // Guards the indexing below; entry 0 is the question's opening notice, and the answer's three
    // follow it in order.
    ASSERT_GE(notices.size(), 4u);
    EXPECT_EQ(notices[1], R"(["back_title"])");
    EXPECT_EQ(notices[2], R"(["go_menu_stage"])");
    EXPECT_EQ(notices[3], R"(["close_confrim",true])");
    // Takes down the screen the game went to while the fixture still stands.
    testsupport::startedGame(app())->stageCtrl()->clean();
}

TEST_F(PauseMenu, TheMenuSitsOnAPanelClearOfTheHpStrip) {
    hud->fadIn(false);
    hud->pause();
    app().step(10);
    EXPECT_TRUE(app().renderPng(::testing::TempDir() + "pause_dialog.png"));
    const auto& d = dialog();
    rt::Rectangle strip;
    // Grows one rectangle around the bar's moving parts; the height check that follows keeps an
    // empty union from passing the panel test trivially.
    for (const auto& part : hud->fightBar().movedParts()) strip = strip.unite(part->getBounds(hud->ui.get()));
    ASSERT_GT(strip.height, 0);
    const auto list = d.btns();
    ASSERT_EQ(d.getChildIndex(list), 2) << "dim, panel, then the list";
    const auto panel = d.getChildAt(1)->getBounds(hud->ui.get());
    EXPECT_GT(panel.y, strip.bottom()) << "the panel starts below the HP strip";
    EXPECT_LE(panel.y + panel.height, GameConfig::GAME_SIZE.y);
    for (int i = 0; i < 3; ++i) {
        // The cursor is put on each row in turn because its bounds depend on the chosen row, and
        // it has to stay on the panel at all three.
        list->setArrowIndex(i, false);
        const auto& row = list->rows()[i];
        // What the row paints: its label, the underline and the caption's lines (the
        // caption's field reaches further down than its text).
        auto painted = row->getChildAt(0)->getBounds(hud->ui.get());
        for (const auto& child : row->children())
            if (auto line = std::dynamic_pointer_cast<SetBtnLine>(child)) {
                painted = painted.unite(line->line()->getBounds(hud->ui.get()));
                ASSERT_TRUE(line->caption());
                auto caption = line->caption()->getBounds(hud->ui.get());
                caption.height = line->caption()->textHeight() + 4;
                painted = painted.unite(caption);
            }
        EXPECT_TRUE(panel.containsRect(painted)) << row->label() << " lies on the panel";
        EXPECT_TRUE(panel.containsRect(list->arrow()->getBounds(hud->ui.get()))) << "and its cursor too";
    }
}
