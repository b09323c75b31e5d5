// The guest's side of a match on the started engine, fed by a stand-in host's connection
// on loopback: the start switches the engine's own fight flow off and shows the delay
// meter; round results for another round are retried every 500 ms until the eleventh
// failure ends the match; the delay meter's means and colours.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MainGame.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "engine_core/FakePlatform.h"
#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANGameCtrl.h"
#include "mob/sockets/SocketEvent.h"
#include "mob/sockets/SocketMsgFactory.h"
#include "mob/sockets/SocketServer.h"
#include "rt/Array.h"
#include "state/LoadingState.h"
#include "state/SelectFighterStage.h"
#include "support/HeadlessApp.h"
#include "support/StartedGame.h"
#include "support/TraceCapture.h"
#include "ui/GameUI.h"
#include "ui/dialog/AlertUI.h"

using namespace qarn;

namespace {

class GuestMatch : public ::testing::Test {
protected:
    static rt::HeadlessBackend& app() { return testsupport::headlessApp(); }

    void SetUp() override {
        fakePlatform();
        game = testsupport::startedGame(app());
        ASSERT_TRUE(game && game->stageCtrl());
        server->bind(0, "127.0.0.1");
        ASSERT_TRUE(server->connected());
        server->addEventListener(SocketEvent::CLIENT_CONNECT, onConnect);
        net.tcpPort = server->port();
        net.udpServerPort = 27941;
        net.udpClientPort = 27942;
        room->ip = "127.0.0.1";
        guest->initlize();
        guest->join(room, nullptr);
        for (int i = 0; i < 200 && !hostSide; ++i) app().step();
        ASSERT_TRUE(hostSide);
        // The match, as START_GAME starts it.
        guest->gameStart(room);
        ASSERT_TRUE(guest->active);
    }
    void TearDown() override {
        if (guest->active) guest->gameEnd();
        guest->dispose();
        server->removeEventListener(SocketEvent::CLIENT_CONNECT, onConnect);
        server->close();
        GameUI::closeAlert();
        game->stageCtrl()->clean();
        net = saved;
        app().step(2);
    }
    void send(std::vector<rt::Value> items) {
        server->send(hostSide, rt::Value(rt::make<rt::Array>(std::move(items))));
        app().step(3);
    }
    std::string alert() const {
        auto a = GameUI::alertUI();
        return a && a->parent() && a->enText() ? a->enText()->text() : "";
    }

    MainGamePtr game;
    SocketServer* server = SocketServer::I();
    LANClientCtrl* guest = LANClientCtrl::I();
    HostPtr room = rt::make<HostVO>();
    rt::SocketPtr hostSide;
    // Admitted at once, as the host admits a guest that joined.
    rt::Listener onConnect = [this](rt::Event& e) {
        hostSide = e.as<SocketEvent>()->clientSocket;
        server->admit(hostSide);
    };
    LANGameCtrl::NetSettings& net = LANGameCtrl::I()->net;
    const LANGameCtrl::NetSettings saved = LANGameCtrl::I()->net;
};

TEST_F(GuestMatch, TheStartHandsTheFightFlowToTheHostAndTheEndGivesItBack) {
    auto* fight = GameCtrl::I();
    EXPECT_FALSE(fight->autoStartAble);
    EXPECT_FALSE(fight->autoEndRoundAble);
    EXPECT_FALSE(SelectFighterStage::AUTO_FINISH);
    EXPECT_FALSE(LoadingState::AUTO_START_GAME);
    ASSERT_TRUE(guest->delayText);
    EXPECT_EQ(guest->delayText->text(), "0ms");
    EXPECT_EQ(guest->delayText->parent(), app().stage());
    EXPECT_TRUE(guest->lockFrameLogic && guest->selectLogic);

    guest->gameEnd();
    EXPECT_TRUE(fight->autoStartAble);
    EXPECT_TRUE(fight->autoEndRoundAble);
    EXPECT_TRUE(SelectFighterStage::AUTO_FINISH);
    EXPECT_TRUE(LoadingState::AUTO_START_GAME);
    EXPECT_FALSE(guest->delayText);
    EXPECT_FALSE(guest->lockFrameLogic || guest->selectLogic);
}

TEST_F(GuestMatch, ARoundResultForAnotherRoundIsRetriedUntilTheEleventhFailureEndsTheMatch) {
    GameCtrl::I()->gameRunData->round = 1;
    send({"SYNC", 7, 2, true, false, 300, 250});
    app().step(2);  // the result runs on the second frame after it arrived
    EXPECT_EQ(guest->syncErrors(), 1);
    for (int failures = 2; failures <= 10; ++failures) {
        app().step(15);  // 500 ms
        EXPECT_EQ(guest->syncErrors(), failures);
        EXPECT_TRUE(guest->active);
    }
    app().step(15);
    EXPECT_FALSE(guest->active) << "the eleventh failure in a row ends the match";
    EXPECT_EQ(alert(), "DISCONNECT");
    app().step(60);
    EXPECT_FALSE(guest->active) << "no retry stays pending";
}

// The host's fight start finds the guest still on its way to the fight (here on the select
// screen): the guest waits for its fight screen, with no failure counted or logged, however
// long its loads take.
TEST_F(GuestMatch, AFightStartBeforeTheGuestsFightScreenWaitsForItWithoutAFailure) {
    testsupport::TraceCapture trace;
    send({"SYNC", 3});
    app().step(15 * 15);  // 7.5 s: fifteen retries
    EXPECT_TRUE(guest->active) << "the match ended while the guest was loading";
    EXPECT_EQ(guest->syncErrors(), 0);
    for (const auto& line : trace.lines) EXPECT_EQ(line.find("fight start failed"), std::string::npos) << line;
}

TEST_F(GuestMatch, TheHostClosingTheConnectionEndsTheMatchWithItsAlert) {
    hostSide->close();
    for (int i = 0; i < 100 && guest->active; ++i) app().step();
    EXPECT_FALSE(guest->active);
    EXPECT_EQ(alert(), "DISCONNECT");
}

TEST_F(GuestMatch, TheDelayMeterShowsTheMeanOfTenSamplesLessTwoHundred) {
    struct Case {
        int sample;
        const char* text;
        uint32_t colour;
    };
    for (const Case& c : {Case{250, "50 ms", 0x00FF00}, Case{650, "450 ms", 0xFFFF00}, Case{900, "700 ms", 0xFF0000},
                          Case{150, "0 ms", 0x00FF00}}) {
        for (int i = 0; i < 9; ++i) guest->updateDelay(c.sample);
        EXPECT_NE(guest->delayText->text(), c.text) << "not before the tenth sample";
        guest->updateDelay(c.sample);
        EXPECT_EQ(guest->delayText->text(), c.text);
        EXPECT_EQ(guest->delayText->getTextFormat().color, c.colour) << c.text;
    }
}

}  // namespace
