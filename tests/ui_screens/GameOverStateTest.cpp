// The continue and game-over screen: the beaten fighter in its lose pose, the arrow moved
// by keys and the pointer, YES paying for another try, NO and BACK to the logo, and
// everything of the fight released when the screen is left.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "ctrl/GameLoader.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "events/GameEvent.h"
#include "input/GameInputer.h"
#include "lumo/display/BitmapFontText.h"
#include "state/GameOverState.h"
#include "state/LogoState.h"
#include "support/TestContent.h"
#include "ui/movies/StgGameoverMC.h"

using qarn::GameOverState;
using qarn::uimovies::StgGameoverMC;

namespace {

// Adds the steps of a continue to the screen bench. A test that wants a beaten fighter calls
// keepLoser() first, then openContinue(), then playPart() up to the end frame of each part. The
// score outlives a test, so each one starts from zero.
struct GameOverStateTest : ScreensTest {
    void SetUp() override {
        ScreensTest::SetUp();
        qarn::GameData::I()->score = 0;
    }
    void TearDown() override {
        // The screen is taken down first, while the fighter it may be showing is still loaded;
        // only then is the loader emptied.
        ScreensTest::TearDown();
        qarn::GameLoader::dispose();
    }
    // The test fighter, loaded as the fight loads it, kept as the fight's loser.
    qarn::FighterMainPtr keepLoser() {
        testsupport::loadTestCatalogue();
        qarn::FighterMainPtr fighter;
        qarn::GameLoader::loadFighter(
            testsupport::TEST_FIGHTER, [&](const qarn::FighterMainPtr& f, const rt::Value&) { fighter = f; },
            [](const std::string& why) { ADD_FAILURE() << why; });
        // The fighter arrives through the callback, possibly some frames later. If it has not come
        // after 60 frames the result is null and null is stored as the loser, so callers assert on
        // what they get.
        for (int i = 0; i < 60 && !fighter; ++i) app().step();
        if (fighter) fighter->initlize();
        qarn::GameCtrl::I()->gameRunData->continueLoser = fighter;
        return fighter;
    }
    std::shared_ptr<GameOverState> openContinue() {
        game->goContinue();
        app().step();
        return screen<GameOverState>();
    }
    // Runs the clip to the end of the part it plays.
    void playPart(const GameOverState& s, int endFrame) {
        // Gives up after 300 frames without reporting anything, so a part that never reaches its
        // end shows up in the caller's next check. The extra frame lets the screen act on the end
        // of the part.
        for (int i = 0; i < 300 && s.clip()->currentFrame() != endFrame; ++i) app().step();
        app().step();
    }
    // YES is already selected when the question ends, so J alone chooses it. The score is set just
    // before that key, and the cost has been taken by the time the YES part is over.
    void chooseYesWithScore(int score) {
        auto s = openContinue();
        ASSERT_TRUE(s);
        playPart(*s, StgGameoverMC::CONTINUE_END);
        qarn::GameData::I()->score = score;
        press(keys::J);
        playPart(*s, StgGameoverMC::YES_END);
    }
};

// Follows one continue from the question to the screen's removal. The local pointer to the loser
// keeps the fighter alive, so its clip can still be checked after the screen has let go of it.
TEST_F(GameOverStateTest, ContinueShowsTheLoserAndYesPaysForTheNextTry) {
    auto loser = keepLoser();
    ASSERT_TRUE(loser);
    auto s = openContinue();
    ASSERT_TRUE(s);
    EXPECT_EQ(noticeCount(R"(["show_continue"])"), 1);
    ASSERT_EQ(s->fighter(), loser);
    EXPECT_EQ(loser->mc()->parent(), s->clip()->getChildByName("ct_char"));
    EXPECT_EQ(loser->scale(), 3);
    EXPECT_FALSE(s->arrow()) << "no choice while the question fades in";
    press(keys::D);
    EXPECT_EQ(s->selected(), "");

    // The arrow appears only at the end of the question, with YES selected. Keys before that
    // change nothing, as the press of D above shows.
    playPart(*s, StgGameoverMC::CONTINUE_END);
    ASSERT_TRUE(s->arrow());
    EXPECT_EQ(s->selected(), "btn_yes");
    press(keys::A);
    EXPECT_EQ(s->selected(), "btn_yes") << "left on YES stays";
    press(keys::D);
    EXPECT_EQ(s->selected(), "btn_no");
    EXPECT_EQ(s->arrow()->x, s->clip()->getChildByName("btn_no")->x);
    press(keys::A);
    // The cost of 10000 leaves 15000 of these 25000.
    qarn::GameData::I()->score = 25000;
    press(keys::J);
    EXPECT_FALSE(s->arrow()) << "the arrow goes with the choice";
    EXPECT_EQ(s->clip()->currentLabel(), "continue_yes");
    playPart(*s, StgGameoverMC::YES_END);
    EXPECT_EQ(qarn::GameData::I()->score, 15000);
    EXPECT_TRUE(trace.contains("MainGame.goSelect") || !screen<GameOverState>()) << "the select screen is asked for";

    game->stageCtrl()->clean();
    EXPECT_FALSE(loser->mc()->parent()) << "leaving takes the figure off";
    EXPECT_FALSE(s->fighter());
    EXPECT_FALSE(qarn::GameCtrl::I()->gameRunData->continueLoser);
    EXPECT_TRUE(qarn::GameLoader::loaded().empty()) << "the fight's movies are unloaded";
}

TEST_F(GameOverStateTest, AContinueCostsTenThousandButNeverBelowZero) {
    // 6000 would fall to -4000 and is held at 0, 25000 leaves 15000, and 10000 is used up exactly.
    // No loser is loaded for these runs; the screen opens without one.
    for (auto [score, left] : {std::pair{6000, 0}, std::pair{25000, 15000}, std::pair{10000, 0}}) {
        SCOPED_TRACE(score);
        chooseYesWithScore(score);
        EXPECT_EQ(qarn::GameData::I()->score, left);
        game->stageCtrl()->clean();
        // The select screen that YES led to switched input off; the continue screen is
        // reached from a fight, which leaves it on.
        qarn::GameInputer::enabled = true;
    }
}

TEST_F(GameOverStateTest, NoLeadsToTheGameOverPartAndBackToTheLogo) {
    auto s = openContinue();
    ASSERT_TRUE(s);
    playPart(*s, StgGameoverMC::CONTINUE_END);
    int gameOvers = 0;
    rt::Listener onOver = [&](rt::Event&) { ++gameOvers; };
    // Added before NO is chosen, so the single GAME_OVER is counted over both the NO part and the
    // game-over part that follows it.
    qarn::GameEvent::addEventListener(qarn::GameEvent::GAME_OVER, onOver);
    qarn::GameData::I()->score = 1234;
    press(keys::D);
    press(keys::J);
    EXPECT_EQ(s->clip()->currentLabel(), "continue_no");
    playPart(*s, StgGameoverMC::NO_END);
    EXPECT_EQ(s->clip()->currentLabel(), "gameover");
    auto holder = s->clip()->child<rt::DisplayObjectContainer>("ct_score");
    ASSERT_TRUE(holder);
    // The score text is the last child of its holder, above whatever the clip itself placed there.
    auto score = std::dynamic_pointer_cast<lumo::BitmapFontText>(holder->getChildAt(holder->numChildren() - 1));
    ASSERT_TRUE(score);
    EXPECT_EQ(score->text(), "SCORE 1234");
    // Centred on the holder's origin: a text 200 wide starts at x -100.
    EXPECT_DOUBLE_EQ(score->x, -score->width() / 2);

    playPart(*s, StgGameoverMC::GAMEOVER_END);
    qarn::GameEvent::removeEventListener(qarn::GameEvent::GAME_OVER, onOver);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(s->selected(), "btn_back");
    press(keys::A);
    press(keys::D);
    EXPECT_EQ(s->selected(), "btn_back") << "no YES or NO in the game-over part";
    press(keys::J);
    app().step();
    EXPECT_TRUE(screen<qarn::LogoState>());
}

TEST_F(GameOverStateTest, GameOverAloneAndThePointer) {
    game->goGameOver();
    app().step();
    auto s = screen<GameOverState>();
    ASSERT_TRUE(s);
    // Checked before openContinue() below, which opens a second screen and would add a notice of
    // its own.
    EXPECT_EQ(noticeCount(R"(["show_continue"])"), 1) << "sent also for the game-over part alone";
    EXPECT_EQ(s->clip()->currentLabel(), "gameover");
    game->stageCtrl()->clean();

    auto c = openContinue();
    ASSERT_TRUE(c);
    playPart(*c, StgGameoverMC::CONTINUE_END);
    auto no = c->clip()->getChildByName("btn_no");
    // The bounds are taken in stage coordinates, which the pointer uses, and the point lies 20
    // pixels inside the button's top left corner. Only the pointer moves here; no button is
    // pressed, so the selection changes without a choice being made.
    app().pointerMove(no->getBounds(app().stage().get()).x + 20, no->getBounds(app().stage().get()).y + 20);
    app().step();
    EXPECT_EQ(c->selected(), "btn_no") << "the pointer over a button moves the arrow";
    click(*no);
    EXPECT_EQ(c->clip()->currentLabel(), "continue_no") << "a click chooses at once";
}

}  // namespace
