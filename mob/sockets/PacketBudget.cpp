/*
 * Grants or refuses one packet at a time: take() renews the bytes if the clock has moved, tags the
 * request, and compares that tag with those of the waiting connections.
 */
#include "mob/sockets/PacketBudget.h"

#include <algorithm>

namespace qarn {

void PacketBudget::refresh() {
    // Frames are told apart by the clock, which moves on at the start of each.
    const rt::Runtime* runtime = rt::Runtime::current();
    const rt::Runtime::Ticks frame = runtime ? runtime->ticks() : 0;
    if (runtime == runtime_ && frame == frame_) return;
    runtime_ = runtime;
    frame_ = frame;
    left_ = static_cast<int64_t>(perFrame_);
}

PacketBudget::Place& PacketBudget::placeOf(const void* who) {
    auto it = std::find_if(places_.begin(), places_.end(), [who](const Place& p) { return p.who == who; });
    if (it != places_.end()) return *it;
    return places_.emplace_back(Place{who});
}

bool PacketBudget::take(const void* who, size_t bytes, bool trusted) {
    refresh();
    Place& me = placeOf(who);
    // A waiting connection keeps its earlier tag. Otherwise, with last 100, now_ 500 and 50 bytes,
    // the tag is 550, so silence earns no credit.
    const uint64_t tag = me.waiting ? me.next : std::max(me.last, now_) + bytes;
    // The comparison is strict, so connections with equal tags do not block each other.
    const bool first = std::none_of(places_.begin(), places_.end(),
                                    [&](const Place& p) { return p.waiting && p.who != who && p.next < tag; });
    if (trusted || (left_ > 0 && first)) {
        left_ -= static_cast<int64_t>(bytes);
        now_ = std::max(now_, tag - bytes);
        me.last = tag;
        me.waiting = false;
        return true;
    }
    me.next = tag;
    me.waiting = true;
    return false;
}

void PacketBudget::leave(const void* who) {
    std::erase_if(places_, [who](const Place& p) { return p.who == who; });
}

}  // namespace qarn
