// Select synchronisation through the real host and guest controllers on loopback: a
// finished pick goes over the match connection both ways and lands on the other side of
// the select screen (one screen plays both phones); a stranger's SELECT arrays are not
// taken.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "../lan_transport/Support.h"
#include "ane/android/communicate/AndroidCommunicateANE.h"
#include "ane/android/communicate/AndroidUDP.h"
#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANGameCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/sockets/SocketClient.h"
#include "mob/sockets/SocketEvent.h"
#include "mob/sockets/SocketMsgFactory.h"
#include "mob/sockets/SocketServer.h"
#include "ui_select/SelectTestSupport.h"

using namespace qarn;

namespace {

struct SelectRouting : SelectTest {
    void SetUp() override {
        SelectTest::SetUp();
        AndroidCommunicateANE::getInstance()->init();
        net.udpServerPort = net.udpClientPort = lantest::nextUdpPort();
        net.broadcastAddress = "127.0.0.1";
        net.tcpPort = 0;
    }
    void TearDown() override {
        LANServerCtrl::I()->stopServer();
        LANClientCtrl::I()->dispose();
        AndroidUDP::getInstace()->dispose();
        net = saved;
        SelectTest::TearDown();
    }
    // Frames until `done`, a millisecond apart so that loopback traffic arrives; bounded.
    bool pumpUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) {
            app().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    static rt::Value picks(const char* id) {
        return rt::Value(rt::make<rt::Array>(std::vector<rt::Value>{id, nullptr, nullptr}));
    }

    LANGameCtrl::NetSettings& net = LANGameCtrl::I()->net;
    const LANGameCtrl::NetSettings saved = LANGameCtrl::I()->net;
};

TEST_F(SelectRouting, PicksTravelBothWaysAndAStrangersAreIgnored) {
    auto* host = LANServerCtrl::I();
    auto* guest = LANClientCtrl::I();
    host->startServer(rt::make<HostVO>());
    net.tcpPort = SocketServer::I()->port();
    auto room = rt::make<HostVO>();
    room->ip = "127.0.0.1";
    guest->initlize();
    bool joined = false;
    guest->join(room, [&](bool ok) { joined = ok; });
    ASSERT_TRUE(pumpUntil([&] { return joined; }));
    // A second connection that is refused as the room is full.
    auto stranger = std::make_shared<SocketClient>();
    bool refused = false;
    stranger->addEventListener(SocketEvent::CLIENT_CONNECT,
                               [&] { stranger->sendJSON(rt::Value(SocketMsgFactory::createJoinMsg())); });
    stranger->addEventListener(SocketEvent::RECEIVE_DATA, [&] { refused = true; });
    stranger->connect("127.0.0.1", net.tcpPort);
    ASSERT_TRUE(pumpUntil([&] { return refused; }));

    host->startMatchLogic();
    guest->startMatchLogic();
    openSelect(GameMode::SINGLE_VS_PEOPLE);

    // The stranger's pick reaches no select logic.
    stranger->send(rt::Value(rt::make<rt::Array>(std::vector<rt::Value>{"SELECT", 1, picks("f7")})));
    app().step(20);
    EXPECT_FALSE(GameData::I()->p2Select->fighter1);

    // One finished step heard by both logics: each sends it to the other, which shows it.
    GameEvent::dispatchEvent(GameEvent::SELECT_FIGHTER_STEP, picks("f5"));
    ASSERT_TRUE(pumpUntil([] { return GameData::I()->p1Select->fighter1 && GameData::I()->p2Select->fighter1; }));
    EXPECT_EQ(GameData::I()->p1Select->fighter1, "f5") << "the host's pick shown by the guest as player 1";
    EXPECT_EQ(GameData::I()->p2Select->fighter1, "f5") << "the guest's pick shown by the host as player 2";
    stranger->close();
}

}  // namespace
