/*
 * Runs the listening side of TCP over asio: it binds an acceptor, accepts one connection at a time
 * and hands each to the owner as an event. The public methods work on a shared Impl, which pending
 * completion handlers keep alive, while the Impl knows the server only weakly. bind has to come
 * before listen, and listen starts a chain in which each finished accept starts the next one, or a
 * timed retry after a passing error. drop raises the session number, so handlers begun before it
 * do nothing when they run.
 */
#include "rt/ServerSocket.h"

#include <chrono>
#include <optional>
#include <vector>

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include "rt/IOErrorEvent.h"
#include "rt/IoService.h"
#include "rt/ServerSocketConnectEvent.h"
#include "rt/SocketImpl.h"

namespace rt {

struct ServerSocket::Impl : IoService::Client, std::enable_shared_from_this<ServerSocket::Impl> {
    explicit Impl(IoService& service) : io(&service) { io->attach(this); }
    ~Impl() {
        if (io) io->detach(this);
    }

    // The acceptor and timer use the service's context, so they are released while it still
    // exists. With io null the destructor skips detach and a later bind returns false.
    void ioShutdown() override {
        io = nullptr;
        drop();
    }

    std::shared_ptr<ServerSocket> ownerServer() const { return std::static_pointer_cast<ServerSocket>(owner.lock()); }

    // Drops before it dispatches, so a listener sees the server unbound. A failed listen therefore
    // gives up the bound port too.
    bool fail(const std::string& text) {
        drop();
        if (auto o = ownerServer()) o->dispatchEvent(std::make_shared<IOErrorEvent>(IOErrorEvent::IO_ERROR, text));
        return false;
    }

    // May be called with nothing open. The accepted list is left alone, so closeAll can still
    // reach the connections after an earlier close.
    void drop() {
        ++session;
        retryTimer.reset();
        listening = false;
        localPort = 0;
        if (acceptor) {
            std::error_code ec;
            acceptor->close(ec);
            acceptor.reset();
        }
    }

    void accept() {
        auto self = shared_from_this();
        unsigned s = session;
        // Made before there is a connection, because asio accepts into an existing stream. Until
        // then only the handler owns it.
        auto socket = std::make_shared<Socket>();
        acceptor->async_accept(*socket->impl_->stream, [self, s, socket](const std::error_code& e) {
            // This test has to come first: closing the acceptor in drop also ends the accept with
            // operation_aborted, which would otherwise be sent to the owner as a CLOSE.
            if (self->session != s) return;
            if (e == asio::error::bad_descriptor || e == asio::error::operation_aborted) {
                // The system gave the listening socket up.
                self->drop();
                if (auto o = self->ownerServer()) o->dispatchEvent(Event::CLOSE);
                return;
            }
            if (e) {
                // Out of descriptors or memory, a connection reset while queued: the
                // listening socket is whole, so accepting goes on after a pause.
                self->retry();
                return;
            }
            // Set here because an accepted socket never passes through Socket::connect; without an
            // owner its events would reach nobody.
            socket->impl_->owner = socket;
            socket->impl_->established();
            // Forgets sockets that no longer exist, so the list does not grow with every
            // connection ever accepted.
            std::erase_if(self->accepted, [](const std::weak_ptr<Socket>& w) { return w.expired(); });
            self->accepted.push_back(socket);
            if (auto o = self->ownerServer())
                o->dispatchEvent(std::make_shared<ServerSocketConnectEvent>(Event::CONNECT, socket));
            // Reading starts after the CONNECT event, so the listener can first add its own
            // listeners to the socket. It may also have closed the socket.
            if (socket->connected()) socket->impl_->read();
            // A listener that closed or rebound the server has raised the session; accepting here
            // would then use a missing acceptor or run a second chain.
            if (self->session == s) self->accept();
        });
    }

    void retry() {
        auto self = shared_from_this();
        unsigned s = session;
        retryTimer->expires_after(std::chrono::milliseconds(ServerSocket::kAcceptRetryMs));
        retryTimer->async_wait([self, s](const std::error_code& e) {
            if (!e && self->session == s && self->acceptor) self->accept();
        });
    }

    IoService* io;
    std::weak_ptr<Object> owner;
    std::optional<asio::ip::tcp::acceptor> acceptor;
    std::optional<asio::steady_timer> retryTimer;
    unsigned session = 0;
    bool listening = false;
    int localPort = 0;
    std::vector<std::weak_ptr<Socket>> accepted;
};

ServerSocket::ServerSocket() : impl_(std::make_shared<Impl>(IoService::current())) {}

ServerSocket::~ServerSocket() {
    // Pending handlers can keep the Impl alive after this, so the port is given back by drop and
    // not left to the Impl's destructor.
    impl_->owner.reset();
    impl_->drop();
}

bool ServerSocket::bind(int port, std::string_view address) {
    // Taken here because weak_from_this is still empty while the constructor runs.
    impl_->owner = weak_from_this();
    impl_->drop();
    if (!impl_->io) return false;
    std::error_code ec;
    auto ip = asio::ip::make_address(std::string(address), ec);
    // Checked before the cast below, which would turn 65536 into 0 and so bind any free port.
    if (ec || port < 0 || port > 65535)
        return impl_->fail("cannot bind to \"" + std::string(address) + "\" port " + std::to_string(port));
    asio::ip::tcp::endpoint endpoint(ip, static_cast<unsigned short>(port));
    auto& acceptor = impl_->acceptor.emplace(impl_->io->context());
    acceptor.open(endpoint.protocol(), ec);
    // Rebinding a port whose last connections are still winding down is allowed; a port
    // that another socket listens on is not.
    if (!ec) acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) acceptor.bind(endpoint, ec);
    if (ec) return impl_->fail("cannot bind to port " + std::to_string(port) + ": " + ec.message());
    impl_->localPort = acceptor.local_endpoint(ec).port();
    return true;
}

bool ServerSocket::listen(int backlog) {
    if (!impl_->acceptor) return impl_->fail("cannot listen: the server socket is not bound");
    // A repeated call starts no second accept chain, and its backlog is ignored.
    if (impl_->listening) return true;
    std::error_code ec;
    impl_->acceptor->listen(backlog, ec);
    if (ec) return impl_->fail("cannot listen on port " + std::to_string(impl_->localPort) + ": " + ec.message());
    impl_->listening = true;
    // Made now, while the system still has room: a retry must not need new resources.
    impl_->retryTimer.emplace(impl_->io->context());
    impl_->accept();
    return true;
}

bool ServerSocket::bound() const { return impl_->acceptor.has_value(); }

bool ServerSocket::listening() const { return impl_->listening; }

int ServerSocket::localPort() const { return impl_->localPort; }

void ServerSocket::close() { impl_->drop(); }

void ServerSocket::closeAll() {
    impl_->drop();
    auto sockets = std::move(impl_->accepted);
    impl_->accepted.clear();
    for (auto& w : sockets)
        if (auto s = w.lock()) s->close();
}

}  // namespace rt
