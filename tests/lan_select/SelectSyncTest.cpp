// Select synchronisation on the real select and loading screens: the host's logic and the
// guest's, each against a peer played by the test, including malformed messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Debugger.h"
#include "ctrl/GameLoader.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "mob/ctrls/SelectFighterClientLogic.h"
#include "mob/ctrls/SelectFighterServerLogic.h"
#include "rt/Json.h"
#include "state/LoadingState.h"
#include "ui_select/SelectTestSupport.h"

using namespace qarn;

namespace {

// Drives the two select logics with JSON arrays parsed from text and checks what they change and
// what they send. An incoming message goes through receiveSelect() into GameData and whichever
// screen is open, while outgoing ones pass through capture() into `sent` as text. In the tests
// type 1 carries one side's pick, 2 moves the step on, 3 carries all picks and the stage, 4 one
// side's order and 5 both orders. Each logic is built and given init() before the screen it works
// on is opened, and time passes only through app().step().
rt::Value msg(const char* json) { return rt::Json::parse(json); }

struct SelectSync : SelectTest {
    void SetUp() override {
        SelectTest::SetUp();
        // The hook holds a pointer to this fixture, so TearDown has to clear it before the fixture
        // goes.
        Debugger::onErrorMsgCall = [this](const std::string& m) { errors.push_back(m); };
    }
    // The logics go first, while the game they work on still exists. AUTO_START_GAME is static and
    // is off once the host's init() has run, so without setting it back the next test would
    // inherit it.
    void TearDown() override {
        if (host) host->dispose();
        if (guest) guest->dispose();
        Debugger::onErrorMsgCall = nullptr;
        LoadingState::AUTO_START_GAME = true;
        SelectTest::TearDown();
        GameLoader::dispose();
    }
    // Turns each message into text at the moment it is sent, so a later change to the value cannot
    // alter the record. The returned function holds `this` and must not outlive the fixture.
    SelectFighterLogic::Send capture() {
        return [this](const rt::Value& v) { sent.push_back(v.toJson().dump()); };
    }
    // rfind() with position 0 matches only at the start of the text, and each match adds 1. The
    // prefixes leave out the closing bracket, so a type is counted with or without fields after
    // it.
    int sentCount(const std::string& prefix) const {
        int n = 0;
        for (const auto& s : sent) n += s.rfind(prefix, 0) == 0;
        return n;
    }
    // Null while the current stage is of another kind, which is what waitForLoading() polls for.
    std::shared_ptr<LoadingState> loading() {
        return std::dynamic_pointer_cast<LoadingState>(game->stageCtrl()->currentStage());
    }
    // Gives up after 120 frames and then returns null, so callers assert the result before using
    // it.
    std::shared_ptr<LoadingState> waitForLoading() {
        for (int i = 0; i < 120 && !loading(); ++i) app().step();
        return loading();
    }
    // Stops on the first of three things: loaded, an error reported, or 900 frames gone. It does
    // not say which, so callers check `errors` first, for its text, and then loaded().
    void loadAll(const std::shared_ptr<LoadingState>& screen) {
        for (int i = 0; i < 900 && !screen->loaded() && errors.empty(); ++i) app().step();
    }

    // Either may stay null, as most tests need just one side; TearDown checks before disposing.
    std::shared_ptr<SelectFighterServerLogic> host;
    std::shared_ptr<SelectFighterClientLogic> guest;
    // Filled by every logic made with capture(); with two of them in one test it does not tell who
    // sent what.
    std::vector<std::string> sent;
    std::vector<std::string> errors;
};

TEST_F(SelectSync, HostSendsItsPicksShowsTheGuestsAndMovesBothOnOneSecondAfterTheSecondFinish) {
    host = std::make_shared<SelectFighterServerLogic>(capture());
    host->init();
    // Read before any screen is opened, so it is init() itself that must leave both flags off.
    EXPECT_FALSE(SelectFighterStage::AUTO_FINISH);
    EXPECT_FALSE(LoadingState::AUTO_START_GAME);
    auto screen = openSelect(GameMode::SINGLE_VS_PEOPLE);

    pick(*p1);
    // An outgoing pick has three id slots with null for the unused ones; the guest's shorter
    // ["f3"] below is accepted as well.
    ASSERT_EQ(sent, (std::vector<std::string>{R"(["SELECT",1,["f0",null,null]])"}));
    app().step(40);
    EXPECT_EQ(sentCount(R"(["SELECT",2)"), 0) << "only the second finish arms the timer";

    ASSERT_TRUE(host->receiveSelect(msg(R"(["SELECT",1,["f3"]])")));
    EXPECT_EQ(GameData::I()->p2Select->fighter1, "f3");
    app().step(15);
    // A repeated pick before the timer fires starts the second again.
    ASSERT_TRUE(host->receiveSelect(msg(R"(["SELECT",1,["f3"]])")));
    // 25 frames after the repeat are 40 after the first finish. A timer still counting from the
    // first one would have sent type 2 by now.
    app().step(25);
    EXPECT_EQ(sentCount(R"(["SELECT",2)"), 0);
    EXPECT_EQ(screen->selectState(), SelectFighterStage::SELECT_STATE_FIGHTER);
    // Now 40 frames have passed since the repeat, enough for the restarted timer to fire, and once
    // only.
    app().step(15);
    EXPECT_EQ(sentCount(R"(["SELECT",2)"), 1);
    nextGrid();
    EXPECT_EQ(screen->selectState(), SelectFighterStage::SELECT_STATE_ASSIST);

    // The assist step the same way, with one id; the guest's steps it ignores.
    ASSERT_TRUE(host->receiveSelect(msg(R"(["SELECT",1,["a2"]])")));
    // A true result means the message was consumed, not that it was acted on: the count of type 2
    // messages and the step reached below stay as if these had never come.
    for (const char* ignored : {R"(["SELECT",2])", R"(["SELECT",3,"f1"])", R"(["SELECT",5,[],[]])"})
        EXPECT_TRUE(host->receiveSelect(msg(ignored))) << ignored;
    // Here the guest finished first and the host second, the reverse of the fighter step; the
    // timer is armed by the second finish whichever side it comes from.
    pick(*p1);
    app().step(40);
    EXPECT_EQ(sentCount(R"(["SELECT",2)"), 2);
    nextGrid();
    ASSERT_TRUE(screen->mapChooser());

    // The host's stage ends the selection: every pick and the stage go out.
    press(*p1, {"select"});
    ASSERT_EQ(sentCount(R"(["SELECT",3)"), 1);
    // After the type come nine fields: three fighters and the assist of player 1, the same four of
    // player 2, then the stage.
    EXPECT_EQ(sent.back(), R"(["SELECT",3,"f0",null,null,"a0","f3",null,null,"a2","A"])");
    ASSERT_TRUE(waitForLoading());
    // A pick that comes once the select screen is gone changes nothing and is consumed.
    EXPECT_TRUE(host->receiveSelect(msg(R"(["SELECT",1,["f5"]])")));
    EXPECT_EQ(GameData::I()->p2Select->fighter1, "f3");
}

TEST_F(SelectSync, HostStartsATeamFightOnceBothOrdersAreInAndItsLoadsAreDone) {
    host = std::make_shared<SelectFighterServerLogic>(capture());
    host->init();
    // No select screen is opened here, so mode, picks and stage are written directly, and all of
    // them before loadGame().
    GameMode::currentMode = GameMode::TEAM_VS_PEOPLE;
    auto p = [](const char* a, const char* b, const char* c) {
        auto s = rt::make<SelectVO>();
        s->fighter1 = a;
        s->fighter2 = b;
        s->fighter3 = c;
        return s;
    };
    GameData::I()->p1Select = p("f0", "f1", "f2");
    GameData::I()->p2Select = p("f3", "f4", "f5");
    GameData::I()->selectMap = "A";
    game->loadGame();
    auto screen = loading();
    ASSERT_TRUE(screen);

    // The guest orders first: shown, nothing armed yet.
    ASSERT_TRUE(host->receiveSelect(msg(R"(["SELECT",4,["f5","f3","f4"]])")));
    // getSort() is indexed from 0, so [1] is the guest's order, while setOrder() below takes 1 for
    // the host's.
    EXPECT_EQ(screen->getSort()[1], (std::vector<std::string>{"f5", "f3", "f4"}));
    screen->setOrder(1, {"f2", "f0", "f1"});
    // The order is set on the screen and then announced by hand; the two together must send
    // exactly one type 4 message.
    GameEvent::dispatchEvent(GameEvent::SELECT_FIGHTER_INDEX,
                             rt::Value(rt::make<rt::Array>(std::vector<rt::Value>{"f2", "f0", "f1"})));
    EXPECT_EQ(sent, (std::vector<std::string>{R"(["SELECT",4,["f2","f0","f1"]])"}));
    ASSERT_TRUE(screen->selectFinish());
    loadAll(screen);
    // The text after << is evaluated only when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(screen->loaded());
    app().step(45);
    ASSERT_EQ(sentCount(R"(["SELECT",5)"), 1);
    EXPECT_EQ(sent.back(), R"(["SELECT",5,["f2","f0","f1"],["f5","f3","f4"]])");
    const auto& run = GameCtrl::I()->gameRunData;
    ASSERT_TRUE(run->p1FighterGroup->fighter1);
    // The order decides who fights first: the host picked f0 first but put f2 at the head, and the
    // guest likewise f5 before f3.
    EXPECT_EQ(run->p1FighterGroup->fighter1->data->id, "f2");
    EXPECT_EQ(run->p2FighterGroup->fighter1->data->id, "f5");
    // As many frames again, to show that the start is sent once and not repeated.
    app().step(45);
    EXPECT_EQ(sentCount(R"(["SELECT",5)"), 1);
}

TEST_F(SelectSync, GuestFollowsTheHostsPicksStepsStageAndOrders) {
    guest = std::make_shared<SelectFighterClientLogic>(capture());
    guest->init();
    auto screen = openSelect(GameMode::SINGLE_VS_PEOPLE);

    // The sides are mirrored from the host's tests: what arrives is player 1's, and the guest's
    // own pick is player 2's.
    ASSERT_TRUE(guest->receiveSelect(msg(R"(["SELECT",1,["f4",null,null]])")));
    EXPECT_EQ(GameData::I()->p1Select->fighter1, "f4");
    EXPECT_TRUE(screen->p1SelectFinish());
    pick(*p2);
    EXPECT_EQ(sent, (std::vector<std::string>{R"(["SELECT",1,["f9",null,null]])"}));
    // The same 40 frames that let the host's timer fire; the guest has to stay on the step until
    // type 2 arrives.
    app().step(40);
    EXPECT_EQ(screen->selectState(), SelectFighterStage::SELECT_STATE_FIGHTER) << "the guest waits for the host";
    ASSERT_TRUE(guest->receiveSelect(msg(R"(["SELECT",2])")));
    nextGrid();
    EXPECT_EQ(screen->selectState(), SelectFighterStage::SELECT_STATE_ASSIST);

    // The host's full picks replace the guest's own, stage included, and lead to loading.
    ASSERT_TRUE(guest->receiveSelect(msg(R"(["SELECT",3,"f1",null,null,"a0","f2",null,null,"a1","B"])")));
    // Both earlier picks are overwritten, f4 by f1 and f9 by f2. No assist or stage was chosen on
    // this side, so a0, a1 and B can come only from the message.
    EXPECT_EQ(GameData::I()->p1Select->fighter1, "f1");
    EXPECT_EQ(GameData::I()->p1Select->fuzhu, "a0");
    EXPECT_EQ(GameData::I()->p2Select->fighter1, "f2");
    EXPECT_FALSE(GameData::I()->p2Select->fighter2);
    EXPECT_EQ(GameData::I()->p2Select->fuzhu, "a1");
    EXPECT_EQ(GameData::I()->selectMap, "B");
    auto load = waitForLoading();
    ASSERT_TRUE(load);

    // The way into the fight waits for the guest's own loads.
    ASSERT_TRUE(guest->receiveSelect(msg(R"(["SELECT",4,["f1"]])")));
    ASSERT_TRUE(guest->receiveSelect(msg(R"(["SELECT",5,["f1"],["f2"]])")));
    EXPECT_TRUE(errors.empty()) << "not loaded yet: no missing fighter";
    loadAll(load);
    ASSERT_TRUE(errors.empty()) << errors.front();
    // No message follows the early type 5, so the guest must have kept it until its loads ended.
    app().step(10);
    const auto& run = GameCtrl::I()->gameRunData;
    ASSERT_TRUE(run->p1FighterGroup->fighter1);
    EXPECT_EQ(run->p1FighterGroup->fighter1->data->id, "f1");
    EXPECT_EQ(run->p2FighterGroup->fighter1->data->id, "f2");
    EXPECT_EQ(sentCount(R"(["SELECT",2)") + sentCount(R"(["SELECT",3)") + sentCount(R"(["SELECT",5)"), 0)
        << "the guest never sends types 2, 3 or 5";
}

TEST_F(SelectSync, MalformedOrForeignMessagesAreRefusedOrIgnoredWithATrace) {
    host = std::make_shared<SelectFighterServerLogic>(capture());
    guest = std::make_shared<SelectFighterClientLogic>(capture());
    host->init();
    guest->init();
    auto screen = openSelect(GameMode::SINGLE_VS_PEOPLE);
    struct Case {
        const char* json;
        // The result expected from both logics. It is true as soon as the first element is the
        // text SELECT, however broken the rest is.
        bool taken;
    };
    const Case cases[] = {
        {R"(["SYNC",3])", false},
        {R"({"type":"JOIN"})", false},
        {R"([])", false},
        {R"([1,"SELECT"])", false},
        {R"(["SELECT"])", true},
        {R"(["SELECT","1",["f1"]])", true},
        {R"(["SELECT",1])", true},
        {R"(["SELECT",1,"f1"])", true},
        {R"(["SELECT",1,[1,{"a":2},null]])", true},
        {R"(["SELECT",3,"f1"])", true},
        {R"(["SELECT",4,{}])", true},
        {R"(["SELECT",5,["f1"]])", true},
        {R"(["SELECT",99])", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(host->receiveSelect(msg(c.json)), c.taken);
        EXPECT_EQ(guest->receiveSelect(msg(c.json)), c.taken);
    }
    // The bare text SELECT and a null value are no arrays, so they are refused like a foreign
    // message.
    EXPECT_FALSE(host->receiveSelect(rt::Value("SELECT")));
    EXPECT_FALSE(guest->receiveSelect(rt::Value()));
    // Both logics write to the same trace, so each of these lines shows that at least one of them
    // reported the case, not that both did.
    EXPECT_TRUE(trace.contains("SELECT message without a type"));
    EXPECT_TRUE(trace.contains("without its list of ids"));
    EXPECT_TRUE(trace.contains("with an id that is no text ignored"));
    EXPECT_TRUE(trace.contains("FIGHTER_FINISH with 1 of its 9 fields ignored"));
    EXPECT_EQ(screen->selectState(), SelectFighterStage::SELECT_STATE_FIGHTER);
    // Covers host and guest together, since both send through capture().
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
