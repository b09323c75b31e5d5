/*
 * Runs SocketServer and SocketClient over real loopback TCP, against each other and against plain
 * rt sockets that can write bytes cut or broken at will. Events arrive while the runtime is
 * pumped, so a test acts, pumps until a condition holds, and then reads what a Heard has recorded.
 * The fixture binds the server before each test and closes it afterwards. Where a test must show
 * that nothing more comes, it pumps on for a while, or until a later event, before it looks at the
 * record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Support.h"
#include "mob/sockets/PacketUtils.h"
#include "mob/sockets/SocketClient.h"
#include "mob/sockets/SocketEvent.h"
#include "mob/sockets/SocketServer.h"
#include "rt/Array.h"
#include "rt/Json.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"
#include "rt/ServerSocket.h"
#include "rt/ServerSocketConnectEvent.h"
#include "rt/Socket.h"

namespace {

using lantest::pumpFor;
using lantest::pumpUntil;
using qarn::SocketClient;
using qarn::SocketEvent;
using qarn::SocketServer;

// Heard listens to exactly these types; one left out here would go unnoticed in the tests that
// expect silence.
const char* const kAllTypes[] = {SocketEvent::CLIENT_CONNECT, SocketEvent::CLIENT_DIS_CONNECT,
                                 SocketEvent::RECEIVE_DATA, SocketEvent::CLOSE, SocketEvent::ERROR};

// Everything one dispatcher raised, in order.
struct Heard {
    struct Item {
        std::string type;
        // The server's connection the event is about; null for a message that a client received.
        rt::SocketPtr client;
        // Decoded while the event is handled; a default rt::Value when the event carries no data.
        rt::Value value;
        std::string error;
    };
    // Keeps only a reference, so the dispatcher has to outlive this object.
    explicit Heard(rt::EventDispatcher& d) : target(d) {
        for (const char* type : kAllTypes) target.addEventListener(type, listener);
    }
    // The listener writes into items, so it must be off the dispatcher before items is destroyed.
    ~Heard() {
        for (const char* type : kAllTypes) target.removeEventListener(type, listener);
    }
    std::vector<std::string> types() const {
        std::vector<std::string> t;
        for (auto& i : items) t.push_back(i.type);
        return t;
    }
    size_t count(std::string_view type) const {
        size_t n = 0;
        for (auto& i : items) n += i.type == type;
        return n;
    }
    rt::EventDispatcher& target;
    std::vector<Item> items;
    // Captures this, so a Heard has to stay where it was built: the listener in a copy would still
    // write into the first one.
    rt::Listener listener = [this](rt::Event& e) {
        auto* s = e.as<SocketEvent>();
        items.push_back({e.type(), s->clientSocket, s->data ? s->getDataObject() : rt::Value(), s->error});
    };
};

class SocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Port 0 lets the system pick a free port, so suites running side by side do not collide;
        // port() then tells which one it was.
        server->bind(0, "127.0.0.1");
        ASSERT_TRUE(server->connected());
        ASSERT_GT(server->port(), 0);
    }
    // Also runs after tests that closed the server themselves or left it unbound, so close() has
    // to bear a repeated call.
    void TearDown() override { server->close(); }

    // Waits for both ends, since the client can be up before the server has accepted it; only then
    // is the new CLIENT_CONNECT sure to be in onServer. The count is taken before connecting, so
    // this also works with guests already present.
    std::shared_ptr<SocketClient> join() {
        auto client = std::make_shared<SocketClient>();
        size_t before = server->clients().size();
        client->connect("127.0.0.1", server->port());
        EXPECT_TRUE(pumpUntil(runtime, [&] { return client->isConnected() && server->clients().size() > before; }));
        return client;
    }
    // A guest that writes raw bytes.
    rt::SocketPtr rawGuest() {
        auto s = std::make_shared<rt::Socket>();
        size_t before = server->clients().size();
        s->connect("127.0.0.1", server->port());
        EXPECT_TRUE(pumpUntil(runtime, [&] { return s->connected() && server->clients().size() > before; }));
        return s;
    }
    // TCP keeps no boundaries between writes: two calls in a row may reach the peer as one chunk,
    // so a test that wants them apart pumps in between.
    static void write(const rt::SocketPtr& s, const std::vector<uint8_t>& b) {
        s->writeBytes(b);
        s->flush();
    }

    // Declared first and so destroyed last: onServer takes its listeners off while the runtime
    // still exists.
    rt::Runtime runtime;
    SocketServer* server = SocketServer::I();
    Heard onServer{*server};
};

TEST_F(SocketTest, MessagesGoBothWaysAsValues) {
    auto client = join();
    // Attached after join(), when the client's own CLIENT_CONNECT is past, so its items are
    // messages only and the count of 3 below holds.
    Heard onClient(*client);
    ASSERT_EQ(onServer.types(), std::vector<std::string>{SocketEvent::CLIENT_CONNECT});
    auto guest = onServer.items[0].client;
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(server->clients(), std::vector<rt::SocketPtr>{guest});
    EXPECT_EQ(server->getClientByIP("127.0.0.1"), guest);

    // From here on the name hides the fixture's join().
    auto join = rt::make<rt::Object>();
    join->set("type", "JOIN");
    join->set("name", "guest");
    client->sendJSON(join);
    client->send(rt::make<rt::Array>(std::vector<rt::Value>{"SELECT", 2, true}));
    // One connection keeps the order of sending: items[0] is the connect, items[1] the JSON and
    // items[2] the array.
    ASSERT_TRUE(pumpUntil(runtime, [&] { return onServer.count(SocketEvent::RECEIVE_DATA) == 2; }));
    auto& text = onServer.items[1];
    EXPECT_EQ(text.client, guest);
    // sendJSON() arrives as a string of JSON text that the receiver must parse, while send()
    // brings the value itself.
    ASSERT_TRUE(text.value.isString());
    auto parsed = rt::Json::parse(text.value.toString());
    EXPECT_EQ(parsed.toObject()->get("type").toString(), "JOIN");
    EXPECT_EQ(parsed.toObject()->get("name").toString(), "guest");
    auto select = onServer.items[2].value.as<rt::Array>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->items, (std::vector<rt::Value>{"SELECT", 2, true}));

    auto back = rt::make<rt::Object>();
    back->set("type", "JOIN_BACK");
    server->sendJson(guest, back);
    server->sendAll("to all");
    server->sendByIP("127.0.0.1", "by address");
    // A null connection is passed over without an error, and the client gets no fourth message.
    server->send(nullptr, "nobody");
    ASSERT_TRUE(pumpUntil(runtime, [&] { return onClient.items.size() == 3; }));
    EXPECT_EQ(rt::Json::parse(onClient.items[0].value.toString()).toObject()->get("type").toString(), "JOIN_BACK");
    EXPECT_EQ(onClient.items[1].value.toString(), "to all");
    EXPECT_EQ(onClient.items[2].value.toString(), "by address");
    EXPECT_EQ(onClient.items[2].client, nullptr);
}

TEST_F(SocketTest, ConnectionsAreReassembledEachOnItsOwn) {
    // The first guest is accepted before the second connects, which is what ties items[0] and
    // items[1] to them below.
    auto first = rawGuest();
    auto second = rawGuest();
    ASSERT_EQ(onServer.count(SocketEvent::CLIENT_CONNECT), 2u);
    auto firstOnServer = onServer.items[0].client;
    auto secondOnServer = onServer.items[1].client;
    auto a = qarn::PacketUtils::createPacket("from the first")->bytes();
    auto b = qarn::PacketUtils::createPacket("from the second")->bytes();
    // Halves in turn, the first cut inside its length field.
    write(first, {a.begin(), a.begin() + 1});
    // Five bytes are the length field and three bytes of the body.
    write(second, {b.begin(), b.begin() + 5});
    // Gives the first halves time to arrive alone, so that the server holds an unfinished packet
    // of each connection at once.
    pumpFor(runtime, 10);
    write(first, {a.begin() + 1, a.end()});
    write(second, {b.begin() + 5, b.end()});
    ASSERT_TRUE(pumpUntil(runtime, [&] { return onServer.count(SocketEvent::RECEIVE_DATA) == 2; }));
    // Goes on past the second packet so that a duplicate would have time to show up.
    pumpFor(runtime, 10);
    ASSERT_EQ(onServer.count(SocketEvent::RECEIVE_DATA), 2u);
    // The first two items are the connects. The order of the two packets is not fixed across
    // connections, so each is matched by its sender.
    for (auto& item : std::vector(onServer.items.begin() + 2, onServer.items.end())) {
        if (item.client == firstOnServer) EXPECT_EQ(item.value.toString(), "from the first");
        else if (item.client == secondOnServer) EXPECT_EQ(item.value.toString(), "from the second");
        else ADD_FAILURE() << "packet from no known connection";
    }
}

TEST_F(SocketTest, APeerThatLeavesOrSendsABadLengthIsDropped) {
    auto leaving = rawGuest();
    auto lying = rawGuest();
    // Held to the end so that the client stays connected: it is the one connection left when the
    // size is checked below.
    auto staying = join();
    auto lyingOnServer = onServer.items[1].client;
    leaving->close();
    ASSERT_TRUE(pumpUntil(runtime, [&] { return onServer.count(SocketEvent::CLIENT_DIS_CONNECT) == 1; }));
    EXPECT_EQ(onServer.items.back().client, onServer.items[0].client);

    // A good packet, then a length that reads negative: the first is delivered, then the
    // connection is closed and reported gone.
    auto good = qarn::PacketUtils::createPacket("before")->bytes();
    // 0xffff reads as -1 in signed 16 bits.
    good.insert(good.end(), {0xff, 0xff, 1, 2, 3});
    write(lying, good);
    ASSERT_TRUE(pumpUntil(runtime, [&] { return onServer.count(SocketEvent::CLIENT_DIS_CONNECT) == 2; }));
    // The packet stands just before the disconnect, so it was delivered before the connection was
    // given up.
    EXPECT_EQ(onServer.items[onServer.items.size() - 2].value.toString(), "before");
    EXPECT_EQ(onServer.items.back().client, lyingOnServer);
    EXPECT_TRUE(pumpUntil(runtime, [&] { return !lying->connected(); }));
    ASSERT_EQ(server->clients().size(), 1u);
    EXPECT_TRUE(server->connected());

    // Sending to a connection that is gone reaches the caller; sendAll goes on past it.
    EXPECT_THROW(server->send(lyingOnServer, "x"), rt::ScriptError);
    EXPECT_NO_THROW(server->sendAll("still here"));
}

TEST_F(SocketTest, AListenerThatClosesTheServerHearsNothingMoreOfTheChunk) {
    auto guest = rawGuest();
    rt::Listener closeServer = [&] { server->close(); };
    // Added after onServer's listener, which therefore has recorded "one" by the time the server
    // closes.
    server->addEventListener(SocketEvent::RECEIVE_DATA, closeServer);
    auto two = qarn::PacketUtils::createPacket("one")->bytes();
    auto second = qarn::PacketUtils::createPacket("two")->bytes();
    two.insert(two.end(), second.begin(), second.end());
    // Both packets go in one write, so "two" is normally already in the server's hands when the
    // listener closes it.
    write(guest, two);
    ASSERT_TRUE(pumpUntil(runtime, [&] { return !server->connected(); }));
    pumpFor(runtime, 10);
    // No CLIENT_DIS_CONNECT either: the server does not report guests that its own close() drops.
    EXPECT_EQ(onServer.types(), (std::vector<std::string>{SocketEvent::CLIENT_CONNECT, SocketEvent::RECEIVE_DATA}));
    EXPECT_TRUE(server->clients().empty());
    EXPECT_EQ(server->port(), 0);
    EXPECT_TRUE(pumpUntil(runtime, [&] { return !guest->connected(); }));
    // The listener refers to this fixture, which is destroyed after the test.
    server->removeEventListener(SocketEvent::RECEIVE_DATA, closeServer);
}

TEST_F(SocketTest, BindingAPortInUseLeavesTheServerUnboundAndSilent) {
    auto holder = std::make_shared<rt::ServerSocket>();
    ASSERT_TRUE(holder->bind(0, "127.0.0.1"));
    ASSERT_TRUE(holder->listen());
    // SetUp() has already bound the server; the failed second bind leaves it with no port at all,
    // not on the earlier one.
    server->bind(holder->localPort(), "127.0.0.1");
    EXPECT_FALSE(server->connected());
    pumpFor(runtime, 5);
    EXPECT_TRUE(onServer.items.empty());
}

TEST_F(SocketTest, ClientSendsNothingBeforeItIsUpAndReportsHowItEnds) {
    // A listener that only records what arrives, to see that nothing came early.
    auto listener = std::make_shared<rt::ServerSocket>();
    // Holds the server ends in order of arrival and keeps them alive, so that a connection ends
    // only when the test closes it.
    std::vector<rt::SocketPtr> accepted;
    listener->addEventListener(rt::Event::CONNECT,
                               [&](rt::Event& e) { accepted.push_back(e.as<rt::ServerSocketConnectEvent>()->socket); });
    ASSERT_TRUE(listener->bind(0, "127.0.0.1") && listener->listen());

    auto client = std::make_shared<SocketClient>();
    Heard heard(*client);
    client->send("too early");
    EXPECT_TRUE(heard.items.empty());
    client->connect("127.0.0.1", listener->localPort());
    ASSERT_TRUE(pumpUntil(runtime, [&] { return client->isConnected() && accepted.size() == 1; }));
    pumpFor(runtime, 10);
    // The early message was dropped, not queued to go out once the connection came up.
    EXPECT_EQ(accepted[0]->bytesAvailable(), 0u);
    EXPECT_EQ(heard.types(), std::vector<std::string>{SocketEvent::CLIENT_CONNECT});

    // The host closes: CLOSE, and the client is down.
    accepted[0]->close();
    ASSERT_TRUE(pumpUntil(runtime, [&] { return heard.items.size() == 2; }));
    EXPECT_EQ(heard.items[1].type, SocketEvent::CLOSE);
    EXPECT_FALSE(client->isConnected());

    // A host that sends a length no sender writes: CLOSE as well.
    auto second = std::make_shared<SocketClient>();
    Heard secondHeard(*second);
    second->connect("127.0.0.1", listener->localPort());
    ASSERT_TRUE(pumpUntil(runtime, [&] { return second->isConnected() && accepted.size() == 2; }));
    // 0x9000 reads as -28672. Two bytes are enough: the client closes without waiting for a body.
    write(accepted[1], {0x90, 0x00});
    ASSERT_TRUE(pumpUntil(runtime, [&] { return secondHeard.items.size() == 2; }));
    EXPECT_EQ(secondHeard.items[1].type, SocketEvent::CLOSE);
    EXPECT_FALSE(second->isConnected());

    // Nobody listening: ERROR with the system's text.
    int port = listener->localPort();
    // The port number was read first; from here nothing listens on it, so the connection is
    // refused.
    listener->closeAll();
    auto refused = std::make_shared<SocketClient>();
    Heard refusedHeard(*refused);
    refused->connect("127.0.0.1", port);
    ASSERT_TRUE(pumpUntil(runtime, [&] { return !refusedHeard.items.empty(); }));
    EXPECT_EQ(refusedHeard.items[0].type, SocketEvent::ERROR);
    EXPECT_FALSE(refusedHeard.items[0].error.empty());
    EXPECT_FALSE(refused->isConnected());
}

TEST_F(SocketTest, ClientClosedByItsOwnerRaisesNothingMore) {
    auto client = join();
    // Added before the closing listener below, so it records "one" before the client closes.
    Heard heard(*client);
    auto guest = onServer.items[0].client;
    // Captured by reference: a copy of the shared_ptr inside the client's own listener would make
    // a cycle that keeps the client alive.
    client->addEventListener(SocketEvent::RECEIVE_DATA, [&] { client->close(); });
    auto two = qarn::PacketUtils::createPacket("one")->bytes();
    auto second = qarn::PacketUtils::createPacket("two")->bytes();
    two.insert(two.end(), second.begin(), second.end());
    write(guest, two);
    ASSERT_TRUE(pumpUntil(runtime, [&] { return !heard.items.empty(); }));
    // When the server sees the client leave, the closing has run its course, so a second message
    // or a CLOSE would be on record by now.
    ASSERT_TRUE(pumpUntil(runtime, [&] { return onServer.count(SocketEvent::CLIENT_DIS_CONNECT) == 1; }));
    EXPECT_EQ(heard.types(), std::vector<std::string>{SocketEvent::RECEIVE_DATA});
    EXPECT_FALSE(client->isConnected());
    // Passes by not throwing: sending on a closed client does nothing.
    client->send("after close");
}

}  // namespace
