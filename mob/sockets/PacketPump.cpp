#include "mob/sockets/PacketPump.h"

#include <algorithm>

namespace qarn {

PacketPump::PacketPump(rt::SocketPtr socket, Handlers handlers)
    : socket_(std::move(socket)), handlers_(std::move(handlers)), io_(&rt::IoService::current()) {
    io_->attach(this);
}

PacketPump::~PacketPump() {
    if (io_) io_->detach(this);
}

void PacketPump::take() {
    if (buffer_.heldLength() >= MAX_HELD || socket_->bytesAvailable() == 0) return;
    buffer_.push(rt::ByteArray(socket_->readBytes(std::min(MAX_HELD - buffer_.heldLength(), socket_->bytesAvailable()))));
}

void PacketPump::pump() {
    if (stopped_) return;
    // A handler may let go of this pump's last owner.
    auto keep = weak_from_this().lock();
    while (!stopped_) {
        take();
        auto packets = buffer_.getPackets(MAX_PACKETS_PER_FRAME - delivered_);
        if (packets.empty()) break;
        for (auto& body : packets) {
            ++delivered_;
            if (!handlers_.deliver(body)) {
                stopped_ = true;
                return;
            }
            if (stopped_) return;
        }
        if (delivered_ >= MAX_PACKETS_PER_FRAME) return;
    }
    if (!stopped_ && buffer_.broken()) {
        stopped_ = true;
        if (handlers_.broken) handlers_.broken();
    }
}

void PacketPump::ioFrame() {
    if (stopped_) return;
    auto keep = weak_from_this().lock();
    if (handlers_.frame) handlers_.frame();
    // What this frame's budget still allows of the packets carried over, then a new budget.
    pump();
    delivered_ = 0;
}

void PacketPump::ioShutdown() {
    io_ = nullptr;
    stopped_ = true;
}

}  // namespace qarn
