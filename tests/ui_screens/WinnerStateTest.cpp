// The stage-won screen: the team's picture frames, the winner's quote and the score, the
// buttons after the clip, the next stage behind the curtain, the title confirmation and
// the platform notices.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "ScreensTestSupport.h"
#include "ctrl/GameLogic.h"
#include "ctrl/StateCtrl.h"
#include "data/FighterModel.h"
#include "data/SelectVO.h"
#include "lumo/display/BitmapFontText.h"
#include "rt/MouseEvent.h"
#include "state/MenuState.h"
#include "state/WinnerState.h"
#include "ui/GameUI.h"
#include "ui/SelectIndexUI.h"
#include "utils/ResUtils.h"
#include "ui/movies/WinnerStgMC.h"

using qarn::WinnerState;
using qarn::uimovies::WinnerStgMC;

namespace {

// Three fighters without win pictures; "kaze" has one two-line quote.
constexpr const char* ROSTER = R"(<fighter_config>
  <fighter id="kaze" name="Kaze"><face win_url=""/><says><say_item>风起|云涌</say_item></says></fighter>
  <fighter id="rin" name="Rin"><face win_url=""/></fighter>
  <fighter id="tora" name="Tora"><face win_url=""/></fighter>
</fighter_config>)";

// Gives each test a one-fighter team: only "kaze" is picked and it is also the winner, so its
// two-line quote is the one shown. The screen reads these picks from the GameData singleton, so
// they must be set before open().
struct WinnerStateTest : ScreensTest {
    void SetUp() override {
        ScreensTest::SetUp();
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(ROSTER));
        qarn::FighterModel::I()->initByXML(doc.document_element());
        auto picks = rt::make<qarn::SelectVO>();
        picks->fighter1 = "kaze";
        qarn::GameData::I()->p1Select = picks;
        qarn::GameData::I()->winnerId = "kaze";
        qarn::GameData::I()->score = 0;
    }
    std::shared_ptr<WinnerState> open() {
        game->goWinner();
        app().step();
        return screen<WinnerState>();
    }
    // Steps a frame at a time and stops on the first one with live buttons, so a test can look at
    // exactly that moment. The limit of 120 frames ends the loop without an error; the tests check
    // the screen's state themselves.
    void playToButtons(const WinnerState& s) {
        for (int i = 0; i < 120 && !s.buttonsLive(); ++i) app().step();
    }
    // The buttons sit inside the clip's "btns" container and not on the clip itself, so the lookup
    // goes down two levels.
    rt::DisplayObjectPtr btn(const WinnerState& s, const char* name) {
        return s.clip()->child<rt::DisplayObjectContainer>("btns")->getChildByName(name);
    }
};

TEST_F(WinnerStateTest, ShowsTheScoreAndQuoteThenTheButtonsAndTheNextStageBehindTheCurtain) {
    auto s = open();
    ASSERT_TRUE(s);
    auto holder = s->clip()->child<rt::DisplayObjectContainer>("scoremc");
    // The score text is found as the topmost child of its holder. Anything added above it there
    // would make the cast give null and the next assertion fail.
    auto score = std::dynamic_pointer_cast<lumo::BitmapFontText>(holder->getChildAt(holder->numChildren() - 1));
    ASSERT_TRUE(score);
    EXPECT_EQ(score->text(), "SCORE 0");
    // Half the width to the left of zero centres the text on the holder's origin, whatever number
    // of digits the score has.
    EXPECT_DOUBLE_EQ(score->x, -score->width() / 2);
    for (const char* frame : {"f0", "f1", "f2"})
        EXPECT_FALSE(s->clip()->getChildByName(frame)->visible) << frame << ": no win picture";

    ASSERT_TRUE(s->quote());
    // The bar in the roster's quote stands for a line break.
    EXPECT_EQ(s->quote()->text(), "风起\n云涌");
    // The middle of the band is (10 + 100) / 2 = 55, so the check holds for a quote of any number
    // of lines as long as its height follows its text.
    EXPECT_NEAR(s->quote()->y + s->quote()->height() / 2, 55, 0.5) << "centred in the band 10 to 100";
    EXPECT_FALSE(qarn::GameInputer::enabled);

    app().keyDown(keys::J);  // held while the buttons appear
    // Forty frames in, the clip is still running: the held key neither shortens it nor brings the
    // buttons early, and the notice has not gone out.
    app().step(40);
    EXPECT_FALSE(s->buttonsLive());
    EXPECT_EQ(noticeCount(R"(["winner_show"])"), 0);
    playToButtons(*s);
    EXPECT_EQ(s->clip()->currentFrame(), WinnerStgMC::SHOWN);
    EXPECT_EQ(noticeCount(R"(["winner_show"])"), 1);
    // The key is let go only after this step. Released before it, select would no longer be down
    // when the live buttons first read the keys, and the screen would stay.
    app().step();
    app().keyUp(keys::J);
    EXPECT_FALSE(s->buttonsLive()) << "the held select goes on to the next stage at once";
    EXPECT_TRUE(qarn::StateCtrl::I()->transUI()->stepping()) << "the curtain closes";
    app().step(40);
    EXPECT_TRUE(trace.contains("MainGame.loadGame") || !screen<WinnerState>()) << "the fight loading is asked for";
    // Leaving the stage sends the end notice and moves the clip to its last label. The test's own
    // pointer keeps the screen alive, so the clip can still be looked at afterwards.
    game->stageCtrl()->clean();
    EXPECT_EQ(noticeCount(R"(["winner_end"])"), 1);
    EXPECT_EQ(s->clip()->currentLabel(), "destory");
    // The transition belongs to a singleton that outlives this test, so the curtain is cleared by
    // hand.
    qarn::StateCtrl::I()->clearTrans();
}

TEST_F(WinnerStateTest, TheTitleConfirmationHoldsTheKeysAndItsYesGoesToTheTitle) {
    auto s = open();
    ASSERT_TRUE(s);
    playToButtons(*s);
    btn(*s, "btn_exit")->dispatchEvent(rt::MouseEvent::CLICK);
    ASSERT_TRUE(qarn::GameUI::showingDialog());
    press(keys::J);  // the dialog's cursor rests on NO
    EXPECT_FALSE(qarn::GameUI::showingDialog());
    EXPECT_TRUE(s->buttonsLive()) << "NO chosen and the key let go: the screen waits";

    btn(*s, "btn_more")->dispatchEvent(rt::MouseEvent::CLICK);
    EXPECT_TRUE(s->buttonsLive()) << "more games leaves the screen as it is";

    btn(*s, "btn_exit")->dispatchEvent(rt::MouseEvent::CLICK);
    // One step sideways moves the cursor from NO to YES, and the select after it confirms.
    press(keys::A);
    press(keys::J);
    app().step();
    EXPECT_TRUE(screen<qarn::MenuState>()) << "YES leads to the title";
    EXPECT_EQ(noticeCount(R"(["winner_end"])"), 1);

    // NO chosen with select, and select still held when the dialog has gone: next stage.
    auto again = open();
    ASSERT_TRUE(again);
    playToButtons(*again);
    btn(*again, "btn_exit")->dispatchEvent(rt::MouseEvent::CLICK);
    // Held over three frames and not tapped as in the first case: the same key press answers the
    // dialog with NO and is still down when the screen reads the keys again.
    app().keyDown(keys::J);
    app().step(3);
    app().keyUp(keys::J);
    EXPECT_FALSE(qarn::GameUI::showingDialog());
    EXPECT_FALSE(again->buttonsLive());
    EXPECT_TRUE(qarn::StateCtrl::I()->transUI()->stepping()) << "the curtain closes for the next stage";
    app().step(40);
    qarn::StateCtrl::I()->clearTrans();
}

TEST_F(WinnerStateTest, TheLoopMusicWaitsSixAndAHalfSecondsAndNotAfterLeaving) {
    // There may be no player at all before the first music, so the checks test the pointer before
    // asking whether it plays.
    auto player = [] { return qarn::SoundCtrl::I()->bgmPlayer(); };
    auto s = open();
    ASSERT_TRUE(s);
    // Six seconds fall just short of the 6.5 second delay, and one more, seven in all, goes past
    // it.
    wait(6);
    EXPECT_FALSE(player() && player()->playing()) << "the win sound plays alone first";
    wait(1);
    EXPECT_TRUE(player() && player()->playing()) << "then the loop";
    game->stageCtrl()->clean();
    // The first half has started the loop. Resetting the music here means that a player found
    // playing at the end could only come from the second visit.
    qarn::SoundCtrl::I()->BGM(rt::Value());
    s = open();
    ASSERT_TRUE(s);
    app().step(30);
    game->stageCtrl()->clean();
    // Seven seconds are longer than the whole delay, so a start still pending from the screen that
    // was left would have shown by now.
    wait(7);
    EXPECT_FALSE(player() && player()->playing())
        << "no loop music after the screen was left";
}

}  // namespace

// The fight rules' alternative select layout: its own stage-won clip with every part the
// screen uses, the second layout of the team order lists and the other grid file; mode 0
// brings all three back.
TEST_F(WinnerStateTest, TheAlternativeSelectLayoutHasItsStageWonClipAndItsOrderLists) {
    // The mode goes in before the lists and the screen are built, because the positions and the
    // clip class checked below are those of objects made after the change.
    qarn::GameLogic::setGameMode(1);
    EXPECT_EQ(qarn::SelectIndexUI::SHOW_MODE, 1);
    auto order = rt::make<qarn::SelectIndexUI>();
    EXPECT_DOUBLE_EQ(order->p1List()->x, 35);
    EXPECT_DOUBLE_EQ(order->p2List()->x, 515);
    auto s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->clip()->className(), "winner_stg_mc2");
    playToButtons(*s);
    EXPECT_TRUE(s->buttonsLive()) << "the clip stops and sends its completion as the first one does";
    for (const char* part : {"f0", "f1", "f2", "scoremc", "txtmc"}) EXPECT_TRUE(s->clip()->getChildByName(part)) << part;
    EXPECT_TRUE(btn(*s, "btn_cont") && btn(*s, "btn_exit") && btn(*s, "btn_more"));
    EXPECT_FALSE(trace.contains("loadSelect error!")) << "the alternative grid file loads";
    game->stageCtrl()->clean();

    // The layout is kept in static members, so going back to mode 0 is both the second half of the
    // check and what leaves the first layout in place for later tests.
    qarn::GameLogic::setGameMode(0);
    app().step(3);
    EXPECT_EQ(qarn::SelectIndexUI::SHOW_MODE, 0);
    EXPECT_EQ(qarn::ResUtils::WINNER, "winner_stg_mc");
    EXPECT_DOUBLE_EQ(rt::make<qarn::SelectIndexUI>()->p1List()->x, 70);
}
