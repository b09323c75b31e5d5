/*
 * Tests UDPSocket on two footings: over FakeExtension, which records the native calls and
 * announces made-up datagrams, and over the real extension on loopback. A value to send gets a tag
 * byte in front that tells its kind, and goes to the extension. A datagram coming in is announced
 * by a status event, fetched, decoded by its tag into a UDPDataVO and handed to the handlers. The
 * sockets reach the extension through AndroidCommunicateANE, so the fake has to be registered
 * before init() is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Support.h"
#include "ane/android/communicate/AndroidCommunicateANE.h"
#include "ane/android/communicate/AndroidUDP.h"
#include "mob/sockets/UDPDataVO.h"
#include "mob/sockets/UDPSocket.h"
#include "mob/sockets/UdpDataType.h"
#include "rt/Amf3.h"
#include "rt/Array.h"
#include "rt/CommunicateExtension.h"
#include "rt/IoService.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"

namespace {

using lantest::bytes;
using lantest::ExtensionSwap;
using lantest::FakeExtension;
using lantest::pumpFor;
using lantest::pumpUntil;
using qarn::AndroidCommunicateANE;
using qarn::UDPDataVO;
using qarn::UDPSocket;
using qarn::UdpDataType;
using DataPtr = std::shared_ptr<UDPDataVO>;

// A handler that keeps what it gets, tagged with its name.
struct Collect {
    // Several collectors may share one order list, which then shows in what sequence the handlers
    // ran. The lambda captures this, so a Collect must not be copied or moved once its handler is
    // in use.
    explicit Collect(std::vector<std::string>* order = nullptr, std::string name = "")
        : handler(rt::Function::wrap([this, order, name](DataPtr d) {
              got.push_back(d);
              if (order) order->push_back(name);
          })) {}
    // Kept as one object because the same handler has to be given to addDataHandler() and
    // removeDataHandler().
    UDPSocket::DataHandler handler;
    std::vector<DataPtr> got;
};

std::vector<uint8_t> counting(size_t n) {
    std::vector<uint8_t> b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i + 1);
    return b;
}

// Takes the payload by value, so the tag goes into a copy and the caller's bytes stay as they
// were.
std::vector<uint8_t> tagged(uint8_t tag, std::vector<uint8_t> payload) {
    payload.insert(payload.begin(), tag);
    return payload;
}

class UdpOnFake : public ::testing::Test {
protected:
    void SetUp() override {
        // The swap is a member and so already in place; init() then makes its context from the
        // fake, which the next line confirms.
        AndroidCommunicateANE::getInstance()->init();
        ASSERT_EQ(AndroidCommunicateANE::context(), fake);
    }
    rt::Runtime runtime;
    // The order of these members matters: the maker in swap returns fake, so fake comes first. On
    // the way out udp goes first, and only then does swap put the real extension back.
    std::shared_ptr<FakeExtension> fake = std::make_shared<FakeExtension>();
    ExtensionSwap<rt::CommunicateExtension> swap{AndroidCommunicateANE::EXTENSION_ID,
                                                 [this](const std::string&) { return fake; }};
    // Built before SetUp() calls init(), so constructing a socket must not depend on this test's
    // context.
    std::shared_ptr<UDPSocket> udp = std::make_shared<UDPSocket>();
};

TEST_F(UdpOnFake, ListensWithTheLanBufferSettings) {
    EXPECT_TRUE(udp->listen(17478));
    udp->unListen();
    // The whole list is compared, so the order counts as well: buffer length and timeout are set
    // before listening starts.
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"setUdpReceiveBufferLength 50", "setUdpReceiveTimeout 10",
                                                     "udpListen 17478", "udpUnListen"}));
}

TEST_F(UdpOnFake, DatagramsCarryTheirKindTagAndAreAtMostFiftyBytes) {
    // 49 bytes and the tag make 50, the most a datagram may hold.
    auto full = bytes(counting(49));
    // The read position must make no difference: all 49 bytes are expected in the datagram.
    full->setPosition(30);
    auto array = rt::make<rt::Array>(std::vector<rt::Value>{"SYNC", 7});
    rt::ByteArray amf;
    rt::Amf3::write(amf, array);

    udp->send("127.0.0.1", 17477, "héllo");
    udp->send("127.0.0.1", 17477, full);
    udp->sendBroadcast(17478, array);
    ASSERT_EQ(fake->sent.size(), 3u);
    std::string text = "héllo";
    // The text's bytes follow the tag directly, with no length, since the datagram itself marks
    // the end.
    EXPECT_EQ(fake->sent[0]->bytes(), tagged(1, {text.begin(), text.end()}));
    EXPECT_EQ(fake->sent[1]->bytes(), tagged(2, counting(49)));
    EXPECT_EQ(fake->sent[1]->length(), 50u);
    EXPECT_EQ(fake->sent[2]->bytes(), tagged(3, amf.bytes()));
    EXPECT_EQ(fake->calls.back(), "udpSendBoardcast 17478");

    // With the tag these come to 51 bytes, one too many, as a byte array and as a text.
    for (const rt::Value& tooLong : {rt::Value(bytes(counting(50))), rt::Value(std::string(50, 'x'))}) {
        try {
            udp->send("127.0.0.1", 17477, tooLong);
            ADD_FAILURE() << "sent";
        } catch (const rt::ScriptError& e) {
            EXPECT_STREQ(e.what(), "byteArray.length is over buffer length!");
        }
    }
    // The length is checked before the extension is called, so nothing of the refused values went
    // out.
    EXPECT_EQ(fake->sent.size(), 3u);
}

TEST_F(UdpOnFake, ReceivedDatagramsAreDecodedByTheirTag) {
    Collect c;
    udp->addDataHandler(c.handler);
    std::string text = "héllo";
    rt::ByteArray amf;
    rt::Amf3::write(amf, rt::make<rt::Array>(std::vector<rt::Value>{"SELECT", 3}));
    fake->announce("192.168.1.5,17478", tagged(1, {text.begin(), text.end()}));
    fake->announce("192.168.1.5,17478", {2, 8, 0, 5});
    fake->announce("192.168.1.5,17478", tagged(3, amf.bytes()));
    // No known tag: the handler is still called, with a dataType of 0 and nothing to get.
    fake->announce("192.168.1.5,17478", {9, 1, 2});
    fake->announce("192.168.1.5,17478", {3, 0x06, 0x7f});  // a text longer than what came: dropped
    fake->announce("192.168.1.5,17478", {});
    // Six were announced; the empty one, without even a tag, reaches no handler.
    ASSERT_EQ(c.got.size(), 5u);

    for (auto& d : c.got) {
        EXPECT_EQ(d->fromIP, "192.168.1.5");
        EXPECT_EQ(d->fromPort, 17478);
    }
    EXPECT_EQ(c.got[0]->dataType, UdpDataType::STRING);
    EXPECT_EQ(c.got[0]->getDataString(), text);

    auto& b = c.got[1];
    EXPECT_EQ(b->dataType, UdpDataType::BYTEARRAY);
    auto first = b->getDataByteArray();
    // Moves the read position to 1, so that the next call can be seen to rewind it.
    EXPECT_EQ(first->readUnsignedByte(), 8);
    auto second = b->getDataByteArray();
    // Both calls give the same object, so whoever still holds the first result finds its position
    // back at 0.
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->position(), 0u);
    EXPECT_EQ(second->bytes(), (std::vector<uint8_t>{8, 0, 5}));

    EXPECT_EQ(c.got[2]->dataType, UdpDataType::OBJECT);
    auto value = c.got[2]->getDataObject().as<rt::Array>();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->items, (std::vector<rt::Value>{"SELECT", 3}));

    for (auto& d : {c.got[3], c.got[4]}) {
        EXPECT_EQ(d->dataType, 0);
        EXPECT_EQ(d->getDataByteArray(), nullptr);
        EXPECT_EQ(d->getDataString(), std::nullopt);
        EXPECT_TRUE(d->getDataObject().isNull());
    }
    // Each getter answers for its own kind only.
    EXPECT_EQ(c.got[0]->getDataByteArray(), nullptr);
    EXPECT_TRUE(c.got[1]->getDataObject().isNull());
    EXPECT_EQ(c.got[2]->getDataString(), std::nullopt);
}

TEST_F(UdpOnFake, HandlersRunInOrderOnceEachAndOnlyForTheBoundPeer) {
    std::vector<std::string> order;
    Collect a(&order, "a");
    Collect b(&order, "b");
    udp->addDataHandler(a.handler);
    udp->addDataHandler(b.handler);
    // Adding a handler again neither doubles it nor moves it behind b.
    udp->addDataHandler(a.handler);
    fake->announce("192.168.1.9,17478", {2, 20});
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));

    // With an address alone, any port of that peer is accepted; the later call with a port narrows
    // it to that port too.
    udp->setPeer("192.168.1.5");
    fake->announce("192.168.1.9,17478", {2, 8});
    fake->announce("192.168.1.5,17478", {2, 8});
    udp->setPeer("192.168.1.5", 17478);
    fake->announce("192.168.1.5,40000", {2, 8});
    fake->announce("192.168.1.5,17478", {2, 9});
    udp->clearPeer();
    fake->announce("10.0.0.2,17478", {2, 10});
    ASSERT_EQ(a.got.size(), 4u);
    EXPECT_EQ(a.got[1]->fromIP, "192.168.1.5");
    EXPECT_EQ(a.got[2]->getDataByteArray()->bytes(), std::vector<uint8_t>{9});
    EXPECT_EQ(a.got[3]->fromIP, "10.0.0.2");

    udp->removeDataHandler(a.handler);
    udp->removeDataHandler(b.handler);
    fake->announce("10.0.0.2,17478", {2, 11});
    EXPECT_EQ(a.got.size(), 4u);
    EXPECT_EQ(b.got.size(), 4u);

    // A socket that is gone no longer hears the extension.
    udp.reset();
    // Nothing is left to compare; the test passes if the announcement does not reach into the
    // destroyed socket.
    fake->announce("10.0.0.2,17478", {2, 12});
}

// The real extension on loopback: what one socket sends, a socket on that port receives.
class UdpOnLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        // Sends broadcasts to loopback, so that sendBroadcast() comes back to the test's own
        // socket and stays off the network.
        runtime.service<rt::IoService>().setBroadcastAddress("127.0.0.1");
        AndroidCommunicateANE::getInstance()->init();
        ASSERT_NE(AndroidCommunicateANE::context(), nullptr);
    }
    // The last socket of the test is still listening when it ends, so the shared UDP side is shut
    // down here.
    void TearDown() override { qarn::AndroidUDP::getInstace()->dispose(); }
    // A port may be held by another process, so up to 50 are tried, a new one each time; gives 0
    // and fails the test when none is free.
    int listenOnFreePort(UDPSocket& socket) {
        for (int tries = 0; tries < 50; ++tries) {
            int port = lantest::nextUdpPort();
            if (socket.listen(port)) return port;
        }
        ADD_FAILURE() << "no free UDP port";
        return 0;
    }
    rt::Runtime runtime;
};

TEST_F(UdpOnLoopback, ASecondSocketForANewMatchReceivesEveryDatagram) {
    auto first = std::make_shared<UDPSocket>();
    Collect old;
    first->addDataHandler(old.handler);
    int port = listenOnFreePort(*first);
    first->send("127.0.0.1", port, bytes({20}));
    // Waits for the datagram before stopping, so that none is still under way when the second
    // socket takes over the port.
    ASSERT_TRUE(pumpUntil(runtime, [&] { return old.got.size() == 1; }));
    first->unListen();
    first->removeDataHandler(old.handler);

    auto second = std::make_shared<UDPSocket>();
    Collect now;
    second->addDataHandler(now.handler);
    // Works only if unListen() has really released the port.
    ASSERT_TRUE(second->listen(port));
    second->send("127.0.0.1", port, bytes({8, 1, 2, 3}));
    second->sendBroadcast(port, "found");
    second->send("127.0.0.1", port, rt::make<rt::Array>(std::vector<rt::Value>{"SYNC", 1}));
    ASSERT_TRUE(pumpUntil(runtime, [&] { return now.got.size() == 3; }));
    // Leaves time for a datagram delivered twice to show up before the count is checked again.
    pumpFor(runtime, 10);
    ASSERT_EQ(now.got.size(), 3u);
    EXPECT_EQ(old.got.size(), 1u);
    for (auto& d : now.got) {
        EXPECT_EQ(d->fromIP, "127.0.0.1");
        // The sender's port is the listening one, so the sends went out through the bound socket;
        // a peer can answer to the address it sees.
        EXPECT_EQ(d->fromPort, port);
    }
    EXPECT_EQ(now.got[0]->getDataByteArray()->bytes(), (std::vector<uint8_t>{8, 1, 2, 3}));
    EXPECT_EQ(now.got[1]->getDataString(), "found");
    EXPECT_EQ(now.got[2]->getDataObject().as<rt::Array>()->items, (std::vector<rt::Value>{"SYNC", 1}));
}

}  // namespace
