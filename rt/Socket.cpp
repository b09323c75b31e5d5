/*
 * Carries a TCP connection through asio: connecting under a time-out, reading within a budget per
 * frame and writing flushed bytes in order. Socket is a thin front for a shared Impl; completion
 * handlers hold the Impl and reach the Socket through a weak pointer. Each handler compares the
 * session it began with to the current one, which drop raises, so a late completion cannot touch a
 * newer connection. Received bytes go into inbox before the event is sent, while written bytes
 * move from unflushed to sending, or wait in queued during a running write.
 */
#include "rt/Socket.h"

#include <algorithm>
#include <chrono>

#include <asio/post.hpp>
#include <asio/write.hpp>

#include "rt/IOErrorEvent.h"
#include "rt/SocketImpl.h"

namespace rt {

namespace {

// Errors that mean the peer went away rather than that the connection broke.
bool peerClosed(const std::error_code& e) {
    return e == asio::error::eof || e == asio::error::connection_reset || e == asio::error::connection_aborted ||
           e == asio::error::broken_pipe;
}

}  // namespace

Socket::Impl::Impl(IoService& service) : io(&service), stream(std::in_place, service.context()) { io->attach(this); }

Socket::Impl::~Impl() {
    if (io) io->detach(this);
}

// Releases the stream and timer while their context still exists. With io null, a later connect
// clears the old data and returns.
void Socket::Impl::ioShutdown() {
    io = nullptr;
    drop();
    state = State::Closed;
}

// Restarts only a read that was paused. One still pending goes on by itself, and a second would
// write into the same readBuffer.
void Socket::Impl::ioFrame() {
    readThisFrame = 0;
    if (!readPaused || state != State::Connected || !mayRead()) return;
    readPaused = false;
    read();
}

bool Socket::Impl::mayRead() const {
    // Tested before a read, not during it, so inbox can pass the limit: with 65535 bytes unread,
    // one more read may bring it to 81919.
    return readThisFrame < Socket::kMaxReadPerFrame && inbox.size() < Socket::kMaxUnread;
}

std::shared_ptr<Socket> Socket::Impl::ownerSocket() const {
    return std::static_pointer_cast<Socket>(owner.lock());
}

void Socket::Impl::connect(const std::string& host, int port) {
    drop();
    // drop leaves inbox alone so that bytes can still be read after a connection ended; a new
    // connection must not mix with them.
    inbox.clear();
    remoteAddress.clear();
    remotePort = 0;
    localPort = 0;
    if (!io) return;
    stream.emplace(io->context());
    state = State::Connecting;
    auto self = shared_from_this();
    // Taken after drop has raised it, so the handlers below belong to this attempt.
    unsigned s = session;

    std::error_code ec;
    auto address = asio::ip::make_address(host == "localhost" ? "127.0.0.1" : host, ec);
    if (ec || port <= 0 || port > 65535) {
        // Reported like any failed attempt: on a later frame, as an event.
        std::string text = "cannot connect to \"" + host + "\" port " + std::to_string(port);
        // Posted so that the event never arrives inside connect itself; a listener added right
        // after the call still hears it.
        asio::post(io->context(), [self, s, text] {
            if (self->session == s && self->state == State::Connecting) self->failed(text);
        });
        return;
    }

    timer.emplace(io->context());
    timer->expires_after(std::chrono::milliseconds(timeoutMs));
    timer->async_wait([self, s](const std::error_code& e) {
        // Resetting the timer cancels the wait with an error, but a wait that had already expired
        // can still arrive without one, hence the session and state tests.
        if (e || self->session != s || self->state != State::Connecting) return;
        self->failed("connection timed out");
    });
    stream->async_connect({address, static_cast<unsigned short>(port)}, [self, s](const std::error_code& e) {
        if (self->session != s || self->state != State::Connecting) return;
        if (e) {
            self->failed(e.message());
            return;
        }
        self->established();
        if (auto o = self->ownerSocket()) o->dispatchEvent(Event::CONNECT);
        if (self->session == s && self->state == State::Connected) self->read();
    });
}

void Socket::Impl::established() {
    state = State::Connected;
    timer.reset();
    std::error_code ec;
    auto remote = stream->remote_endpoint(ec);
    if (!ec) {
        remoteAddress = remote.address().to_string();
        remotePort = remote.port();
    }
    auto local = stream->local_endpoint(ec);
    if (!ec) localPort = local.port();
}

// Only one read may be pending, since all share readBuffer. With 10000 bytes already read this
// frame, room is 16384 - 10000 = 6384.
void Socket::Impl::read() {
    auto self = shared_from_this();
    unsigned s = session;
    // No more than this frame's budget has left.
    size_t room = std::min(readBuffer.size(), Socket::kMaxReadPerFrame - readThisFrame);
    stream->async_read_some(asio::buffer(readBuffer.data(), room), [self, s](const std::error_code& e, size_t n) {
        if (self->session != s || self->state != State::Connected) return;
        if (e) {
            self->ended(e);
            return;
        }
        self->inbox.insert(self->inbox.end(), self->readBuffer.begin(), self->readBuffer.begin() + n);
        self->readThisFrame += n;
        if (auto o = self->ownerSocket()) o->dispatchEvent(Socket::SOCKET_DATA);
        // The listener may have closed or reconnected. The session alone does not tell: close
        // leaves it unchanged while bytes are still being sent, and only the state shows it.
        if (self->session != s || self->state != State::Connected) return;
        if (self->mayRead())
            self->read();
        else
            self->readPaused = true;
    });
}

void Socket::Impl::flush() {
    if (state != State::Connected || unflushed.empty()) return;
    // A write is running: sending must not change under it, and asio forbids overlapping writes on
    // one stream, so these bytes wait their turn.
    if (!sending.empty()) {
        queued.insert(queued.end(), unflushed.begin(), unflushed.end());
        unflushed.clear();
        return;
    }
    sending.swap(unflushed);
    writeSending();
}

// The handler holds the Impl, and with it the buffer, until the write ends, even when the Socket
// is gone.
void Socket::Impl::writeSending() {
    auto self = shared_from_this();
    unsigned s = session;
    asio::async_write(*stream, asio::buffer(sending), [self, s](const std::error_code& e, size_t) {
        if (self->session != s) return;
        self->sending.clear();
        if (e) {
            // Any other state means this side has already called close, so the failure is not
            // reported.
            if (self->state == State::Connected)
                self->ended(e);
            else
                self->drop();
            return;
        }
        if (!self->queued.empty()) {
            // Everything flushed meanwhile goes out as one write: if B and C were flushed while A
            // was being sent, they leave together after A.
            self->sending.swap(self->queued);
            self->writeSending();
        } else if (self->closeWhenSent) {
            self->drop();
        }
    });
}

// Bytes written but never flushed are discarded. When a write is running, the session must stay as
// it is, or the write's handler would return before sending queued and dropping the stream.
void Socket::Impl::close() {
    state = State::Closed;
    unflushed.clear();
    if (sending.empty() || !stream) {
        drop();
        return;
    }
    // Let the bytes already flushed go out; nothing more is read.
    closeWhenSent = true;
    timer.reset();
    std::error_code ec;
    stream->shutdown(asio::ip::tcp::socket::shutdown_receive, ec);
}

// The socket is dropped and marked Closed before the event, so a listener may call connect from
// inside it. Nothing here changes the state afterwards.
void Socket::Impl::ended(const std::error_code& error) {
    drop();
    state = State::Closed;
    auto o = ownerSocket();
    if (!o) return;
    if (peerClosed(error))
        o->dispatchEvent(Event::CLOSE);
    else
        o->dispatchEvent(std::make_shared<IOErrorEvent>(IOErrorEvent::IO_ERROR, error.message()));
}

void Socket::Impl::failed(const std::string& text) {
    drop();
    state = State::Closed;
    if (auto o = ownerSocket()) o->dispatchEvent(std::make_shared<IOErrorEvent>(IOErrorEvent::IO_ERROR, text));
}

// Leaves state, inbox and the peer's address as they are; callers set the state themselves.
void Socket::Impl::drop() {
    ++session;
    readPaused = false;
    timer.reset();
    if (stream) {
        std::error_code ec;
        stream->close(ec);
        stream.reset();
    }
    unflushed.clear();
    sending.clear();
    queued.clear();
    closeWhenSent = false;
}

Socket::Socket() : impl_(std::make_shared<Impl>(IoService::current())) {}

Socket::~Socket() {
    impl_->owner.reset();
    impl_->close();
}

void Socket::connect(std::string_view host, int port) {
    // An object that no shared_ptr owns gives an empty pointer here, and its events are then
    // skipped.
    impl_->owner = weak_from_this();
    impl_->connect(std::string(host), port);
}

bool Socket::connected() const { return impl_->state == Impl::State::Connected; }

int Socket::timeout() const { return impl_->timeoutMs; }

// Takes effect at the next connect, which reads it when it arms the timer. Zero does not mean
// unlimited: the wait expires at once.
void Socket::setTimeout(int ms) { impl_->timeoutMs = std::max(ms, 0); }

size_t Socket::bytesAvailable() const { return impl_->inbox.size(); }

// With 10 bytes waiting, a count of 4 takes the first 4 and leaves 6. Making room does not restart
// a paused read; the next ioFrame does.
std::vector<uint8_t> Socket::readBytes(size_t count) {
    auto& inbox = impl_->inbox;
    size_t n = count == 0 ? inbox.size() : std::min(count, inbox.size());
    std::vector<uint8_t> out(inbox.begin(), inbox.begin() + static_cast<std::ptrdiff_t>(n));
    inbox.erase(inbox.begin(), inbox.begin() + static_cast<std::ptrdiff_t>(n));
    return out;
}

void Socket::writeBytes(std::span<const uint8_t> bytes) {
    if (!connected()) return;
    impl_->unflushed.insert(impl_->unflushed.end(), bytes.begin(), bytes.end());
}

void Socket::flush() { impl_->flush(); }

void Socket::close() { impl_->close(); }

const std::string& Socket::remoteAddress() const { return impl_->remoteAddress; }

int Socket::remotePort() const { return impl_->remotePort; }

int Socket::localPort() const { return impl_->localPort; }

}  // namespace rt
