#pragma once
// Moves one connection's bytes into its packet buffer and hands out the packets, within a
// frame budget, so that a flooding peer costs a bounded amount of each frame: at most
// MAX_PACKETS_PER_FRAME packets are delivered a frame, no more bytes than the budget it
// shares with the other connections of its side allows (PacketBudget), and at most
// MAX_HELD bytes wait in the buffer; the rest stays with the socket (which then stops
// reading) and goes out on later frames. It pumps on each of the socket's data events and
// once a frame.
//
// Make it with std::make_shared; a handler may drop the last owner of the pump, of the
// socket or of whoever made them, and the pump then does nothing more.
//
//   auto pump = std::make_shared<PacketPump>(socket, PacketPump::Handlers{
//       .deliver = [&](const rt::ByteArrayPtr& body) { raise(body); return stillOpen; },
//       .broken = [&] { closeConnection(); }}, budget);
//   socket->addEventListener(rt::Socket::SOCKET_DATA, [pump] { pump->pump(); });
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "mob/sockets/PacketBudget.h"
#include "mob/sockets/PacketBuffer.h"
#include "mob/sockets/PacketUtils.h"
#include "rt/IoService.h"
#include "rt/Socket.h"

namespace qarn {

class PacketPump : public rt::IoService::Client, public std::enable_shared_from_this<PacketPump> {
public:
    static constexpr size_t MAX_PACKETS_PER_FRAME = 32;
    // Room for the longest packet behind the start of another.
    static constexpr size_t MAX_HELD = 2 * (PacketUtils::HEAD_LENGTH + PacketUtils::MAX_BODY_LENGTH);

    struct Handlers {
        // One whole packet body; false when the connection is no longer heard.
        std::function<bool(const rt::ByteArrayPtr&)> deliver;
        // The stream carried a length no sender writes.
        std::function<void()> broken;
        // Once a frame, after the frame's socket events.
        std::function<void()> frame;
    };

    // Needs a running runtime (ScriptError otherwise).
    PacketPump(rt::SocketPtr socket, Handlers handlers, std::shared_ptr<PacketBudget> budget);
    ~PacketPump() override;

    // Takes what the budget allows from the socket and delivers the packets it completes.
    void pump();
    // Nothing more is taken or delivered.
    void stop();
    // Its packets no longer wait for their turn in the shared budget (an admitted guest's);
    // they still count against it.
    void trust() { trusted_ = true; }
    // The body length the next packet not yet delivered announces; none before its head came.
    std::optional<size_t> announced() const { return buffer_.announcedLength(); }

    void ioFrame() override;
    void ioShutdown() override;

private:
    void take();

    rt::SocketPtr socket_;
    Handlers handlers_;
    rt::IoService* io_;
    std::shared_ptr<PacketBudget> budget_;
    PacketBuffer buffer_;
    size_t delivered_ = 0;
    bool trusted_ = false;
    bool stopped_ = false;
};

}  // namespace qarn
