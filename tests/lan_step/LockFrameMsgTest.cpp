// The three lock-step datagram bodies byte for byte, both ways: signed reads, wrapped
// writes, refused kinds and short bodies.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../lan_transport/Support.h"
#include "mob/sockets/LockFrameMsg.h"

using namespace qarn;

namespace {

// Checks the writers and readers of LockFrameMsg against literal bytes. The first byte is the
// kind: 8 for INPUT_SEND, 9 for INPUT_UPDATE and 10 for INPUT_SYNC. Frames, keys and fighter
// values follow as 16 bits, high byte first, while round and game time take one byte each. A
// reader gives an optional, empty when it refuses the body.
std::vector<uint8_t> bytesOf(const rt::ByteArrayPtr& b) { return b->bytes(); }

TEST(LockFrameMsg, BodiesAreWrittenAndReadBackByteForByte) {
    using M = LockFrameMsg;
    struct Case {
        const char* name;
        rt::ByteArrayPtr written;
        std::vector<uint8_t> wire;
    };
    // For example frame 300 is 0x012C and goes out as 01 2C, and an x of -35 is 0xFFDD and goes
    // out as FF DD. The checks below pick cases by index, so the order of the rows matters.
    const Case cases[] = {
        {"start ping", M::writeInputSend({0, 0}), {8, 0, 0, 0, 0}},
        {"guest frame and keys", M::writeInputSend({300, 0x3FF}), {8, 0x01, 0x2C, 0x03, 0xFF}},
        {"block", M::writeInputUpdate({14, 0x220, 0x011}), {9, 0, 14, 0x02, 0x20, 0x00, 0x11}},
        {"snapshot",
         M::writeInputSync({151, 2, 57, {1200, 300, -35, 0}, {0, 7, 700, -2}}),
         {10, 0, 151, 2, 57, 0x04, 0xB0, 0x01, 0x2C, 0xFF, 0xDD, 0, 0, 0, 0, 0, 7, 0x02, 0xBC, 0xFF, 0xFE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bytesOf(c.written), c.wire);
    }
    // 21 bytes: kind 1, frame 2, round 1, time 1, and four 16-bit values for each of two fighters.
    ASSERT_EQ(bytesOf(cases[3].written).size(), M::INPUT_SYNC_LENGTH);

    EXPECT_EQ(M::readInputSend(*cases[1].written), (M::InputSend{300, 0x3FF}));
    EXPECT_EQ(M::readInputUpdate(*cases[2].written), (M::InputUpdate{14, 0x220, 0x011}));
    EXPECT_EQ(M::readInputSync(*cases[3].written), (M::InputSync{151, 2, 57, {1200, 300, -35, 0}, {0, 7, 700, -2}}));
}

TEST(LockFrameMsg, FieldsAreReadSignedAndWrittenValuesWrap) {
    using M = LockFrameMsg;
    // 0xFFFF is -1 on the wire; 40000 and -40000 keep their low 16 bits; a round of 200
    // comes back as -56.
    auto send = M::readInputSend(*lantest::bytes({8, 0xFF, 0xFF, 0x80, 0x00}));
    // Stops the test on a refused body, since the lines below dereference the optional.
    ASSERT_TRUE(send);
    EXPECT_EQ(send->frame, -1);
    // 0x8000 has only the sign bit set, the lowest 16-bit value.
    EXPECT_EQ(send->keys, -32768);
    auto sync = M::readInputSync(*M::writeInputSync({40000, 200, 255, {-40000, 65535, 32768, 1}, {}}));
    ASSERT_TRUE(sync);
    EXPECT_EQ(sync->frame, 40000 - 65536);
    EXPECT_EQ(sync->round, -56);
    EXPECT_EQ(sync->gameTime, -1);
    // -40000 + 65536 = 25536, 65535 becomes -1 and 32768 becomes -32768.
    EXPECT_EQ(sync->p1, (M::FighterSync{-40000 + 65536, -1, -32768, 1}));
}

TEST(LockFrameMsg, OtherKindsAndShortBodiesAreRefusedLongerOnesRead) {
    using M = LockFrameMsg;
    // Has to exist before the reads below, whose dropped bodies it records.
    lantest::LogCapture log;
    struct Case {
        std::vector<uint8_t> body;
        bool send, update, sync;
    };
    // The second to fourth rows are each one byte short of their kind: 4 of 5, 6 of 7 and 20 of
    // 21. Bytes past the needed length are ignored, and the last row is long enough for every kind
    // but has an unknown first byte.
    const Case cases[] = {
        {{}, false, false, false},
        {{8, 0, 1, 0}, false, false, false},
        {{9, 0, 1, 0, 2, 0}, false, false, false},
        {{10, 0, 1, 1, 90, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0}, false, false, false},
        {{8, 0, 1, 0, 2, 99, 99}, true, false, false},
        {{9, 0, 1, 0, 2, 0, 3}, false, true, false},
        {{20, 0, 1, 0, 2, 0, 3}, false, false, false},
        {{0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.body));
        // One body goes to all three readers in turn, so a refusal must not spoil it for the next.
        rt::ByteArray b(c.body);
        EXPECT_EQ(M::readInputSend(b).has_value(), c.send);
        EXPECT_EQ(M::readInputUpdate(b).has_value(), c.update);
        EXPECT_EQ(M::readInputSync(b).has_value(), c.sync);
    }
    EXPECT_TRUE(log.contains("INPUT_SEND of 4 bytes dropped"));
    EXPECT_TRUE(log.contains("INPUT_SYNC of 20 bytes dropped"));
    // A null body is of no kind; isType() has to answer false without touching it.
    EXPECT_FALSE(M::isType(nullptr, 8));
}

}  // namespace
