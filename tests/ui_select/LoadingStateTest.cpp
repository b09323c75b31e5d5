/*
 * Drives the loading screen from a game mode and two sets of picks to the fighter objects placed
 * in the fight's teams. The tests open it through the game's own loadGame, step frames while the
 * queue of fighters, assists, stage and music runs, and compare the status lines and the run data.
 * Team modes add the order lists, which are worked by scripted keys, taps or an order set from
 * outside. Mode, picks, input and the automatic start are static or singleton state, so they are
 * set before the step that reads them. Failures arrive through the debugger's error callback,
 * which the fixture collects.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "SelectTestSupport.h"
#include "core/Debugger.h"
#include "ctrl/GameLoader.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "input/GameInputer.h"
#include "input/GameKeyInput.h"
#include "state/LoadingState.h"
#include "state/MenuState.h"
#include "ui/dialog/ConfrimUI.h"

using qarn::GameData;
using qarn::GameMode;
using qarn::LoadingState;

namespace {

// With the automatic start switched off, a loaded screen stays open for inspection and a test
// calls gotoGame itself. Tests about the start switch it on again, and TearDown puts back true.
struct LoadingStateTest : SelectTest {
    void SetUp() override {
        SelectTest::SetUp();
        LoadingState::AUTO_START_GAME = false;
        // The callback holds a pointer to this fixture, so TearDown has to clear it before the
        // fixture is gone.
        qarn::Debugger::onErrorMsgCall = [this](const std::string& m) { errors.push_back(m); };
    }
    void TearDown() override {
        qarn::Debugger::onErrorMsgCall = nullptr;
        LoadingState::AUTO_START_GAME = true;
        SelectTest::TearDown();
        qarn::GameLoader::dispose();
    }
    // Fills the team slots from the front and leaves the rest unset: two names give fighter1 and
    // fighter2 only. Without an assist the queue is one item shorter for that side.
    static qarn::SelectPtr picks(std::vector<std::string> fighters, std::optional<std::string> assist) {
        auto p = rt::make<qarn::SelectVO>();
        if (fighters.size() > 0) p->fighter1 = fighters[0];
        if (fighters.size() > 1) p->fighter2 = fighters[1];
        if (fighters.size() > 2) p->fighter3 = fighters[2];
        p->fuzhu = std::move(assist);
        return p;
    }
    // Opens the screen the game's way for these picks and records its status lines.
    std::shared_ptr<LoadingState> openLoading(int mode, qarn::SelectPtr p1Picks, qarn::SelectPtr p2Picks,
                                              std::string map = "A") {
        // All of this must be set before loadGame: the item total and the order lists are already
        // complete when the screen is returned, as the tests read them without a step in between.
        GameMode::currentMode = mode;
        GameData::I()->p1Select = std::move(p1Picks);
        GameData::I()->p2Select = std::move(p2Picks);
        GameData::I()->selectMap = std::move(map);
        game->loadGame();
        // Gives null when another screen is current, which the tests that assert on the pointer
        // report.
        return std::dynamic_pointer_cast<LoadingState>(game->stageCtrl()->currentStage());
    }
    // Steps until the queue has ended and its closing wait is over (or a limit).
    void loadAll(const std::shared_ptr<LoadingState>& screen) {
        // Ends on success, on the first error or after 900 frames, so a queue that stops cannot
        // hang the test. Callers check which of these it was.
        for (int i = 0; i < 900 && !screen->loaded() && errors.empty(); ++i) {
            app().step();
            // Only a changed text is kept, so an item that takes many frames is recorded once.
            if (statuses.empty() || statuses.back() != screen->statusText()) statuses.push_back(screen->statusText());
        }
    }
    std::vector<std::string> errors;
    std::vector<std::string> statuses;
};

std::string tail(const std::string& s) {
    return s.substr(s.rfind('('));
}

}  // namespace

TEST_F(LoadingStateTest, SingleVersusComputerLoadsSixItemsInOrderAndWaitsForTheCall) {
    auto screen = openLoading(GameMode::SINGLE_VS_CPU, picks({"f0"}, "a0"), picks({"f1"}, "a1"));
    ASSERT_TRUE(screen);
    EXPECT_EQ(notices.back(), R"(["loading_start"])");
    // Two fighters, two assists, the stage and one music step make six.
    EXPECT_EQ(screen->total(), 6);
    EXPECT_TRUE(screen->selectFinish()) << "single modes need no order";
    EXPECT_FALSE(screen->orderUI()->p1List()->arrow());
    loadAll(screen);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(screen->loaded());
    // Blank status texts are recorded too, so they are dropped before the lines are counted.
    std::vector<std::string> texts;
    for (const auto& s : statuses)
        if (!s.empty()) texts.push_back(s);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0], "正在加载角色：Name f0(1/6)");
    EXPECT_EQ(texts[1], "正在加载角色：Name f1(2/6)");
    EXPECT_EQ(texts[2], "正在加载辅助角色：Name a0(3/6)");
    EXPECT_EQ(texts[3], "正在加载辅助角色：Name a1(4/6)");
    EXPECT_EQ(texts[4], "正在加载场景：Stage A(5/6)");
    EXPECT_EQ(texts[5], "正在加载BGM(6/6)");
    EXPECT_EQ(screen->statusTextEn(), "Loading music (6/6)") << "and its English line";
    // The assists and the map are in the run data once loading is done, although the fight has not
    // started.
    const auto& run = qarn::GameCtrl::I()->gameRunData;
    EXPECT_TRUE(run->p1FighterGroup->fuzhu);
    EXPECT_TRUE(run->p2FighterGroup->fuzhu);
    EXPECT_TRUE(run->map);
    app().step(60);
    EXPECT_FALSE(screen->started()) << "AUTO_START_GAME false: the screen stays";
    // In a single mode there is nothing to order, so the result is simply each side's pick.
    EXPECT_EQ(screen->getSort(), (std::vector<std::vector<std::string>>{{"f0"}, {"f1"}}));
}

TEST_F(LoadingStateTest, TheSameFighterOnBothSidesIsLoadedTwiceAndFillsBothTeams) {
    auto screen = openLoading(GameMode::SINGLE_VS_CPU, picks({"f0"}, std::nullopt), picks({"f0"}, std::nullopt));
    EXPECT_EQ(screen->total(), 4) << "two fighters, the stage, the music";
    loadAll(screen);
    ASSERT_TRUE(screen->loaded());
    // Called by hand because the automatic start is off. Both sides name the same fighter, yet
    // each must receive an object of its own, or the two players would share one fighter's state.
    screen->gotoGame({"f0"}, {"f0"});
    const auto& run = qarn::GameCtrl::I()->gameRunData;
    ASSERT_TRUE(run->p1FighterGroup->fighter1);
    ASSERT_TRUE(run->p2FighterGroup->fighter1);
    EXPECT_NE(run->p1FighterGroup->fighter1, run->p2FighterGroup->fighter1);
    EXPECT_EQ(run->p2FighterGroup->currentFighter, run->p2FighterGroup->fighter1);
    EXPECT_FALSE(run->p1FighterGroup->fighter2);
    EXPECT_EQ(notices.back(), R"(["loading_finish"])");
}

// However many sources have music, it counts as a single step: two fighters, the stage and the
// music give 4, and without any music 3.
TEST_F(LoadingStateTest, MusicStepCountsOnlyWhenSomeoneHasMusic) {
    struct Case {
        bool fighterMusic, stageMusic;
        int total;
    };
    for (const Case c : {Case{false, true, 4}, Case{false, false, 3}}) {
        SCOPED_TRACE(c.total);
        // The content is replaced before the screen opens, since the total is worked out from it
        // at that point.
        loadSelectContent(c.fighterMusic, c.stageMusic);
        auto screen = openLoading(GameMode::SINGLE_VS_CPU, picks({"f0"}, std::nullopt), picks({"f1"}, std::nullopt));
        EXPECT_EQ(screen->total(), c.total);
        // Closes this case's screen before the next round replaces the content.
        game->stageCtrl()->clean();
    }
}

TEST_F(LoadingStateTest, AFailedLoadStopsTheQueueAndTheFightNeverStarts) {
    // Switched on so that the check at the end means something: with it off, the fight would not
    // start after a good load either.
    LoadingState::AUTO_START_GAME = true;
    auto screen =
        openLoading(GameMode::SINGLE_VS_CPU, picks({"f0"}, std::nullopt), picks({"f1"}, std::nullopt), "nowhere");
    loadAll(screen);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "场景ID错误");
    // The two fighters are done and the stage is the third of four items, so the count stops at 3
    // and the music is never reached.
    EXPECT_EQ(screen->statusText(), "场景ID错误(3/4)") << "the failure in place of what was loading";
    EXPECT_EQ(screen->statusTextEn(), "Loading failed (3/4)");
    // Gives the screen ample time to go on by itself, which it must not do after a failure.
    app().step(150);
    EXPECT_FALSE(screen->loaded());
    EXPECT_FALSE(screen->started());
    press(*menu, {"back"});
    ASSERT_TRUE(qarn::GameUI::showingDialog());
    // Answers the dialog directly instead of moving its cursor; a yes leads back to the title.
    qarn::GameUI::confrimUI()->yesBack();
    EXPECT_TRUE(std::dynamic_pointer_cast<qarn::MenuState>(game->stageCtrl()->currentStage()));
}

// A fighter movie the loader refuses (here one the build never made: a copy it did not
// record) shows the loader's failure on the screen, which stays until the back key.
TEST_F(LoadingStateTest, AFighterMovieTheLoaderRefusesShowsItsFailure) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that go on at the same time from overwriting or removing each
    // other's copy.
    const std::string copy = "assets/test/fighter/unrecorded-" + std::to_string(::getpid()) + ".movie";
    fs::copy_file(fs::path(QARN_APP_DIR) / FIGHTER_MOVIE, fs::path(QARN_APP_DIR) / copy,
                  fs::copy_options::overwrite_existing);
    // Both fighters point at the copy, so the very first item fails and the status reads 1/4.
    loadXml(rosterXml("fighter_config", {"f0", "f1"}, copy.c_str(), false),
            [](const pugi::xml_node& n) { qarn::FighterModel::I()->initByXML(n); });
    auto screen = openLoading(GameMode::SINGLE_VS_CPU, picks({"f0"}, std::nullopt), picks({"f1"}, std::nullopt));
    loadAll(screen);
    // Removed before the assertions, because a failing ASSERT returns at once and would leave the
    // copy in the assets.
    fs::remove(fs::path(QARN_APP_DIR) / copy);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "加载场景文件错误");
    EXPECT_EQ(screen->statusText(), "加载场景文件错误(1/4)");
    EXPECT_FALSE(screen->loaded());
}

TEST_F(LoadingStateTest, GotoGameWithAFighterNotLoadedForThatSideFails) {
    auto screen = openLoading(GameMode::SINGLE_VS_CPU, picks({"f0"}, std::nullopt), picks({"f1"}, std::nullopt));
    loadAll(screen);
    // f0 was loaded, but only for player 1. Fighters are looked up by side and id, so player 2's
    // order finds nothing under p2_f0.
    screen->gotoGame({"f0"}, {"f0"});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "未找到fighter:p2_f0");
}

// Picks that name one fighter more than once (as a peer may send them) still give every
// team slot a fighter object of its own: one dead fighter cannot come back in the rotation.
TEST_F(LoadingStateTest, EveryTeamSlotHasItsOwnFighterWhateverThePicks) {
    // Player 1 has f0 loaded three times and player 2 has f1 twice, so an order may use each name
    // exactly that often.
    auto screen = openLoading(GameMode::TEAM_VS_CPU, picks({"f0", "f0", "f0"}, std::nullopt),
                              picks({"f1", "f1"}, std::nullopt));
    loadAll(screen);
    // An order naming a fighter more often than it was loaded for that side is refused.
    screen->gotoGame({"f0"}, {"f1", "f1", "f1"});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "未找到fighter:p2_f1");
    // The refused order must not have used up any fighter: the valid one that follows still needs
    // all three of f0 and both of f1.
    errors.clear();
    screen->gotoGame({"f0", "f0", "f0"}, {"f1", "f1"});
    ASSERT_TRUE(errors.empty()) << errors.front();
    const auto& p1 = *qarn::GameCtrl::I()->gameRunData->p1FighterGroup;
    const auto& p2 = *qarn::GameCtrl::I()->gameRunData->p2FighterGroup;
    ASSERT_TRUE(p1.fighter1 && p1.fighter2 && p1.fighter3 && p2.fighter1 && p2.fighter2);
    EXPECT_NE(p1.fighter1, p1.fighter2);
    EXPECT_NE(p1.fighter2, p1.fighter3);
    EXPECT_NE(p1.fighter1, p1.fighter3);
    EXPECT_NE(p2.fighter1, p2.fighter2);
    // A team of two leaves its third slot empty; the slot is not filled by repeating a fighter.
    EXPECT_FALSE(p2.fighter3);
}

// Three cards need only two confirmations, as the last card gets the remaining number by itself.
// For player 1, up wraps from f0 to f2, which becomes number 1; the arrow returns to f0, which
// becomes 2, and f1 is left with 3.
TEST_F(LoadingStateTest, TeamVersusComputerOrdersP1ThenP2WithTheP1KeysThenStarts) {
    auto screen = openLoading(GameMode::TEAM_VS_CPU, picks({"f0", "f1", "f2"}, "a0"), picks({"f3", "f4", "f5"}, "a1"));
    auto p1List = screen->orderUI()->p1List();
    auto p2List = screen->orderUI()->p2List();
    ASSERT_TRUE(p1List->arrow());
    EXPECT_FALSE(p2List->arrow());
    EXPECT_EQ(p1List->currentCard()->getFighter()->id, "f0");
    press(*p1, {"up"});
    EXPECT_EQ(p1List->currentCard()->getFighter()->id, "f2") << "up from the top wraps to the lowest card";
    press(*p1, {"select"});
    EXPECT_EQ(p1List->currentCard()->getFighter()->id, "f0") << "the arrow goes to place 1, past numbered cards";
    press(*p1, {"select"});
    EXPECT_TRUE(p1List->isFinish);
    EXPECT_EQ(p1List->getOrder(), (std::vector<std::string>{"f2", "f0", "f1"}));
    EXPECT_EQ(count("SELECT_FIGHTER_INDEX"), 1);
    ASSERT_TRUE(p2List->arrow()) << "then P2's list, read with the P1 keys";
    EXPECT_FALSE(p2List->isFinish) << "the completing press does not confirm on P2's list too";
    // Player 2's own keys have no effect here, because in this mode the computer's team is ordered
    // by player 1.
    press(*p2, {"select"});
    EXPECT_FALSE(p2List->isFinish);
    // Down moves from f3 to f4, which becomes number 1. The arrow then goes back to f3 for number
    // 2, and f5 takes number 3.
    press(*p1, {"down"});
    press(*p1, {"select"});
    press(*p1, {"select"});
    EXPECT_EQ(p2List->getOrder(), (std::vector<std::string>{"f4", "f3", "f5"}));
    EXPECT_TRUE(screen->selectFinish());
    EXPECT_EQ(p1List->assistCard()->getFighter()->id, "a0");
    // The assist has a card in the list but no place in the fighting order, so its index stays at
    // -1.
    EXPECT_EQ(p1List->assistCard()->getFighterIndex(), -1);
    // Switched on only now, with both orders complete and the queue not yet run, so the fight
    // starts as soon as loading ends.
    LoadingState::AUTO_START_GAME = true;
    loadAll(screen);
    ASSERT_TRUE(errors.empty()) << errors.front();
    const auto& run = qarn::GameCtrl::I()->gameRunData;
    ASSERT_TRUE(screen->started());
    EXPECT_EQ(run->p1FighterGroup->fighter1->data->id, "f2");
    EXPECT_EQ(run->p2FighterGroup->fighter3->data->id, "f5");
}

TEST_F(LoadingStateTest, TeamArcadeOrdersTheComputerAtRandomWithoutAnEvent) {
    auto screen = openLoading(GameMode::TEAM_ACRADE, picks({"f0", "f1", "f2"}, std::nullopt),
                              picks({"f3", "f4", "f5"}, std::nullopt));
    auto p2List = screen->orderUI()->p2List();
    EXPECT_TRUE(p2List->isFinish);
    EXPECT_FALSE(p2List->arrow());
    // The order is random, so the numbers are compared as a set: each of 1, 2 and 3 must occur, in
    // whichever sequence.
    std::set<int> numbers;
    for (const auto& card : p2List->cards()) numbers.insert(card->getFighterIndex());
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(count("SELECT_FIGHTER_INDEX"), 0);
    press(*p1, {"select"});
    press(*p1, {"select"});
    // This one event comes from player 1's list; the computer's list was finished without sending
    // any.
    EXPECT_EQ(count("SELECT_FIGHTER_INDEX"), 1);
}

TEST_F(LoadingStateTest, AnOrderFromTheOtherPhoneNumbersAndStacksTheCards) {
    auto screen = openLoading(GameMode::TEAM_VS_PEOPLE, picks({"f0", "f1", "f2"}, std::nullopt),
                              picks({"f3", "f4", "f5"}, std::nullopt));
    // Numbers the whole list in one go. No selection event follows, as checked below: the event
    // reports a choice made here, and this order came from outside.
    screen->setOrder(1, {"f1", "f2", "f0"});
    auto list = screen->orderUI()->p1List();
    EXPECT_TRUE(screen->p1SelectFinish());
    EXPECT_FALSE(list->arrow());
    EXPECT_EQ(list->getOrder(), (std::vector<std::string>{"f1", "f2", "f0"}));
    // The cards are read in the list's own sequence, which must have been rearranged to match the
    // numbers.
    std::vector<int> byPlace;
    for (const auto& card : list->cards()) byPlace.push_back(card->getFighterIndex());
    EXPECT_EQ(byPlace, (std::vector<int>{1, 2, 3}));
    // The cards need some frames to reach their new places. These are 100 pixels apart, so the
    // third card ends at 200.
    app().step(10);
    EXPECT_EQ(list->cards()[0]->ui->y, 0);
    EXPECT_EQ(list->cards()[2]->ui->y, 200);
    EXPECT_EQ(count("SELECT_FIGHTER_INDEX"), 0);
    EXPECT_FALSE(screen->p2SelectFinish());
    screen->setOrder(3, {"f5"});
    EXPECT_FALSE(screen->p2SelectFinish()) << "other players are ignored";
}

TEST_F(LoadingStateTest, CardsOfAListWithoutAnArrowTakeNoTaps) {
    qarn::GameConfig::TOUCH_MODE = true;
    auto screen = openLoading(GameMode::TEAM_VS_CPU, picks({"f0", "f1", "f2"}, std::nullopt),
                              picks({"f3", "f4", "f5"}, std::nullopt));
    app().step(40);
    auto p2List = screen->orderUI()->p2List();
    // The tap goes to the middle of the card's drawn bounds, so it surely hits the card and a
    // missing reaction is the list's refusal.
    const rt::Rectangle b = p2List->cards()[1]->ui->getBounds();
    app().tap(1, b.x + b.width / 2, b.y + b.height / 2);
    app().step(2);
    // An index of -1 marks a card without a number, so the tap has neither chosen nor confirmed
    // anything.
    for (const auto& card : p2List->cards()) EXPECT_EQ(card->getFighterIndex(), -1);
    auto p1List = screen->orderUI()->p1List();
    const rt::Rectangle c = p1List->cards()[2]->ui->getBounds();
    app().tap(1, c.x + c.width / 2, c.y + c.height / 2);
    app().step(2);
    // The tapped card was third. Once numbered it moves to the top, so it is looked for at index
    // 0.
    EXPECT_EQ(p1List->cards()[0]->getFighter()->id, "f2") << "a tap chooses and confirms: f2 is number 1";
    EXPECT_EQ(p1List->cards()[0]->getFighterIndex(), 1);
}

// On touch builds the list asks for taps, and a side with a keyboard (the desktop window
// in touch mode) is told its keys beside them; a side without one, the taps alone.
TEST_F(LoadingStateTest, OnTouchASideWithAKeyboardIsToldItsKeysBesideTheTaps) {
    qarn::GameConfig::TOUCH_MODE = true;
    auto keyboard = rt::make<qarn::GameKeyInput>();
    keyboard->setConfig(GameData::I()->config->key_p1);
    // The side now has two inputs, the scripted one and a real keyboard. The keyboard's
    // configuration supplies the key names in the hint, while player 2 has no keyboard and gets
    // the short text.
    qarn::GameInputer::setInput("P1", {p1, keyboard});
    auto screen = openLoading(GameMode::TEAM_VS_PEOPLE, picks({"f0", "f1", "f2"}, std::nullopt),
                              picks({"f3", "f4", "f5"}, std::nullopt));
    auto p1List = screen->orderUI()->p1List();
    auto p2List = screen->orderUI()->p2List();
    ASSERT_TRUE(p1List->hint() && p2List->hint());
    EXPECT_EQ(p1List->hint()->text(), "TAP THE FIGHTERS IN FIGHTING ORDER  OR  P1 W/S CHOOSE  J SETS THE ORDER");
    EXPECT_EQ(p2List->hint()->text(), "TAP THE FIGHTERS IN FIGHTING ORDER");
    // Inputs are registered statically, so the keyboard is taken out again and only the scripted
    // input stays.
    qarn::GameInputer::setInput("P1", {p1});
}

// Each list that waits for a player says whose keys order it and which: in team versus
// people both at once, each with its own keys; in team versus computer P2's list with
// player 1's keys once P1's is done. A complete list says nothing more.
TEST_F(LoadingStateTest, AListWaitingForItsOrderNamesThePlayerAndTheKeys) {
    // The default keys: W S J for player 1, the arrows and keypad 1 for player 2.
    auto screen = openLoading(GameMode::TEAM_VS_PEOPLE, picks({"f0", "f1", "f2"}, std::nullopt),
                              picks({"f3", "f4", "f5"}, std::nullopt));
    auto p1List = screen->orderUI()->p1List();
    auto p2List = screen->orderUI()->p2List();
    ASSERT_TRUE(p1List->hint() && p2List->hint());
    EXPECT_EQ(p1List->hint()->text(), "P1 W/S CHOOSE  J SETS THE ORDER");
    EXPECT_EQ(p2List->hint()->text(), "P2 UP/DOWN CHOOSE  NUM1 SETS THE ORDER");
    ASSERT_TRUE(p1List->hintCn());
    EXPECT_EQ(p1List->hintCn()->text(), "P1：W/S 选择，J 排定出场顺序");
    EXPECT_TRUE(p1List->hint()->parent() && p1List->hintCn()->parent());
    // Two confirmations complete a list of three cards, and its hint is then null. The other list
    // is independent of it and keeps its own.
    press(*p1, {"select"});
    press(*p1, {"select"});
    ASSERT_TRUE(p1List->isFinish);
    EXPECT_FALSE(p1List->hint()) << "a complete list still asks for its order";
    EXPECT_TRUE(p2List->hint()) << "P2's list still waits";
}

TEST_F(LoadingStateTest, TheComputersListNamesPlayerOnesKeysOncePlayerOnesOwnIsDone) {
    auto vsCpu = openLoading(GameMode::TEAM_VS_CPU, picks({"f0", "f1", "f2"}, std::nullopt),
                             picks({"f3", "f4", "f5"}, std::nullopt));
    auto second = vsCpu->orderUI()->p2List();
    // A hint exists only while its list can be ordered, so at first there is no text object at all
    // for the second list, not merely a hidden one.
    EXPECT_FALSE(second->hint()) << "P2's list waits for P1's first";
    press(*p1, {"select"});
    press(*p1, {"select"});
    ASSERT_TRUE(second->hint());
    // The hint names the player whose keys are read and not the side the list belongs to: it
    // stands at P2's list but says P1.
    EXPECT_EQ(second->hint()->text(), "P1 W/S CHOOSE  J SETS THE ORDER") << "player 1 orders the computer's team";
}
