#pragma once
// Reassembles the packets of one connection from the chunks the socket delivers: holds
// the bytes not yet delivered and gives every complete packet body, oldest first.
//
// A length field that reads negative as a signed 16-bit number is written by no sender;
// the stream cannot be followed past it, so the buffer drops what it holds, becomes
// `broken` and takes nothing more. Its owner closes the connection.
//
//   buffer.push(rt::ByteArray(socket->readBytes()));
//   for (auto& body : buffer.getPackets()) deliver(body);
//   if (buffer.broken()) closeConnection();
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "rt/ByteArray.h"
#include "rt/Object.h"

namespace qarn {

class PacketBuffer : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.mob.sockets::PacketBuffer")

    // Adds all of `ba`'s bytes behind those held (nothing once broken).
    void push(const rt::ByteArray& ba);
    // The complete packet bodies now held, oldest first, at most `max` of them (the rest
    // stay held for a later call), each a new array at read position 0.
    std::vector<rt::ByteArrayPtr> getPackets(size_t max = SIZE_MAX);
    // The length of the oldest packet, its head included, once all of it is held; 0
    // before. A length no sender writes breaks the buffer here as in getPackets.
    size_t nextPacketLength();
    // The body length the oldest packet's head announces (read unsigned), once the head is
    // held and whether or not the body has come; none before.
    std::optional<size_t> announcedLength() const;
    // Drops everything held.
    void clear();

    size_t heldLength() const { return held_.size() - start_; }
    bool broken() const { return broken_; }

private:
    // The bytes received; those before start_ were delivered already and go at the next push.
    std::vector<uint8_t> held_;
    size_t start_ = 0;
    bool broken_ = false;
};

}  // namespace qarn
