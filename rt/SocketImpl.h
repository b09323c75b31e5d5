#pragma once
// The system side of a Socket, shared by Socket and ServerSocket (which accepts into it).
// Completion handlers hold it, not the Socket, so that flushed bytes still go out after
// the Socket's last owner let go, and a handler that outlives its Socket finds nobody to
// tell. `session` changes whenever the system socket is replaced, so completions of an
// earlier connection are ignored.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include "rt/IoService.h"
#include "rt/Socket.h"

namespace rt {

struct Socket::Impl : IoService::Client, std::enable_shared_from_this<Socket::Impl> {
    enum class State { Idle, Connecting, Connected, Closed };

    explicit Impl(IoService& service);
    ~Impl();

    void ioShutdown() override;
    // A new frame: the read budget is full again; a paused read goes on.
    void ioFrame() override;

    void connect(const std::string& host, int port);
    // The stream is connected (by `connect` or by an accept): note both ends, state
    // Connected. Reading starts with `read`.
    void established();
    void read();
    // Whether the next read may start now: not while this frame's budget is spent or
    // while the owner leaves too much unread. Otherwise the read waits for a frame.
    bool mayRead() const;
    void flush();
    // This side's close: nothing is reported; bytes being sent still go, then the stream
    // closes.
    void close();
    // The connection ended by itself: closed state, then "close" or "ioError" to the owner.
    void ended(const std::error_code& error);
    void failed(const std::string& text);
    // Closes and drops the system socket now.
    void drop();
    std::shared_ptr<Socket> ownerSocket() const;

    IoService* io;
    // The Socket (weakly: a Socket with no owner left reports nothing).
    std::weak_ptr<Object> owner;
    std::optional<asio::ip::tcp::socket> stream;
    std::optional<asio::steady_timer> timer;
    State state = State::Idle;
    unsigned session = 0;
    int timeoutMs = Socket::kDefaultTimeoutMs;

    std::vector<uint8_t> inbox;
    size_t readThisFrame = 0;
    bool readPaused = false;
    std::vector<uint8_t> unflushed;
    // Bytes being written by the system now, and bytes flushed meanwhile.
    std::vector<uint8_t> sending;
    std::vector<uint8_t> queued;
    bool closeWhenSent = false;
    std::array<uint8_t, 16384> readBuffer{};

    std::string remoteAddress;
    int remotePort = 0;
    int localPort = 0;

private:
    void writeSending();
};

}  // namespace rt
