#pragma once
// A TCP connection, read and written on the frame thread. Everything it reports arrives as
// events from the runtime's Input phase (see IoService):
//   "connect"     the connection is up (after `connect`)
//   "socketData"  bytes arrived; `bytesAvailable` tells how many, `readBytes` takes them
//   "close"       the peer closed the connection (not sent for this side's own `close`)
//   "ioError"     the connection failed (IOErrorEvent with the system's text): refused,
//                 timed out, an unusable address, a broken connection
// Make it with std::make_shared: a socket that no shared_ptr owns sends no events.
// A peer cannot hold up a frame: a socket reads at most kMaxReadPerFrame bytes a frame,
// and stops reading while kMaxUnread bytes wait for `readBytes`; the system holds the
// rest (and slows the sender) until a later frame.
// Written bytes collect until `flush` hands them to the system. Writing or flushing while
// not connected does nothing. Bytes flushed before `close` (or before the last owner lets
// go) are still delivered.
//
//   auto s = std::make_shared<rt::Socket>();
//   s->addEventListener(rt::Socket::SOCKET_DATA, [&](rt::Event&) { auto bytes = s->readBytes(); });
//   s->connect("127.0.0.1", 17511);
//   ...
//   s->writeBytes(packet);
//   s->flush();
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rt/EventDispatcher.h"

namespace rt {

class Socket : public EventDispatcher {
public:
    RT_CLASS("rt::Socket")
    static constexpr const char* SOCKET_DATA = "socketData";
    static constexpr int kDefaultTimeoutMs = 20000;
    static constexpr size_t kMaxReadPerFrame = 16384;
    static constexpr size_t kMaxUnread = 65536;

    // Needs a running runtime (ScriptError otherwise).
    Socket();
    ~Socket() override;

    // Connects to an IPv4 or IPv6 address text ("localhost" is 127.0.0.1); a connection
    // already open is dropped first.
    void connect(std::string_view host, int port);
    bool connected() const;
    // Milliseconds a connection attempt may take before it fails with "ioError".
    int timeout() const;
    void setTimeout(int ms);

    size_t bytesAvailable() const;
    // Takes `count` received bytes (0: all of them; never more than there are).
    std::vector<uint8_t> readBytes(size_t count = 0);

    void writeBytes(std::span<const uint8_t> bytes);
    void flush();
    void close();

    // The peer's address and port, kept after the connection closed; "" and 0 before.
    const std::string& remoteAddress() const;
    int remotePort() const;
    int localPort() const;

    struct Impl;

private:
    friend class ServerSocket;
    std::shared_ptr<Impl> impl_;
};

using SocketPtr = std::shared_ptr<Socket>;

}  // namespace rt
