/*
 * Turns the three lock-step messages into datagram bodies and back. A writer starts from body(),
 * which puts the type byte first, and appends its fields in the order in which the matching reader
 * picks them up at fixed offsets, so the two must change together. Readers call fits() before
 * touching a field, which is what keeps their unchecked indexing in range. Nothing is kept between
 * calls.
 */
#include "mob/sockets/LockFrameMsg.h"

#include <cstdint>
#include <string>

#include "mob/sockets/MsgType.h"
#include "rt/Log.h"

namespace qarn {

namespace {

// Signed big-endian reads straight from the bytes, so the body's own position is left alone.
int s8(const std::vector<uint8_t>& b, size_t at) { return static_cast<int8_t>(b[at]); }
// High byte first: FF FE gives 0xFFFE, which the cast turns into -2. The caller must have made
// sure that at + 1 is inside the array.
int s16(const std::vector<uint8_t>& b, size_t at) { return static_cast<int16_t>((b[at] << 8) | b[at + 1]); }

// Leaves the write position behind the type byte, so the first field appended lands at offset 1,
// where the readers expect it.
rt::ByteArrayPtr body(int type) {
    auto b = rt::make<rt::ByteArray>();
    b->writeByte(type);
    return b;
}

void writeFighter(rt::ByteArray& b, const LockFrameMsg::FighterSync& f) {
    b.writeShort(f.hp);
    b.writeShort(f.qi);
    b.writeShort(f.x);
    b.writeShort(f.y);
}

LockFrameMsg::FighterSync readFighter(const std::vector<uint8_t>& b, size_t at) {
    return {s16(b, at), s16(b, at + 2), s16(b, at + 4), s16(b, at + 6)};
}

// The body is of `type` and long enough; a body of the kind that is too short is traced.
bool fits(const rt::ByteArray& body, int type, size_t length, const char* name) {
    if (!LockFrameMsg::isType(&body, type)) return false;
    // Longer bodies pass as well; the readers ignore the extra bytes.
    if (body.length() >= length) return true;
    rt::Log::trace(std::string("LockFrameMsg : ") + name + " of " + std::to_string(body.length()) +
                   " bytes dropped, it needs " + std::to_string(length));
    return false;
}

}  // namespace

rt::ByteArrayPtr LockFrameMsg::writeInputSend(const InputSend& m) {
    auto b = body(MsgType::INPUT_SEND);
    b->writeShort(m.frame);
    b->writeShort(m.keys);
    return b;
}

rt::ByteArrayPtr LockFrameMsg::writeInputUpdate(const InputUpdate& m) {
    auto b = body(MsgType::INPUT_UPDATE);
    b->writeShort(m.frame);
    b->writeShort(m.hostKeys);
    b->writeShort(m.guestKeys);
    return b;
}

rt::ByteArrayPtr LockFrameMsg::writeInputSync(const InputSync& m) {
    auto b = body(MsgType::INPUT_SYNC);
    b->writeShort(m.frame);
    b->writeByte(m.round);
    // One byte, read back signed: 99 survives the trip, 200 comes back as -56.
    b->writeByte(m.gameTime);
    writeFighter(*b, m.p1);
    writeFighter(*b, m.p2);
    return b;
}

bool LockFrameMsg::isType(const rt::ByteArray* body, int type) {
    // The byte is compared as a signed value, so a type above 127 could not match.
    return body && body->length() > 0 && static_cast<int8_t>(body->bytes()[0]) == type;
}

std::optional<LockFrameMsg::InputSend> LockFrameMsg::readInputSend(const rt::ByteArray& body) {
    if (!fits(body, MsgType::INPUT_SEND, INPUT_SEND_LENGTH, "INPUT_SEND")) return std::nullopt;
    const auto& b = body.bytes();
    return InputSend{s16(b, 1), s16(b, 3)};
}

std::optional<LockFrameMsg::InputUpdate> LockFrameMsg::readInputUpdate(const rt::ByteArray& body) {
    if (!fits(body, MsgType::INPUT_UPDATE, INPUT_UPDATE_LENGTH, "INPUT_UPDATE")) return std::nullopt;
    const auto& b = body.bytes();
    return InputUpdate{s16(b, 1), s16(b, 3), s16(b, 5)};
}

std::optional<LockFrameMsg::InputSync> LockFrameMsg::readInputSync(const rt::ByteArray& body) {
    if (!fits(body, MsgType::INPUT_SYNC, INPUT_SYNC_LENGTH, "INPUT_SYNC")) return std::nullopt;
    const auto& b = body.bytes();
    // A fighter takes 8 bytes, so player 1 starts at 5 and player 2 at 5 + 8 = 13, ending at 21,
    // which is INPUT_SYNC_LENGTH.
    return InputSync{s16(b, 1), s8(b, 3), s8(b, 4), readFighter(b, 5), readFighter(b, 13)};
}

}  // namespace qarn
