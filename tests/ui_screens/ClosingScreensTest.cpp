// The screens at the edges of the flow: how-to-play with player 1's keys and its skip,
// the all-stages-cleared scroll and its BACK, and the credits.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "events/GameEvent.h"
#include "interfaces/GameInterface.h"
#include "rt/TextField.h"
#include "state/CongratulateState.h"
#include "state/CreditsState.h"
#include "state/HowToPlayState.h"
#include "state/LogoState.h"
#include "state/MenuState.h"
#include "ui/movies/McCongratulations.h"
#include "ui/movies/MovieHowToPlay.h"

using qarn::uimovies::MovieHowToPlay;

namespace {

using ClosingScreensTest = ScreensTest;

// The config change needs no undoing here, because the fixture's SetUp puts the default bindings
// of player 1 back before each test. The expected list pairs with the fields by index, so the last
// entry, "?", is what the nameless key 27 must show in txt_special.
TEST_F(ClosingScreensTest, HowToPlayShowsPlayerOnesKeysAndIsSkippableAfterASecond) {
    auto& p1 = *qarn::GameData::I()->config->key_p1;
    p1.beckons = 27;  // a key without a name
    game->goHowToPlay();
    auto s = screen<qarn::HowToPlayState>();
    ASSERT_TRUE(s);
    const char* fields[] = {"txt_up",   "txt_down",  "txt_left",  "txt_right", "txt_attack",
                            "txt_jump", "txt_dash",  "txt_skill", "txt_bisha", "txt_special"};
    const char* expected[] = {"W", "S", "A", "D", "J", "K", "L", "U", "I", "?"};
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(s->clip()->child<rt::TextField>(fields[i])->text(), expected[i]) << fields[i];

    // A press takes two frames and half a second is 15, at 30 frames a second. The second press
    // therefore comes after 17 frames, still inside the first second, and the third after 34, past
    // it.
    press(keys::J);
    wait(0.5);
    press(keys::J);
    EXPECT_LT(s->clip()->currentFrame(), MovieHowToPlay::SKIP) << "keys in the first second do nothing";
    wait(0.5);
    press(keys::J);
    EXPECT_GE(s->clip()->currentFrame(), MovieHowToPlay::SKIP);
    // Leaving the clip takes some frames, so up to 60 are run. Either sign ends the wait: the
    // traced call, or another screen in this one's place.
    for (int i = 0; i < 60 && screen<qarn::HowToPlayState>() && !trace.contains("MainGame.goSelect"); ++i) app().step();
    EXPECT_TRUE(trace.contains("MainGame.goSelect") || !screen<qarn::HowToPlayState>()) << "the select screen follows";
    // The local pointer keeps the screen object alive after clean(), so its clip can still be
    // asked for the label it was sent to. "destory" is the label's spelling in the clip and has to
    // match exactly.
    game->stageCtrl()->clean();
    EXPECT_EQ(s->clip()->currentLabel(), "destory");
}

// The listener is added before the screen opens, so an event sent while the screen is being built
// would be counted too. The count of one covers the whole run up to one frame past END.
TEST_F(ClosingScreensTest, TheClosingScrollTakesNoChoiceUntilItEndsAndBackJumpsThere) {
    qarn::GameData::I()->score = 0;
    int passes = 0;
    rt::Listener onPass = [&](rt::Event&) { ++passes; };
    qarn::GameEvent::addEventListener(qarn::GameEvent::GAME_PASS_ALL, onPass);
    game->goCongratulations();
    auto s = screen<qarn::CongratulateState>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->background()->alpha, -1);
    app().step(qarn::uimovies::McCongratulations::END + 1);
    qarn::GameEvent::removeEventListener(qarn::GameEvent::GAME_PASS_ALL, onPass);
    EXPECT_EQ(passes, 1);
    ASSERT_TRUE(s->scoreText());
    EXPECT_EQ(s->scoreText()->text(), "FINAL SCORE 0");
    // The text is centred on the 800 pixel wide stage: a text 200 wide would stand at x 300.
    EXPECT_DOUBLE_EQ(s->scoreText()->x, (800 - s->scoreText()->width()) / 2);
    EXPECT_TRUE(s->scrolling());
    EXPECT_FALSE(s->list()->keyEnable);
    press(keys::J);
    EXPECT_TRUE(screen<qarn::CongratulateState>()) << "no choice during the scroll";

    // Read only now, because the press above ran two frames and the layer moved during them.
    const double y0 = s->layer()->y;
    app().step(10);
    EXPECT_DOUBLE_EQ(s->layer()->y, y0 - 10) << "one pixel a frame";

    press(keys::ESC);  // back
    EXPECT_FALSE(s->scrolling()) << "back ends the scroll at once";
    EXPECT_EQ(s->background()->alpha, 1);
    // The text's own y and its layer's y are added, so the check holds for the place where the
    // scroll comes to rest, however far it had got when back was pressed.
    EXPECT_NEAR(s->scoreText()->y + s->layer()->y, 319, 1e-9);
    EXPECT_TRUE(s->list()->keyEnable);
    press(keys::J);
    app().step();
    EXPECT_TRUE(screen<qarn::LogoState>());
}

// Hands the credits screen a view of its own and records the text it was asked with. The method
// name has to keep the spelling of the base class, or override does not compile.
struct CreditsPlatform : FakePlatform {
    rt::DisplayObjectPtr view = std::make_shared<rt::Sprite>();
    std::string asked;
    rt::DisplayObjectPtr getCreadits(const std::string& text) override {
        asked = text;
        return view;
    }
};

TEST_F(ClosingScreensTest, CreditsShowThePlatformsViewOrTheDefaultTextAndBackLeadsToTheTitle) {
    game->goCredits();
    app().step();
    auto s = screen<qarn::CreditsState>();
    ASSERT_TRUE(s);
    auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(s->view());
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->x, 50);
    EXPECT_EQ(holder->y, 30);
    auto text = std::dynamic_pointer_cast<rt::TextField>(holder->getChildAt(0));
    ASSERT_TRUE(text);
    EXPECT_NE(text->text().find("设计、美术、研发、特效、人物制作："), std::string::npos);
    EXPECT_NE(text->text().find("特殊贡献："), std::string::npos);
    EXPECT_EQ(s->list()->y, 450);
    press(keys::J);
    app().step();
    EXPECT_TRUE(screen<qarn::MenuState>());

    // The platform instance is shared by all tests. It is put back right after the screen is
    // opened and before the next ASSERT, so a failed check cannot leave this platform in place.
    // That works because the screen asks for its view during goCredits(), with no frame in
    // between.
    auto kept = qarn::GameInterface::instance;
    auto platform = std::make_shared<CreditsPlatform>();
    qarn::GameInterface::instance = platform;
    game->goCredits();
    auto withView = screen<qarn::CreditsState>();
    qarn::GameInterface::instance = kept;
    ASSERT_TRUE(withView);
    EXPECT_EQ(withView->view(), platform->view) << "the platform's view, unchanged";
    EXPECT_EQ(platform->asked, qarn::CreditsState::CREDITS);
}

}  // namespace
