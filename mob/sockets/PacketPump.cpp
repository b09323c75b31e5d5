/*
 * Loops over refilling the buffer, measuring the oldest packet, asking the budget and delivering,
 * until one of these steps ends the loop. Both socket data and the frame tick enter through
 * pump().
 */
#include "mob/sockets/PacketPump.h"

#include <algorithm>

namespace qarn {

PacketPump::PacketPump(rt::SocketPtr socket, Handlers handlers, std::shared_ptr<PacketBudget> budget)
    : socket_(std::move(socket)),
      handlers_(std::move(handlers)),
      io_(&rt::IoService::current()),
      budget_(std::move(budget)) {
    io_->attach(this);
}

PacketPump::~PacketPump() {
    if (io_) io_->detach(this);
    // The budget knows this pump by its address; a waiting entry left behind would hold the others
    // back.
    budget_->leave(this);
}

void PacketPump::stop() {
    stopped_ = true;
    budget_->leave(this);
}

void PacketPump::take() {
    if (buffer_.heldLength() >= MAX_HELD || socket_->bytesAvailable() == 0) return;
    buffer_.push(rt::ByteArray(socket_->readBytes(std::min(MAX_HELD - buffer_.heldLength(), socket_->bytesAvailable()))));
}

void PacketPump::pump() {
    if (stopped_) return;
    // A handler may let go of this pump's last owner.
    auto keep = weak_from_this().lock();
    while (!stopped_ && delivered_ < MAX_PACKETS_PER_FRAME) {
        take();
        const size_t length = buffer_.nextPacketLength();
        // An incomplete packet never asks for a turn, and a refused one stays in the buffer.
        if (length == 0 || !budget_->take(this, length, trusted_)) break;
        ++delivered_;
        if (!handlers_.deliver(buffer_.getPackets(1).front())) {
            stop();
            return;
        }
    }
    if (!stopped_ && buffer_.broken()) {
        stop();
        if (handlers_.broken) handlers_.broken();
    }
}

void PacketPump::ioFrame() {
    if (stopped_) return;
    auto keep = weak_from_this().lock();
    if (handlers_.frame) handlers_.frame();
    // What this frame's budget still allows of the packets carried over, then a new budget.
    pump();
    // Reset after the pump, so data events before the next tick draw on the new count.
    delivered_ = 0;
}

void PacketPump::ioShutdown() {
    // Makes the destructor skip detach().
    io_ = nullptr;
    stop();
}

}  // namespace qarn
