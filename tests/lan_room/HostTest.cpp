// The host's room on loopback: discovery answered with the room, the first guest admitted,
// later ones refused as full, a guest leaving before the match frees the room.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../lan_transport/Support.h"
#include "ane/android/communicate/AndroidCommunicateANE.h"
#include "ane/android/communicate/AndroidUDP.h"
#include "mob/ctrls/LANGameCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/ctrls/LanEvent.h"
#include "mob/sockets/SocketClient.h"
#include "mob/sockets/SocketEvent.h"
#include "mob/sockets/SocketMsgFactory.h"
#include "mob/sockets/SocketServer.h"
#include "mob/sockets/UDPSocket.h"
#include "rt/Array.h"
#include "rt/IoService.h"
#include "rt/Json.h"
#include "rt/Runtime.h"

using namespace qarn;
using lantest::pumpFor;
using lantest::pumpUntil;

namespace {

// A guest's connection that joins and keeps every answer's JSON object or value.
struct Guest {
    explicit Guest(int port) {
        client->addEventListener(SocketEvent::CLIENT_CONNECT,
                                 [this] { client->sendJSON(rt::Value(SocketMsgFactory::createJoinMsg())); });
        client->addEventListener(SocketEvent::RECEIVE_DATA, [this](rt::Event& e) {
            rt::Value v = e.as<SocketEvent>()->getDataObject();
            got.push_back(v.isString() ? rt::Json::parse(v.toString()) : v);
        });
        client->connect("127.0.0.1", port);
    }
    std::string type(size_t i) const { return got.at(i).toObject()->get("type").toString(); }
    std::shared_ptr<SocketClient> client = std::make_shared<SocketClient>();
    std::vector<rt::Value> got;
};

class Host : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.service<rt::IoService>().setBroadcastAddress("127.0.0.1");
        AndroidCommunicateANE::getInstance()->init();
        net = saved;
        // Any free TCP port; replies go to the port the host listens on, so that the
        // test hears them on the one extension.
        net.tcpPort = 0;
        room->gameMode = 2;
        room->gameTime = 90;
        room->hp = 2;
        ctrl->addEventListener(LanEvent::CLIENT_JOIN_SUCCESS, onJoined);
    }
    void TearDown() override {
        ctrl->removeEventListener(LanEvent::CLIENT_JOIN_SUCCESS, onJoined);
        ctrl->active = false;
        ctrl->stopServer();
        AndroidUDP::getInstace()->dispose();
        net = saved;
    }
    void open() {
        net.udpServerPort = net.udpClientPort = lantest::nextUdpPort();
        ctrl->startServer(room);
        ASSERT_TRUE(SocketServer::I()->connected());
    }

    rt::Runtime runtime;
    LANGameCtrl::NetSettings& net = LANGameCtrl::I()->net;
    const LANGameCtrl::NetSettings saved = LANGameCtrl::I()->net;
    LANServerCtrl* ctrl = LANServerCtrl::I();
    HostPtr room = rt::make<HostVO>();
    int joined = 0;
    rt::Listener onJoined = [this] { ++joined; };
};

TEST_F(Host, FirstGuestIsAdmittedLaterOnesAreRefusedAndALeaverFreesTheRoom) {
    open();
    int port = SocketServer::I()->port();
    Guest first(port);
    ASSERT_TRUE(pumpUntil(runtime, [&] { return !first.got.empty(); }));
    EXPECT_EQ(first.type(0), "JOIN_BACK");
    EXPECT_TRUE(first.got[0].toObject()->get("success").toBool());
    EXPECT_EQ(joined, 1);
    ASSERT_EQ(ctrl->clients().size(), 1u);
    EXPECT_EQ(ctrl->clients()[0]->ip, "127.0.0.1");
    EXPECT_EQ(ctrl->clients()[0]->name, SocketMsgFactory::USER_NAME);

    Guest second(port);
    ASSERT_TRUE(pumpUntil(runtime, [&] { return !second.got.empty(); }));
    EXPECT_EQ(second.type(0), "JOIN_BACK");
    EXPECT_FALSE(second.got[0].toObject()->get("success").toBool());
    EXPECT_EQ(second.got[0].toObject()->get("msg").toString(), SocketMsgFactory::ROOM_FULL);
    EXPECT_EQ(joined, 1);
    EXPECT_TRUE(second.client->isConnected());

    // A JOIN_IN changes nothing; the start and other packets reach the admitted guest only.
    second.client->sendJSON(rt::Value(SocketMsgFactory::createJoinInMsg()));
    ctrl->sendGameStart();
    ctrl->sendTCP(rt::make<rt::Array>(std::vector<rt::Value>{"SYNC", 3}));
    ASSERT_TRUE(pumpUntil(runtime, [&] { return first.got.size() == 3; }));
    EXPECT_EQ(first.type(1), "START_GAME");
    EXPECT_EQ(first.got[2].as<rt::Array>()->items, (std::vector<rt::Value>{"SYNC", 3}));
    pumpFor(runtime, 10);
    EXPECT_EQ(second.got.size(), 1u);
    EXPECT_EQ(ctrl->clients().size(), 1u);

    // The admitted guest leaves before the match: the next JOIN is admitted.
    first.client->close();
    ASSERT_TRUE(pumpUntil(runtime, [&] { return ctrl->clients().empty(); }));
    Guest third(port);
    ASSERT_TRUE(pumpUntil(runtime, [&] { return !third.got.empty(); }));
    EXPECT_TRUE(third.got[0].toObject()->get("success").toBool());
    EXPECT_EQ(joined, 2);

    ctrl->stopServer();
    EXPECT_TRUE(ctrl->clients().empty());
    EXPECT_EQ(ctrl->host, nullptr);
    EXPECT_TRUE(pumpUntil(runtime, [&] { return !third.client->isConnected(); }));
}

TEST_F(Host, DiscoveryIsAnsweredWithTheRoomOnlyWhileNoMatchRuns) {
    open();
    std::vector<std::vector<uint8_t>> heard;
    auto probe = std::make_shared<UDPSocket>();
    auto handler = rt::Function::wrap([&](std::shared_ptr<UDPDataVO> d) {
        if (auto b = d->getDataByteArray(); b && d->fromIP == "127.0.0.1") heard.push_back(b->bytes());
    });
    probe->addDataHandler(handler);
    probe->sendBroadcast(net.udpServerPort, SocketMsgFactory::createFindHostMsg());
    ASSERT_TRUE(pumpUntil(runtime, [&] { return heard.size() == 2; }));
    // Its own question, then the room: type 21, mode 2, time 90, HP rate 2.
    EXPECT_EQ(heard[0], std::vector<uint8_t>{20});
    EXPECT_EQ(heard[1], (std::vector<uint8_t>{21, 2, 90, 2}));

    // Datagrams of other kinds and sendUDP before the guest's address is known: nothing.
    ctrl->sendUDP(rt::make<rt::ByteArray>(std::vector<uint8_t>{9, 1}));
    probe->send("127.0.0.1", net.udpServerPort, rt::make<rt::ByteArray>(std::vector<uint8_t>{21, 1, 1, 1}));
    ASSERT_TRUE(pumpUntil(runtime, [&] { return heard.size() == 3; }));
    pumpFor(runtime, 10);
    EXPECT_EQ(heard.size(), 3u);

    ctrl->active = true;
    probe->send("127.0.0.1", net.udpServerPort, SocketMsgFactory::createFindHostMsg());
    ASSERT_TRUE(pumpUntil(runtime, [&] { return heard.size() == 4; }));
    pumpFor(runtime, 10);
    EXPECT_EQ(heard.size(), 4u);
    probe->removeDataHandler(handler);
}

}  // namespace
