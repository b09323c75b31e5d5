#pragma once
// The bytes of packets that the connections of one side may deliver in one frame, shared
// among them fairly. Decoding a packet costs about its length whatever it holds, so
// bounding the bytes a frame bounds what peers, hostile ones included, take of the frame.
//
// A packet may go while the frame's bytes are not spent (the last one may go past them)
// and no waiting connection comes before it; a connection refused waits for its turn,
// which later frames give first. Turns go by the bytes each connection has delivered:
// every packet is tagged with its connection's bytes so far (counted from where the
// others stand when it comes in or back after a pause), and the smallest tag goes first.
// So a connection that sends the largest packets over and over waits behind the others,
// and the small first packet of a real guest (its join) goes ahead of them. A trusted
// connection (an admitted guest) never waits, but what it delivers counts.
//
//   auto budget = std::make_shared<PacketBudget>();
//   if (budget->take(this, PacketUtils::HEAD_LENGTH + length)) deliver(next);
//   budget->leave(this);   // when this connection delivers no more
#include <cstddef>
#include <cstdint>
#include <vector>

#include "rt/Runtime.h"

namespace qarn {

class PacketBudget {
public:
    static constexpr size_t BYTES_PER_FRAME = 32768;

    explicit PacketBudget(size_t bytesPerFrame = BYTES_PER_FRAME) : perFrame_(bytesPerFrame) {}

    // Whether the connection `who` (its pump) may deliver a packet of `bytes`, its head
    // included, now; counted when it may. One refused keeps its turn until it asks again.
    bool take(const void* who, size_t bytes, bool trusted = false);
    // `who` delivers no more: it holds no turn.
    void leave(const void* who);

private:
    struct Place {
        const void* who;
        // The tag of its last packet delivered, and of the one it waits with.
        uint64_t last = 0;
        uint64_t next = 0;
        bool waiting = false;
    };

    // A new frame gives the whole budget again.
    void refresh();
    Place& placeOf(const void* who);

    size_t perFrame_;
    // Bytes left in this frame; below zero once the last packet went past them.
    int64_t left_ = 0;
    const rt::Runtime* runtime_ = nullptr;
    rt::Runtime::Ticks frame_ = -1;
    // Where the connections stand: the tag the last packet delivered started from.
    uint64_t now_ = 0;
    std::vector<Place> places_;
};

}  // namespace qarn
