// The guest's search and join on loopback: against the real host controller, and against
// a bare listener that answers as a full or closing host.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../lan_transport/Support.h"
#include "ane/android/communicate/AndroidCommunicateANE.h"
#include "ane/android/communicate/AndroidUDP.h"
#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANGameCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/sockets/PacketUtils.h"
#include "mob/sockets/SocketMsgFactory.h"
#include "mob/sockets/SocketServer.h"
#include "mob/sockets/UDPSocket.h"
#include "rt/IoService.h"
#include "rt/Json.h"
#include "rt/Runtime.h"
#include "rt/ServerSocket.h"
#include "rt/ServerSocketConnectEvent.h"

using namespace qarn;
using lantest::pumpFor;
using lantest::pumpUntil;

namespace {

// Drives the guest controller through search and join over loopback, pumping a runtime by hand
// until callbacks have filled the fixture's vectors. The controllers and their network settings
// are singletons that outlive a test, so the fixture changes the settings in place and puts them
// back afterwards. Each test sets the TCP port before joining, either from the real host
// controller or from a bare listener. A separate probe socket on the shared UDP port counts the
// guest's search datagrams and can forge a host's reply.
class Guest : public ::testing::Test {
protected:
    void SetUp() override {
        AndroidCommunicateANE::getInstance()->init();
        net = saved;
        // One extension plays both sides: host and guest datagrams share a port.
        net.udpServerPort = net.udpClientPort = lantest::nextUdpPort();
        net.broadcastAddress = "127.0.0.1";
    }
    // Guest, server and datagram extension are shut down before the settings go back and before
    // the runtime member is destroyed, so nothing of this test carries on into the next.
    void TearDown() override {
        guest->dispose();
        LANServerCtrl::I()->stopServer();
        AndroidUDP::getInstace()->dispose();
        net = saved;
    }
    // Joins a room on this machine at the TCP port set; its answers go to `answers`.
    void joinLocalRoom() {
        // The room carries only an address; the port comes from `net.tcpPort`, which the test must
        // have set before calling this.
        auto room = rt::make<HostVO>();
        room->ip = "127.0.0.1";
        guest->initlize();
        guest->join(room, [this](bool ok) { answers.push_back(ok); });
    }
    // Every FIND_HOST datagram heard on the shared port.
    int finds() const { return static_cast<int>(heardFinds.size()); }

    rt::Runtime runtime;
    // A reference to the live settings, so writes here reach the controllers; `saved` below is a
    // copy taken before SetUp changes them.
    LANGameCtrl::NetSettings& net = LANGameCtrl::I()->net;
    const LANGameCtrl::NetSettings saved = LANGameCtrl::I()->net;
    LANClientCtrl* guest = LANClientCtrl::I();
    std::vector<double> heardFinds;
    std::vector<bool> answers;
    std::shared_ptr<UDPSocket> probe = std::make_shared<UDPSocket>();
    // Kept as a member so that the same handler object can be added and later removed. Only a
    // single byte of 20 counts, so a host's longer reply on the shared port is not taken for a
    // search.
    UDPSocket::DataHandler onFind = rt::Function::wrap([this](std::shared_ptr<UDPDataVO> d) {
        if (auto b = d->getDataByteArray(); b && b->length() == 1 && b->bytes()[0] == 20)
            heardFinds.push_back(runtime.now());
    });
};

TEST_F(Guest, FindsTheHostJoinsItAndIsAdmitted) {
    auto room = rt::make<HostVO>();
    room->gameMode = 2;
    room->gameTime = 90;
    room->hp = 2;
    // Port 0 lets the system choose a free port; the chosen one is written back below, before the
    // guest joins through the same setting.
    net.tcpPort = 0;
    LANServerCtrl::I()->startServer(room);
    net.tcpPort = SocketServer::I()->port();

    HostPtr found;
    guest->initlize();
    guest->findHost([&](const HostPtr& h) {
        found = h;
        guest->cancelFindHost();
        guest->join(h, [&](bool ok) { answers.push_back(ok); });
    });
    ASSERT_TRUE(pumpUntil(runtime, [&] { return !answers.empty(); }));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->ip, "127.0.0.1");
    EXPECT_EQ(found->gameMode, 2);
    EXPECT_EQ(found->gameTime, 90);
    EXPECT_EQ(found->hp, 2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(guest->searching());
    ASSERT_EQ(LANServerCtrl::I()->clients().size(), 1u);

    // The host closes the room outside a match: the guest goes back to idle.
    LANServerCtrl::I()->stopServer();
    // Pumps on to show that the closing room does not call the join callback a second time.
    pumpFor(runtime, 20);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Guest, SearchesAtOnceAndEveryTwoSecondsAndTakesNoReplyAfterCancelling) {
    probe->addDataHandler(onFind);
    int replies = 0;
    guest->initlize();
    guest->findHost([&](const HostPtr&) { ++replies; });
    // About 4.3 s of frames: the broadcasts at 0, 2000 and 4000 ms.
    for (int i = 0; i < 130; ++i) {
        runtime.step();
        usleep(300);
    }
    pumpFor(runtime, 5);
    ASSERT_EQ(finds(), 3);
    EXPECT_NEAR(heardFinds[1] - heardFinds[0], 2000, 100);
    EXPECT_NEAR(heardFinds[2] - heardFinds[1], 2000, 100);

    guest->cancelFindHost();
    // A reply that arrives after the cancel: it must not reach the search callback, and `finds()`
    // must stay at 3.
    auto back = SocketMsgFactory::createFindHostBackMsg(HostVO());
    probe->send("127.0.0.1", net.udpClientPort, back);
    pumpFor(runtime, 20);
    EXPECT_EQ(replies, 0);
    EXPECT_EQ(finds(), 3);
    probe->removeDataHandler(onFind);
}

TEST_F(Guest, ARefusalDisposesEverything) {
    auto listener = std::make_shared<rt::ServerSocket>();
    std::vector<rt::SocketPtr> accepted;
    std::vector<uint8_t> received;
    listener->addEventListener(rt::Event::CONNECT, [&](rt::Event& e) {
        auto s = e.as<rt::ServerSocketConnectEvent>()->socket;
        accepted.push_back(s);
        // The listener is stored in the socket itself, so a strong pointer captured here would
        // keep the socket alive in a cycle; `accepted` holds the owning one.
        std::weak_ptr<rt::Socket> weak = s;
        s->addEventListener(rt::Socket::SOCKET_DATA, [&received, weak] {
            auto b = weak.lock()->readBytes();
            received.insert(received.end(), b.begin(), b.end());
        });
    });
    ASSERT_TRUE(listener->bind(0, "127.0.0.1") && listener->listen());
    net.tcpPort = listener->localPort();

    joinLocalRoom();
    ASSERT_TRUE(pumpUntil(runtime, [&] { return !received.empty(); }));
    // The guest's JOIN arrived; the host answers it is full.
    auto refuse = PacketUtils::createPacket(
        rt::Json::stringify(rt::Value(SocketMsgFactory::createJoinFailMsg(SocketMsgFactory::ROOM_FULL))));
    accepted[0]->writeBytes(refuse->bytes());
    accepted[0]->flush();
    ASSERT_TRUE(pumpUntil(runtime, [&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    // Seen from the listener's side: the guest has dropped its connection after the refusal.
    EXPECT_TRUE(pumpUntil(runtime, [&] { return !accepted[0]->connected(); }));
    EXPECT_FALSE(guest->searching());
}

TEST_F(Guest, AConnectionThatCannotBeMadeAnswersTheJoinFalse) {
    // A port that was free a moment ago: nobody listens on it.
    auto gone = std::make_shared<rt::ServerSocket>();
    // Bound but never listening: this only obtains a port number, which is read before the close.
    ASSERT_TRUE(gone->bind(0, "127.0.0.1"));
    net.tcpPort = gone->localPort();
    gone->close();

    joinLocalRoom();
    ASSERT_TRUE(pumpUntil(runtime, [&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    pumpFor(runtime, 10);
    EXPECT_EQ(answers.size(), 1u) << "answered once";
    EXPECT_FALSE(guest->searching());
}

}  // namespace
