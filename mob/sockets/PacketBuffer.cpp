#include "mob/sockets/PacketBuffer.h"

#include <memory>

#include "mob/sockets/PacketUtils.h"

namespace qarn {

void PacketBuffer::push(const rt::ByteArray& ba) {
    if (broken_) return;
    held_.insert(held_.end(), ba.bytes().begin(), ba.bytes().end());
}

std::vector<rt::ByteArrayPtr> PacketBuffer::getPackets(size_t max) {
    std::vector<rt::ByteArrayPtr> packets;
    size_t pos = 0;
    while (packets.size() < max && held_.size() - pos >= PacketUtils::HEAD_LENGTH) {
        auto length = static_cast<int16_t>(static_cast<uint16_t>(held_[pos] << 8 | held_[pos + 1]));
        if (length < 0) {
            broken_ = true;
            held_.clear();
            return packets;
        }
        size_t start = pos + PacketUtils::HEAD_LENGTH;
        size_t end = start + static_cast<size_t>(length);
        if (end > held_.size()) break;
        packets.push_back(std::make_shared<rt::ByteArray>(
            std::vector<uint8_t>(held_.begin() + static_cast<std::ptrdiff_t>(start),
                                 held_.begin() + static_cast<std::ptrdiff_t>(end))));
        pos = end;
    }
    held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(pos));
    return packets;
}

}  // namespace qarn
