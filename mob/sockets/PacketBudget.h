#pragma once
// The bytes of packets that the connections of one side may deliver in one frame, shared
// among them in turns. Decoding a packet costs about its length whatever it holds, so
// bounding the bytes a frame bounds what peers, hostile ones included, take of the frame.
//
// A packet may go while the frame's bytes are not spent (the last one may go past them)
// and no other connection is waiting; a connection that is refused waits in line, and the
// next frame serves the line first, oldest first, one packet a turn. So a connection that
// sends the largest packets over and over takes turns with the others: the small packets
// of a real guest wait a few frames at most. A trusted connection (an admitted guest)
// never waits, but what it delivers counts against the frame.
//
//   auto budget = std::make_shared<PacketBudget>();
//   if (budget->take(this, PacketUtils::HEAD_LENGTH + length)) deliver(next);
//   budget->leave(this);   // when this connection delivers no more
#include <cstddef>
#include <cstdint>
#include <deque>

#include "rt/Runtime.h"

namespace qarn {

class PacketBudget {
public:
    static constexpr size_t BYTES_PER_FRAME = 32768;

    explicit PacketBudget(size_t bytesPerFrame = BYTES_PER_FRAME) : perFrame_(bytesPerFrame) {}

    // Whether the connection `who` (its pump) may deliver a packet of `bytes`, its head
    // included, now; counted when it may. One refused waits in line for its turn (once).
    bool take(const void* who, size_t bytes, bool trusted = false);
    // Out of the line: `who` delivers no more.
    void leave(const void* who);

private:
    // A new frame gives the whole budget again.
    void refresh();

    size_t perFrame_;
    // Bytes left in this frame; below zero once the last packet went past them.
    int64_t left_ = 0;
    const rt::Runtime* runtime_ = nullptr;
    rt::Runtime::Ticks frame_ = -1;
    std::deque<const void*> waiting_;
};

}  // namespace qarn
