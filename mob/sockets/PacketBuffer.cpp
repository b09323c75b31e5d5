/*
 * Cuts a byte stream into packets by their length heads. Bytes are appended by push(), and
 * getPackets() copies out each body that nextPacketLength() finds whole, moving start_ on instead
 * of erasing.
 */
#include "mob/sockets/PacketBuffer.h"

#include <memory>

#include "mob/sockets/PacketUtils.h"

namespace qarn {

void PacketBuffer::push(const rt::ByteArray& ba) {
    if (broken_) return;
    held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
    held_.insert(held_.end(), ba.bytes().begin(), ba.bytes().end());
}

// Leaves broken_ as it is, so clearing does not revive a broken buffer.
void PacketBuffer::clear() {
    held_.clear();
    start_ = 0;
}

size_t PacketBuffer::nextPacketLength() {
    if (heldLength() < PacketUtils::HEAD_LENGTH) return 0;
    auto length = static_cast<int16_t>(static_cast<uint16_t>(held_[start_] << 8 | held_[start_ + 1]));
    if (length < 0) {
        broken_ = true;
        clear();
        return 0;
    }
    const size_t whole = PacketUtils::HEAD_LENGTH + static_cast<size_t>(length);
    // With head 00 03 and 4 bytes held, whole is 5 and the result is 0. A packet with an empty
    // body gives 2, so 0 is never a complete packet.
    return whole <= heldLength() ? whole : 0;
}

std::optional<size_t> PacketBuffer::announcedLength() const {
    if (heldLength() < PacketUtils::HEAD_LENGTH) return std::nullopt;
    return static_cast<size_t>(held_[start_] << 8 | held_[start_ + 1]);
}

std::vector<rt::ByteArrayPtr> PacketBuffer::getPackets(size_t max) {
    std::vector<rt::ByteArrayPtr> packets;
    while (packets.size() < max) {
        const size_t length = nextPacketLength();
        if (length == 0) break;
        auto body = held_.begin() + static_cast<std::ptrdiff_t>(start_ + PacketUtils::HEAD_LENGTH);
        packets.push_back(std::make_shared<rt::ByteArray>(
            std::vector<uint8_t>(body, held_.begin() + static_cast<std::ptrdiff_t>(start_ + length))));
        start_ += length;
    }
    return packets;
}

}  // namespace qarn
