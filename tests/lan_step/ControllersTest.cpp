// The lock-step through the real host and guest controllers on loopback: a guest admitted
// over TCP, both match logics made by the controllers, and their datagrams carried by the
// controllers' own sockets (one extension plays both sides, so both share one port).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "../lan_transport/Support.h"
#include "ane/android/communicate/AndroidCommunicateANE.h"
#include "ane/android/communicate/AndroidUDP.h"
#include "data/GameMode.h"
#include "mob/ctrls/LANClientCtrl.h"
#include "mob/ctrls/LANGameCtrl.h"
#include "mob/ctrls/LANServerCtrl.h"
#include "mob/input/InputManager.h"
#include "mob/sockets/SocketServer.h"
#include "mob/utils/LANUtils.h"
#include "support/WholeFight.h"

using namespace qarn;
using testsupport::TEST_FIGHTER;

namespace {

class LockStepControllers : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fight.load(GameMode::SINGLE_VS_PEOPLE, {TEST_FIGHTER}, {TEST_FIGHTER}));
        ASSERT_EQ(fight.start(), "");
        AndroidCommunicateANE::getInstance()->init();
        net.udpServerPort = net.udpClientPort = lantest::nextUdpPort();
        net.broadcastAddress = "127.0.0.1";
        net.tcpPort = 0;
        for (const auto& d : {InputManager::I()->socket_input_p1, InputManager::I()->socket_input_p2})
            d->setEnabled(true);
        LANUtils::updateParams();
    }
    void TearDown() override {
        LANServerCtrl::I()->stopServer();
        LANClientCtrl::I()->dispose();
        AndroidUDP::getInstace()->dispose();
        for (const auto& d : {InputManager::I()->socket_input_p1, InputManager::I()->socket_input_p2})
            d->setEnabled(false);
        net = saved;
    }
    // Frames until `done`, a millisecond apart so that loopback traffic arrives; bounded.
    bool pumpUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) {
            fight.app.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    testsupport::WholeFight fight;
    LANGameCtrl::NetSettings& net = LANGameCtrl::I()->net;
    const LANGameCtrl::NetSettings saved = LANGameCtrl::I()->net;
};

TEST_F(LockStepControllers, HostAndGuestStepTogetherOverTheirOwnSockets) {
    auto* host = LANServerCtrl::I();
    auto* guest = LANClientCtrl::I();
    auto room = rt::make<HostVO>();
    host->startServer(room);
    net.tcpPort = SocketServer::I()->port();
    auto found = rt::make<HostVO>();
    found->ip = "127.0.0.1";
    guest->initlize();
    bool joined = false;
    guest->join(found, [&](bool ok) { joined = ok; });
    ASSERT_TRUE(pumpUntil([&] { return joined; }));

    host->startMatchLogic();
    guest->startMatchLogic();
    ASSERT_TRUE(host->lockFrameLogic && guest->lockFrameLogic && host->selectLogic && guest->selectLogic);
    EXPECT_FALSE(host->guestUdpAddress()) << "no address before the first INPUT_SEND";
    ASSERT_TRUE(pumpUntil(
        [&] {
            host->lockFrameLogic->render();
            guest->lockFrameLogic->render();
            return guest->lockFrameLogic->clientFrame() >= 60;
        },
        3000));
    EXPECT_EQ(host->guestUdpAddress(), "127.0.0.1");
    EXPECT_GE(host->lockFrameLogic->renderFrame(), 60);
    EXPECT_LE(guest->lockFrameLogic->clientFrame(), host->lockFrameLogic->renderFrame() + LANUtils::LOCK_KEYFRAME);

    // The match's end drops both logics; nothing is routed to them any more.
    host->disposeMatchLogic();
    guest->disposeMatchLogic();
    EXPECT_FALSE(host->lockFrameLogic || host->selectLogic || guest->lockFrameLogic || guest->selectLogic);
    fight.frames(5);
}

}  // namespace
