// The LAN screen and its room dialog on the started engine, tapped through the touch
// router: the dialog's rules and its English lines, OK and back, going back from the room
// view, taps on hidden or closed controls, and a join that fails.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "../lan_transport/Support.h"
#include "GuestPeer.h"
#include "ane/android/communicate/AndroidCommunicateANE.h"
#include "ane/android/communicate/AndroidUDP.h"
#include "core/MainGame.h"
#include "engine_core/FakePlatform.h"
#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANGameCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/lan/InsCheckGroup.h"
#include "mob/lan/LANGameState.h"
#include "mob/screenpad/ScreenPadManager.h"
#include "mob/sockets/SocketServer.h"
#include "mob/utils/UIAssetUtil.h"
#include "rt/Capabilities.h"
#include "rt/Runtime.h"
#include "rt/ServerSocket.h"
#include "state/MenuState.h"
#include "support/HeadlessApp.h"
#include "support/StartedGame.h"
#include "ui/GameUI.h"
#include "ui/dialog/AlertUI.h"

using namespace qarn;

namespace {

class LanScreen : public ::testing::Test {
protected:
    static rt::HeadlessBackend& app() { return testsupport::headlessApp(); }

    void SetUp() override {
        fakePlatform();
        game = testsupport::startedGame(app());
        ASSERT_TRUE(game && game->stageCtrl());
        ScreenPadManager::initlize(app().stage());
        ScreenPadManager::listen();
        // The LAN screen's pictures come from the phone's UI movie, which the phone's
        // start-up loads.
        if (!UIAssetUtil::I()->loaded()) UIAssetUtil::I()->initalize([] {});
        ASSERT_TRUE(stepUntil([] { return UIAssetUtil::I()->loaded(); }));
        // Any free TCP port, datagrams on ports of their own.
        net.tcpPort = 0;
        net.udpServerPort = 27931;
        net.udpClientPort = 27932;
        LANGameCtrl::I()->goLANGameState();
        screen = std::dynamic_pointer_cast<LANGameState>(game->stageCtrl()->currentStage());
        ASSERT_TRUE(screen);
        ASSERT_TRUE(stepUntil([&] { return screen->view() == LANGameState::View::MAIN; }));
    }
    void TearDown() override {
        LANClientCtrl::I()->dispose();
        LANServerCtrl::I()->stopServer();
        game->stageCtrl()->removeAllLayer();
        game->stageCtrl()->clean();
        ScreenPadManager::destory();
        net = saved;
        app().step(2);
    }

    bool stepUntil(const std::function<bool()>& done, int frames = 120) {
        for (int i = 0; i < frames && !done(); ++i) app().step();
        return done();
    }
    void tap(const rt::DisplayObjectPtr& d) {
        ASSERT_TRUE(d);
        const rt::Rectangle b = d->getBounds(app().stage().get());
        app().tap(++touch, b.x + b.width / 2, b.y + b.height / 2);
        app().step();
    }
    rt::DisplayObjectPtr control(const std::string& name) { return screen->clip()->child<rt::DisplayObject>(name); }
    LANHostCreateDialogPtr openDialog() {
        tap(control("btn1"));
        EXPECT_TRUE(stepUntil([&] { return screen->dialog() && game->stageCtrl()->hasLayer(screen->dialog()); }));
        app().step(15);  // the zoom-in
        return screen->dialog();
    }
    static rt::DisplayObjectPtr dialogButton(const LANHostCreateDialogPtr& d, const char* name) {
        return std::static_pointer_cast<rt::MovieClip>(d->display())->child<rt::DisplayObject>(name);
    }
    rt::DisplayObjectPtr option(const LANHostCreateDialogPtr& d, size_t row, size_t i) {
        return d->items().at(row)->group->items().at(i)->ui;
    }

    MainGamePtr game;
    std::shared_ptr<LANGameState> screen;
    LANGameCtrl::NetSettings& net = LANGameCtrl::I()->net;
    const LANGameCtrl::NetSettings saved = LANGameCtrl::I()->net;
    int touch = 0;
};

TEST_F(LanScreen, OkUntouchedOpensTheRoomWithTheFirstOptionsAndBackClosesIt) {
    auto dialog = openDialog();
    for (const char* name : {"btn1", "btn2", "btn_back", "label_host", "label_client", "label_back"})
        EXPECT_FALSE(control(name)->visible) << name;
    EXPECT_EQ(dialog->items()[0]->txtEn->text(), "Game Mode : Team vs");
    tap(dialogButton(dialog, "btn_ok"));
    ASSERT_TRUE(stepUntil([&] { return screen->view() == LANGameState::View::HOST; }));
    EXPECT_FALSE(screen->dialog());
    auto room = LANServerCtrl::I()->host;
    ASSERT_TRUE(room);
    EXPECT_EQ(room->gameMode, 1);
    EXPECT_EQ(room->gameTime, 60);
    EXPECT_EQ(room->hp, 1);
    EXPECT_TRUE(SocketServer::I()->connected());

    // Back from the room view closes the room: nobody answers a search any more.
    tap(control("btn_back"));
    ASSERT_TRUE(stepUntil([&] { return screen->view() == LANGameState::View::MAIN; }));
    EXPECT_FALSE(LANServerCtrl::I()->host);
    EXPECT_FALSE(SocketServer::I()->connected());
}

// A desktop window nobody touches: its mouse drives the screen, the room dialog included.
TEST_F(LanScreen, WithoutTouchTheMouseOpensTheDialogAndChoosesItsOptions) {
    auto& caps = rt::Runtime::current()->service<rt::Capabilities>();
    caps.touchInput = false;
    auto click = [&](const rt::DisplayObjectPtr& d) {
        ASSERT_TRUE(d);
        const rt::Rectangle b = d->getBounds(app().stage().get());
        app().click(b.x + b.width / 2, b.y + b.height / 2);
        app().step();
    };
    click(control("btn1"));
    ASSERT_TRUE(stepUntil([&] { return screen->dialog() && game->stageCtrl()->hasLayer(screen->dialog()); }));
    app().step(15);
    click(option(screen->dialog(), 0, 1));
    EXPECT_EQ(screen->dialog()->items()[0]->txtEn->text(), "Game Mode : Single vs");
    caps.touchInput = true;
}

TEST_F(LanScreen, ChosenOptionsRewriteTheEnglishLineAndFillTheRoom) {
    auto dialog = openDialog();
    int changes = 0;
    rt::Listener counted = [&](rt::Event&) { ++changes; };
    dialog->items()[0]->group->addEventListener(InsCheckGroup::CHANGE, counted);
    tap(option(dialog, 0, 1));
    EXPECT_EQ(dialog->items()[0]->txtEn->text(), "Game Mode : Single vs");
    EXPECT_EQ(changes, 1);
    tap(option(dialog, 0, 1));
    EXPECT_EQ(changes, 1) << "the option already chosen raises no change";
    EXPECT_EQ(std::static_pointer_cast<rt::MovieClip>(option(dialog, 0, 1))->currentFrame(), 2);
    EXPECT_EQ(std::static_pointer_cast<rt::MovieClip>(option(dialog, 0, 0))->currentFrame(), 1);
    tap(option(dialog, 1, 1));
    tap(option(dialog, 2, 1));
    EXPECT_EQ(dialog->items()[2]->txtEn->text(), "HP : 200%");
    dialog->items()[0]->group->removeEventListener(InsCheckGroup::CHANGE, counted);
    tap(dialogButton(dialog, "btn_ok"));
    ASSERT_TRUE(stepUntil([&] { return screen->view() == LANGameState::View::HOST; }));
    EXPECT_EQ(dialog->setting, (std::map<std::string, int>{{"game_mode", 2}, {"game_time", 90}, {"hp", 2}}));
    auto room = LANServerCtrl::I()->host;
    ASSERT_TRUE(room);
    EXPECT_EQ(room->gameMode, 2);
    EXPECT_EQ(room->gameTime, 90);
    EXPECT_EQ(room->hp, 2);
}

TEST_F(LanScreen, BackInTheDialogOpensNoRoomAndItsControlsAreDeadOnceClosed) {
    auto dialog = openDialog();
    // The main buttons are hidden under the dialog: a tap on join does nothing.
    tap(control("btn2"));
    app().step(15);
    EXPECT_FALSE(LANClientCtrl::I()->searching());
    EXPECT_EQ(screen->view(), LANGameState::View::MAIN);

    auto first = option(dialog, 0, 0);
    auto second = option(dialog, 0, 1);
    const rt::Rectangle where = second->getBounds(app().stage().get());
    tap(dialogButton(dialog, "btn_back"));
    ASSERT_TRUE(stepUntil([&] { return !screen->dialog(); }));
    EXPECT_FALSE(LANServerCtrl::I()->host);
    for (const char* name : {"btn1", "btn2", "btn_back", "label_host", "label_client", "label_back"})
        EXPECT_TRUE(control(name)->visible) << name;

    // Where the second option was, a tap changes nothing now.
    app().tap(++touch, where.x + where.width / 2, where.y + where.height / 2);
    app().step();
    EXPECT_EQ(std::static_pointer_cast<rt::MovieClip>(first)->currentFrame(), 2);
    EXPECT_EQ(std::static_pointer_cast<rt::MovieClip>(second)->currentFrame(), 1);
    EXPECT_EQ(dialog->items()[0]->txtEn->text(), "Game Mode : Team vs");
}

TEST_F(LanScreen, JoinSearchesAndBackStopsTheSearchThenBackAgainGoesToTheTitle) {
    tap(control("btn2"));
    ASSERT_TRUE(stepUntil([&] { return screen->view() == LANGameState::View::CLIENT; }));
    EXPECT_TRUE(LANClientCtrl::I()->searching());
    tap(control("btn_back"));
    ASSERT_TRUE(stepUntil([&] { return screen->view() == LANGameState::View::MAIN; }));
    EXPECT_FALSE(LANClientCtrl::I()->searching());
    tap(control("btn_back"));
    EXPECT_TRUE(stepUntil([&] { return std::dynamic_pointer_cast<MenuState>(game->stageCtrl()->currentStage()) != nullptr; }));
}

// The search finds a room whose connection cannot be made (it is also what a full room's
// refusal leads to): the guest is told and taken back to the LAN menu, not left searching.
TEST_F(LanScreen, AJoinThatFailsIsShownAndTakesTheGuestBackToTheLanMenu) {
    // The real datagram sockets, one port for both sides of this one process.
    AndroidCommunicateANE::getInstance()->init();
    net.udpServerPort = net.udpClientPort = lantest::nextUdpPort();
    net.broadcastAddress = "127.0.0.1";
    LANServerCtrl::I()->startServer(rt::make<HostVO>());
    auto gone = std::make_shared<rt::ServerSocket>();
    ASSERT_TRUE(gone->bind(0, "127.0.0.1"));
    net.tcpPort = gone->localPort();
    gone->close();

    tap(control("btn2"));
    ASSERT_TRUE(stepUntil([&] { return screen->view() == LANGameState::View::CLIENT; }));
    bool back = false;
    for (int i = 0; i < 600 && !back; ++i) {
        app().step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        back = screen->view() == LANGameState::View::MAIN;
    }
    ASSERT_TRUE(back) << "the guest was left searching";
    auto alert = GameUI::alertUI();
    ASSERT_TRUE(alert && alert->parent() && alert->enText());
    EXPECT_EQ(alert->enText()->text(), "JOIN FAILED");
    EXPECT_FALSE(LANClientCtrl::I()->searching());
    GameUI::closeAlert();
    LANServerCtrl::I()->stopServer();
    AndroidUDP::getInstace()->dispose();
}

}  // namespace

namespace {

// A guest that leaves the room before the start takes the host back to waiting: START is
// gone, the room stays open and admits the next guest; a guest leaving while START springs
// back opens no match either.
TEST_F(LanScreen, AGuestLeavingBeforeTheStartTakesTheHostBackToWaiting) {
    auto dialog = openDialog();
    tap(dialogButton(dialog, "btn_ok"));
    ASSERT_TRUE(stepUntil([&] { return screen->view() == LANGameState::View::HOST; }));
    auto joinAndWait = [&] {
        auto guest = std::make_unique<lantest::GuestPeer>(SocketServer::I()->port());
        EXPECT_TRUE(stepUntil([&] { return screen->view() == LANGameState::View::HOST_READY; }));
        return guest;
    };
    auto guest = joinAndWait();
    guest->client->close();
    ASSERT_TRUE(stepUntil([&] { return screen->view() == LANGameState::View::HOST; })) << "back to waiting";
    EXPECT_TRUE(LANServerCtrl::I()->host) << "the room stays open";
    EXPECT_TRUE(LANServerCtrl::I()->clients().empty());

    guest = joinAndWait();
    ASSERT_EQ(screen->view(), LANGameState::View::HOST_READY) << "the next guest is admitted";
    tap(control("btn"));  // START springs back for 0.3 s ...
    guest->client->close();  // ... while the guest goes
    ASSERT_TRUE(stepUntil([&] { return screen->view() == LANGameState::View::HOST; }));
    app().step(15);
    EXPECT_FALSE(LANServerCtrl::I()->active) << "no match with nobody";
    EXPECT_TRUE(std::dynamic_pointer_cast<LANGameState>(game->stageCtrl()->currentStage()));
}

}  // namespace
