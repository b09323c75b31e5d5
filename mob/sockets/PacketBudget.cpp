#include "mob/sockets/PacketBudget.h"

#include <algorithm>

namespace qarn {

void PacketBudget::refresh() {
    // Frames are told apart by the clock, which moves on at the start of each.
    const rt::Runtime* now = rt::Runtime::current();
    const rt::Runtime::Ticks frame = now ? now->ticks() : 0;
    if (now == runtime_ && frame == frame_) return;
    runtime_ = now;
    frame_ = frame;
    left_ = static_cast<int64_t>(perFrame_);
}

bool PacketBudget::take(const void* who, size_t bytes, bool trusted) {
    refresh();
    const bool turn = waiting_.empty() || waiting_.front() == who;
    if (trusted || (left_ > 0 && turn)) {
        left_ -= static_cast<int64_t>(bytes);
        // Served: a trusted one may have waited before it was trusted.
        leave(who);
        return true;
    }
    if (std::find(waiting_.begin(), waiting_.end(), who) == waiting_.end()) waiting_.push_back(who);
    return false;
}

void PacketBudget::leave(const void* who) { std::erase(waiting_, who); }

}  // namespace qarn
