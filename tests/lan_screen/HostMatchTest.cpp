// The host's side of a match on the started engine, with a guest connection on loopback:
// the engine's fight start, round end and fight end reach the guest as "SYNC" arrays and
// switch the lock-step logic; the guest leaving ends the match once with one alert while
// a refused connection closing changes nothing; leaving by the exit dialog puts the saved
// settings back on the title screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MainGame.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/ConfigVO.h"
#include "data/GameData.h"
#include "engine_core/FakePlatform.h"
#include "events/GameEvent.h"
#include "mob/ctrls/LANGameCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/sockets/SocketEvent.h"
#include "mob/sockets/SocketMsgFactory.h"
#include "mob/sockets/SocketServer.h"
#include "rt/Array.h"
#include "rt/Json.h"
#include "state/MenuState.h"
#include "state/SelectFighterStage.h"
#include "GuestPeer.h"
#include "support/HeadlessApp.h"
#include "support/StartedGame.h"
#include "ui/GameUI.h"

using namespace qarn;

namespace {

using Peer = lantest::GuestPeer;

// Each test starts inside a running match: SetUp opens a room, joins one loopback guest, then
// starts the game. The tests raise engine events or close connections and step frames, since the
// sockets deliver while frames run. They check both ends: the host's singletons, and what the peer
// has collected.
class HostMatch : public ::testing::Test {
protected:
    static rt::HeadlessBackend& app() { return testsupport::headlessApp(); }

    void SetUp() override {
        fakePlatform();
        game = testsupport::startedGame(app());
        ASSERT_TRUE(game && game->stageCtrl());
        // Port 0 lets the system pick a free TCP port; the guest is given the real one from port()
        // once the server is bound.
        net.tcpPort = 0;
        net.udpServerPort = 27951;
        net.udpClientPort = 27952;
        auto& config = *GameData::I()->config;
        // These differ from the room's 2 and 90 below on purpose: a test can then tell the room's
        // settings (2, 90) from the restored ones (3, 30).
        config.fighterHP = 3;
        config.fightTime = 30;
        room->gameMode = 2;
        room->gameTime = 90;
        room->hp = 2;
        host->startServer(room);
        ASSERT_TRUE(SocketServer::I()->connected());
        guest = std::make_unique<Peer>(SocketServer::I()->port());
        // Waits for the answer to the join, so that the start is not sent before the host has
        // handled this guest.
        ASSERT_TRUE(stepUntil([&] { return guest->texts == 1; }));  // JOIN_BACK
        app().stage()->addEventListener("kr_message", onNotice);
        host->sendGameStart();
        host->gameStart();
        ASSERT_TRUE(host->active);
    }
    void TearDown() override {
        // The listener captures this fixture while the stage outlives it, so it has to come off
        // here. Taking it off first also keeps alerts raised by the clean-up out of the count.
        app().stage()->removeEventListener("kr_message", onNotice);
        // Some tests have already ended the match, so quitting depends on it still being active.
        if (host->active) host->gameQuit();
        host->stopServer();
        GameUI::closeAlert();
        game->stageCtrl()->clean();
        net = saved;
        app().step(2);
    }
    // Returns as soon as the condition holds, without a step if it holds at once, and looks once
    // more after the last frame. The condition is called repeatedly, so it must have no side
    // effects.
    bool stepUntil(const std::function<bool()>& done, int frames = 200) {
        for (int i = 0; i < frames && !done(); ++i) app().step();
        return done();
    }

    MainGamePtr game;
    LANServerCtrl* host = LANServerCtrl::I();
    HostPtr room = rt::make<HostVO>();
    std::unique_ptr<Peer> guest;
    int alerts = 0;
    // Counts the notices whose data contains "show_alert"; an event of another type under the same
    // name is passed over.
    rt::Listener onNotice = [this](rt::Event& e) {
        if (auto* d = dynamic_cast<rt::DataEvent*>(&e); d && d->data.find("show_alert") != std::string::npos) ++alerts;
    };
    LANGameCtrl::NetSettings& net = LANGameCtrl::I()->net;
    // Copied when the fixture is built, before SetUp changes the ports. net is a reference, so
    // assigning this back in TearDown restores the shared settings.
    const LANGameCtrl::NetSettings saved = LANGameCtrl::I()->net;
};

TEST_F(HostMatch, TheEnginesFightStepsReachTheGuestAndSwitchTheLockStep) {
    EXPECT_TRUE(std::dynamic_pointer_cast<SelectFighterStage>(game->stageCtrl()->currentStage()));
    EXPECT_EQ(GameData::I()->config->fighterHP, 2);
    EXPECT_EQ(GameData::I()->config->fightTime, 90);
    ASSERT_TRUE(host->lockFrameLogic && host->selectLogic);

    // The lock-step holds from each fight's beginning (the introduction's end) to the
    // round's end: the introductions play by each device's own display clock.
    GameEvent::dispatchEvent(GameEvent::GAME_START);
    // The fight start alone must not switch the lock-step on; that waits for FIGHT_BEGIN.
    EXPECT_FALSE(host->lockFrameLogic->enabled);
    GameEvent::dispatchEvent(GameEvent::FIGHT_BEGIN);
    EXPECT_TRUE(host->lockFrameLogic->enabled);
    // Set before ROUND_END so that the result sent to the guest carries a known round, the 2 in
    // the expected array.
    GameCtrl::I()->gameRunData->round = 2;
    GameEvent::dispatchEvent(GameEvent::ROUND_END);
    EXPECT_FALSE(host->lockFrameLogic->enabled);
    GameEvent::dispatchEvent(GameEvent::ROUND_START);
    EXPECT_FALSE(host->lockFrameLogic->enabled);
    GameEvent::dispatchEvent(GameEvent::FIGHT_BEGIN);
    EXPECT_TRUE(host->lockFrameLogic->enabled);
    GameEvent::dispatchEvent(GameEvent::GAME_END);
    EXPECT_FALSE(host->lockFrameLogic->enabled);
    ASSERT_TRUE(stepUntil([&] { return guest->arrays.size() >= 3; }));
    const auto& run = *GameCtrl::I()->gameRunData;
    // A side without a current fighter counts as 0 hp. The values are cut to whole numbers in the
    // comparison below, so 299.6 would be expected as 299.
    const double hp1 = run.p1FighterGroup->currentFighter ? run.p1FighterGroup->currentFighter->hp : 0;
    const double hp2 = run.p2FighterGroup->currentFighter ? run.p2FighterGroup->currentFighter->hp : 0;
    std::vector<std::vector<rt::Value>> syncs;
    // Other arrays may reach the guest during a match, so those that do not start with "SYNC" are
    // left out before counting.
    for (auto& a : guest->arrays)
        if (!a.empty() && a[0] == rt::Value("SYNC")) syncs.push_back(a);
    // Five kinds of event were raised but three messages are expected: 3 for GAME_START, 7 for
    // ROUND_END and 4 for GAME_END, in that order. FIGHT_BEGIN and ROUND_START add none.
    ASSERT_EQ(syncs.size(), 3u);
    EXPECT_EQ(syncs[0], (std::vector<rt::Value>{"SYNC", 3}));
    EXPECT_EQ(syncs[1], (std::vector<rt::Value>{"SYNC", 7, 2, run.isTimerOver, run.isDrawGame,
                                                static_cast<int>(hp1), static_cast<int>(hp2)}));
    EXPECT_EQ(syncs[2], (std::vector<rt::Value>{"SYNC", 4}));
}

TEST_F(HostMatch, TheGuestLeavingEndsTheMatchOnceWhileARefusedConnectionClosingChangesNothing) {
    Peer refused(SocketServer::I()->port());
    // The second connection also gets one text in answer to its join, so waiting for it makes sure
    // the host has dealt with it before it sends and closes.
    ASSERT_TRUE(stepUntil([&] { return refused.texts == 1; }));
    refused.client->send(rt::Value(rt::make<rt::Array>(std::vector<rt::Value>{"SELECT", 1, 2})));
    refused.client->close();
    app().step(20);
    EXPECT_TRUE(host->active);
    EXPECT_EQ(alerts, 0);

    guest->client->close();
    ASSERT_TRUE(stepUntil([&] { return !host->active; }));
    // The extra frames give a second alert time to show itself if the end were handled twice.
    app().step(20);
    EXPECT_EQ(alerts, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<MenuState>(game->stageCtrl()->currentStage()));
    EXPECT_FALSE(host->host) << "the room is closed";
    EXPECT_EQ(GameData::I()->config->fighterHP, 3);
    EXPECT_EQ(GameData::I()->config->fightTime, 30);
}

TEST_F(HostMatch, LeavingByTheExitDialogPutsTheSavedSettingsBackOnTheTitle) {
    host->gameQuit();
    // Checked before any frame runs: quitting must clear the match and the room at once, while the
    // title screen is given five frames.
    EXPECT_FALSE(host->active);
    EXPECT_FALSE(host->host);
    app().step(5);
    EXPECT_TRUE(std::dynamic_pointer_cast<MenuState>(game->stageCtrl()->currentStage()));
    EXPECT_EQ(GameData::I()->config->fighterHP, 3);
    EXPECT_EQ(GameData::I()->config->fightTime, 30);
    EXPECT_EQ(alerts, 0);
    // The close travels over the socket, so the guest's side learns of it some frames later.
    ASSERT_TRUE(stepUntil([&] { return !guest->client->isConnected(); })) << "the guest's connection is closed";
}

}  // namespace
