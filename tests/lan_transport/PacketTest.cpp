/*
 * Checks how values become packets and come back: PacketUtils puts a two-byte length before a
 * body, PacketBuffer finds the packets again in whatever chunks arrive, and SocketEvent decodes a
 * body into a value. PacketBudget, which shares each frame's bytes among connections, is driven by
 * rt::Runtime::step(), the start of the next frame. The reassembly tests build their packets by
 * hand instead of through PacketUtils, so an error made alike in writing and reading would not
 * cancel out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Support.h"
#include "mob/sockets/PacketBudget.h"
#include "mob/sockets/PacketBuffer.h"
#include "mob/sockets/PacketUtils.h"
#include "mob/sockets/SocketEvent.h"
#include "rt/Array.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"

namespace {

using lantest::bytes;
using qarn::PacketBudget;
using qarn::PacketBuffer;
using qarn::PacketUtils;

// A packet with a body of `n` bytes counting from `first`.
std::vector<uint8_t> packet(size_t n, uint8_t first = 1) {
    // High byte first: a body of 300 bytes gets 0x01, 0x2c.
    std::vector<uint8_t> p{static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n & 0xff)};
    // The values wrap past 255: packet(300, 30) is back at 0 at index 226 of its body.
    for (size_t i = 0; i < n; ++i) p.push_back(static_cast<uint8_t>(first + i));
    return p;
}

// Needs at least the two length bytes; a packet with an empty body gives an empty vector.
std::vector<uint8_t> bodyOf(const std::vector<uint8_t>& p) { return {p.begin() + 2, p.end()}; }

std::vector<uint8_t> join(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(PacketUtils, PutsTheBigEndianBodyLengthInFrontOfTheBody) {
    auto value = PacketUtils::createByteArrayWithHead(std::string(300, 'x'));
    // The length field and the text alone make 302 bytes; the serialized string also carries its
    // own type and length, hence strictly more.
    ASSERT_GT(value->length(), 302u);
    EXPECT_EQ(value->position(), 0u);
    // Reading the length moves the position to 2, where readObject() then finds the serialized
    // value.
    EXPECT_EQ(value->readUnsignedShort(), value->length() - 2);
    EXPECT_EQ(value->readObject().toString(), std::string(300, 'x'));

    // A raw body goes whole, whatever its read position.
    auto raw = bytes({7, 8, 9});
    raw->setPosition(2);
    EXPECT_EQ(PacketUtils::addByteArrayHead(*raw)->bytes(), (std::vector<uint8_t>{0, 3, 7, 8, 9}));
    // A ByteArray is framed as it is, not serialized as a value first.
    EXPECT_EQ(PacketUtils::createPacket(raw)->bytes(), (std::vector<uint8_t>{0, 3, 7, 8, 9}));
}

TEST(PacketUtils, RefusesBodiesTheReceiverWouldReadAsNegative) {
    // Both sides of the limit are tried: a body of exactly MAX_BODY_LENGTH passes, one byte more
    // throws.
    rt::ByteArray longest(std::vector<uint8_t>(PacketUtils::MAX_BODY_LENGTH, 1));
    EXPECT_EQ(PacketUtils::addByteArrayHead(longest)->length(), PacketUtils::MAX_BODY_LENGTH + 2);
    rt::ByteArray over(std::vector<uint8_t>(PacketUtils::MAX_BODY_LENGTH + 1, 1));
    try {
        PacketUtils::addByteArrayHead(over);
        FAIL() << "no error";
    } catch (const rt::ScriptError& e) {
        EXPECT_STREQ(e.what(), PacketUtils::OVER_LENGTH);
    }
    // 40000 is 0x9c40, which a signed 16-bit read takes as -25536.
    EXPECT_THROW(PacketUtils::createByteArrayWithHead(std::string(40000, 'x')), rt::ScriptError);
}

// One row of the table: delivered[i] is what must come out after chunks[i], so both lists need the
// same length.
struct Reassembly {
    const char* name;
    std::vector<std::vector<uint8_t>> chunks;
    // The bodies delivered after each chunk.
    std::vector<std::vector<std::vector<uint8_t>>> delivered;
    // Counts the length field too: 10 bytes of a started packet are its 2 length bytes and 8 of
    // its body.
    size_t heldAtEnd;
};

TEST(PacketBuffer, DeliversEachPacketOnceWhenItsLastByteArrives) {
    auto a = packet(5, 10);
    auto b = packet(3, 20);
    auto c = packet(300, 30);
    auto empty = packet(0);
    auto ab = join({a, b});
    auto abc = join({a, b, c});
    // In the second row c's 302 bytes come as 1, 99 and 202, the first chunk being only the high
    // length byte. In the third, a takes 7 bytes, so the cut at 8 leaves one byte of b's length
    // behind it.
    const std::vector<Reassembly> cases{
        {"two packets in one chunk", {ab}, {{bodyOf(a), bodyOf(b)}}, 0},
        {"split inside the length field, then inside the body",
         {{c[0]}, {c.begin() + 1, c.begin() + 100}, {c.begin() + 100, c.end()}},
         {{}, {}, {bodyOf(c)}},
         0},
        {"a chunk ends one byte into the next length field",
         {{abc.begin(), abc.begin() + static_cast<long>(a.size()) + 1}, {abc.begin() + static_cast<long>(a.size()) + 1, abc.end()}},
         {{bodyOf(a)}, {bodyOf(b), bodyOf(c)}},
         0},
        {"an empty body and a partial one", {join({empty, b}), {c.begin(), c.begin() + 10}}, {{{}, bodyOf(b)}, {}}, 10},
    };
    for (auto& t : cases) {
        SCOPED_TRACE(t.name);
        PacketBuffer buffer;
        for (size_t i = 0; i < t.chunks.size(); ++i) {
            buffer.push(rt::ByteArray(t.chunks[i]));
            std::vector<std::vector<uint8_t>> got;
            for (auto& p : buffer.getPackets()) {
                EXPECT_EQ(p->position(), 0u);
                got.push_back(p->bytes());
            }
            // Comparing after each chunk catches a packet that comes too early as well as one that
            // comes late or twice.
            EXPECT_EQ(got, t.delivered[i]) << "after chunk " << i;
        }
        EXPECT_EQ(buffer.heldLength(), t.heldAtEnd);
        EXPECT_FALSE(buffer.broken());
    }
}

TEST(PacketBuffer, ANegativeLengthEndsTheStream) {
    PacketBuffer buffer;
    auto a = packet(4);
    // 0x8000 reads as -32768: the packets before it still come, nothing after it does.
    buffer.push(rt::ByteArray(join({a, {0x80, 0x00, 1, 2}})));
    auto got = buffer.getPackets();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->bytes(), bodyOf(a));
    EXPECT_TRUE(buffer.broken());
    // The two bytes after the bad length are discarded, not kept as an unfinished packet.
    EXPECT_EQ(buffer.heldLength(), 0u);
    // Even a well-formed packet gives nothing now: after a bad length there is no telling where
    // the next packet starts.
    buffer.push(rt::ByteArray(a));
    EXPECT_TRUE(buffer.getPackets().empty());
}

TEST(PacketBudget, TheConnectionThatSentLeastGoesFirstAndOneThatLeavesHoldsNoOneUp) {
    rt::Runtime runtime;
    PacketBudget budget(100);
    // Only the addresses matter, as keys for four connections; the values are not used.
    const int heavy = 0, light = 0, newcomer = 0, admitted = 0;
    // The last packet may go past the frame's bytes; then the others wait.
    EXPECT_TRUE(budget.take(&heavy, 150));
    // The 150 bytes have used up the frame's 100, so this is refused, and light counts as waiting
    // from here on.
    EXPECT_FALSE(budget.take(&light, 10));
    EXPECT_FALSE(budget.take(&heavy, 10));
    EXPECT_TRUE(budget.take(&admitted, 500, true)) << "a trusted connection never waits";
    // The next frame: whoever asks first, the connection that sent least goes first, and
    // a newcomer's small packet goes ahead of the one that sent much.
    runtime.step();
    EXPECT_FALSE(budget.take(&heavy, 10));
    EXPECT_TRUE(budget.take(&newcomer, 10));
    EXPECT_TRUE(budget.take(&light, 10));
    EXPECT_TRUE(budget.take(&heavy, 10));
    // 30 bytes are spent before this call, so it may still start and brings the frame to 110; the
    // next request is then refused.
    EXPECT_TRUE(budget.take(&heavy, 80)) << "with nobody waiting, while the frame's bytes last";
    EXPECT_FALSE(budget.take(&light, 10));
    // Its turn comes before the heavy one's; it leaves instead, and the heavy one goes on.
    runtime.step();
    EXPECT_FALSE(budget.take(&heavy, 10));
    // Without this the heavy connection would go on waiting for one that never asks again.
    budget.leave(&light);
    EXPECT_TRUE(budget.take(&heavy, 10));
}

TEST(SocketEvent, DecodesTheMessageValuesAndGivesNullForJunk) {
    // A "SYNC"-like array: repeated strings (by reference), integers, a number past 29
    // bits, Booleans and a nested array.
    auto inner = rt::make<rt::Array>(std::vector<rt::Value>{"SELECT", -3});
    // 268435455 is 2^28 - 1, the largest integer AMF3 holds in its signed 29 bits; the next number
    // has to travel as a double.
    auto sent = rt::make<rt::Array>(std::vector<rt::Value>{"SYNC", "SYNC", 268435455, 268435456.0, 1.5, true, false,
                                                            rt::Value(nullptr), inner});
    auto framed = PacketUtils::createByteArrayWithHead(sent);
    PacketBuffer buffer;
    buffer.push(*framed);
    auto body = buffer.getPackets().at(0);
    // Left at the end on purpose: getDataObject() has to decode from the start wherever the
    // position stands.
    body->setPosition(body->length());

    qarn::SocketEvent e(qarn::SocketEvent::RECEIVE_DATA, nullptr, body);
    auto got = e.getDataObject().as<rt::Array>();
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(got->items.size(), sent->items.size());
    // Stops before the last item, the nested array, whose contents are compared on their own
    // below.
    for (size_t i = 0; i + 1 < sent->items.size(); ++i) EXPECT_EQ(got->items[i], sent->items[i]) << i;
    auto nested = got->items.back().as<rt::Array>();
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->items, inner->items);

    // An array marker with nothing after it, a string that announces five bytes (0x0b >> 1) and
    // brings one, and a byte that is no AMF3 marker.
    for (auto junk : {std::vector<uint8_t>{0x09}, std::vector<uint8_t>{0x06, 0x0b, 'a'}, std::vector<uint8_t>{0x7f}}) {
        qarn::SocketEvent bad(qarn::SocketEvent::RECEIVE_DATA, nullptr, bytes(junk));
        EXPECT_TRUE(bad.getDataObject().isNull());
    }
    EXPECT_TRUE(qarn::SocketEvent(qarn::SocketEvent::RECEIVE_DATA).getDataObject().isNull());
}

}  // namespace
