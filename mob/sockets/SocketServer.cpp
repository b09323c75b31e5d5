/*
 * Runs the host's side of the connection. The listening socket's connect event leads to accept,
 * which makes room, gives the newcomer a PacketPump and hooks its socket; the pump then calls back
 * into deliver for a packet and into drop for a bad length or a late join. The methods share
 * connections_, and forget ends a connection's part in it. Events run their listeners at once, and
 * a listener may close a connection or the whole server, so code that goes on after an event looks
 * at `open` or server_ again.
 */
#include "mob/sockets/SocketServer.h"

#include <algorithm>

#include "mob/sockets/PacketUtils.h"
#include "mob/sockets/SocketEvent.h"
#include "rt/Json.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"
#include "rt/ServerSocketConnectEvent.h"

namespace qarn {

SocketServer* SocketServer::I() {
    static const std::shared_ptr<SocketServer> instance(new SocketServer());
    return instance.get();
}

void SocketServer::bind(int port, std::string_view address) {
    close();
    server_ = std::make_shared<rt::ServerSocket>();
    // The listeners are kept in members because removing them later needs the same objects that
    // were added.
    onConnect_ = [this](rt::Event& e) {
        if (auto* connect = e.as<rt::ServerSocketConnectEvent>()) accept(connect->socket);
    };
    onServerClose_ = [this] { listeningClosed(); };
    server_->addEventListener(rt::Event::CONNECT, onConnect_);
    server_->addEventListener(rt::Event::CLOSE, onServerClose_);
    connected_ = server_->bind(port, address);
    // Room in the system's queue for a storm of connections, so that a guest's is not
    // turned away before it is accepted.
    if (connected_) server_->listen(static_cast<int>(MAX_CONNECTIONS));
}

void SocketServer::close() {
    // The list is moved out first, since forget erases from connections_ and would otherwise upset
    // this loop.
    auto connections = std::move(connections_);
    connections_.clear();
    for (auto& c : connections) {
        // The listeners come off before the socket is closed, so that closing it cannot come back
        // through onEnd and raise CLIENT_DIS_CONNECT.
        forget(c);
        if (c->socket->connected()) c->socket->close();
    }
    if (server_) {
        server_->removeEventListener(rt::Event::CONNECT, onConnect_);
        server_->removeEventListener(rt::Event::CLOSE, onServerClose_);
        server_->close();
        server_.reset();
    }
    connected_ = false;
}

// The tests run from the highest rank down, so the highest that applies is returned: a connection
// silent for 1200 ms gives 1, but 2 if its next packet announces 4000 bytes. `admitted` is not
// looked at here, so the caller must skip admitted connections itself.
int SocketServer::givenUp(const Connection& connection) const {
    if (connection.heard) return 3;
    if (auto length = connection.pump->announced(); length && *length > MAX_JOIN_BYTES) return 2;
    return rt::Runtime::current()->now() - connection.acceptedAt >= FIRST_WORDS_MS ? 1 : 0;
}

bool SocketServer::makeRoom() {
    while (connections_.size() >= MAX_CLIENTS) {
        ConnectionPtr surest;
        int rank = 0;
        // The strict comparison keeps the first connection of the highest rank, and accept appends
        // to the list, so that is the oldest: with ranks 1, 3, 3 the second is closed. The search
        // starts anew after each drop, because drop shortens the list and runs listeners.
        for (auto& c : connections_)
            if (!c->admitted)
                if (int r = givenUp(*c); r > rank) {
                    surest = c;
                    rank = r;
                }
        // True even with MAX_CLIENTS or more open: nobody can be given up, and accept applies
        // MAX_CONNECTIONS next.
        if (!surest) return true;
        drop(surest, "closed to make room");
        if (!server_) return false;
    }
    return true;
}

void SocketServer::accept(const rt::SocketPtr& socket) {
    if (!socket) return;
    // Counted before makeRoom, so that a newcomer who is refused anyway costs no waiting
    // connection its place.
    const auto admitted = std::count_if(connections_.begin(), connections_.end(), [](auto& c) { return c->admitted; });
    if (static_cast<size_t>(admitted) >= MAX_CLIENTS) {
        trace_.trace("SocketServer: refused a connection from " + socket->remoteAddress() + ", " +
                     std::to_string(MAX_CLIENTS) + " are admitted");
        socket->close();
        return;
    }
    // The server was closed by a listener meanwhile. The newcomer is not in the list yet, so close
    // did not reach it and it must be closed here.
    if (!makeRoom()) {
        socket->close();
        return;
    }
    if (connections_.size() >= MAX_CONNECTIONS) {
        trace_.trace("SocketServer: refused a connection from " + socket->remoteAddress() + ", " +
                     std::to_string(MAX_CONNECTIONS) + " are open and may still join");
        socket->close();
        return;
    }
    auto connection = std::make_shared<Connection>();
    connection->socket = socket;
    connection->acceptedAt = rt::Runtime::current()->now();
    // The connection owns its pump and listeners, so their lambdas hold it weakly; a strong
    // pointer would form a cycle and keep it from being freed.
    std::weak_ptr<Connection> weak = connection;
    connection->pump = std::make_shared<PacketPump>(
        socket, PacketPump::Handlers{
                    .deliver = [this, weak](const rt::ByteArrayPtr& body) {
                        auto c = weak.lock();
                        return c && deliver(c, body);
                    },
                    .broken = [this, weak] {
                        if (auto c = weak.lock(); c && c->open) drop(c, "bad packet length");
                    },
                    .frame = [this, weak] {
                        auto c = weak.lock();
                        if (c && c->open && !c->admitted &&
                            rt::Runtime::current()->now() - c->acceptedAt >= HANDSHAKE_TIMEOUT_MS)
                            drop(c, "no join in time");
                    }},
        budget_);
    connection->onData = [weak] {
        if (auto c = weak.lock()) c->pump->pump();
    };
    // The peer closed, or the connection failed: either way the guest is gone.
    connection->onEnd = [this, weak] {
        // The lock keeps the connection alive while forget takes it out of the list. The `open`
        // test makes a second end event, such as a close after an error, do nothing.
        auto c = weak.lock();
        if (!c || !c->open) return;
        forget(c);
        dispatchEvent(std::make_shared<SocketEvent>(SocketEvent::CLIENT_DIS_CONNECT, c->socket));
    };
    socket->addEventListener(rt::Socket::SOCKET_DATA, connection->onData);
    socket->addEventListener(rt::Event::CLOSE, connection->onEnd);
    socket->addEventListener(rt::Event::IO_ERROR, connection->onEnd);
    // Listed before the event goes out, so that a CLIENT_CONNECT listener can already admit it or
    // find it in clients().
    connections_.push_back(connection);
    connected_ = true;
    dispatchEvent(std::make_shared<SocketEvent>(SocketEvent::CLIENT_CONNECT, socket));
}

bool SocketServer::deliver(const ConnectionPtr& connection, const rt::ByteArrayPtr& body) {
    if (!connection->open) return false;
    // Set before the listeners run: if they leave the connection open but not admitted, givenUp
    // ranks it 3 from then on.
    connection->heard = true;
    dispatchEvent(std::make_shared<SocketEvent>(SocketEvent::RECEIVE_DATA, connection->socket, body));
    return connection->open;
}

void SocketServer::drop(const ConnectionPtr& connection, const std::string& why) {
    trace_.trace("SocketServer: " + why + ": " + connection->socket->remoteAddress() + ":" +
                   std::to_string(connection->socket->remotePort()) + ", connection closed");
    // Forgetting first turns off onEnd, so closing the socket cannot report the same connection
    // twice, and listeners of the event below no longer find it in the list.
    forget(connection);
    connection->socket->close();
    dispatchEvent(std::make_shared<SocketEvent>(SocketEvent::CLIENT_DIS_CONNECT, connection->socket));
}

void SocketServer::admit(const rt::SocketPtr& client) {
    // A client whose connection has already left the list matches nothing, and the call has no
    // effect.
    for (auto& c : connections_)
        if (c->socket == client) {
            c->admitted = true;
            c->pump->trust();
        }
}

// `connection` must not refer to an element of connections_, because the erase at the end moves
// elements while still comparing with it. Callers pass a pointer of their own.
void SocketServer::forget(const ConnectionPtr& connection) {
    connection->open = false;
    connection->pump->stop();
    connection->socket->removeEventListener(rt::Socket::SOCKET_DATA, connection->onData);
    connection->socket->removeEventListener(rt::Event::CLOSE, connection->onEnd);
    connection->socket->removeEventListener(rt::Event::IO_ERROR, connection->onEnd);
    std::erase(connections_, connection);
}

// Only the arrival of new connections ends here; the accepted ones stay open and listed until they
// end or close is called.
void SocketServer::listeningClosed() {
    if (server_) {
        server_->removeEventListener(rt::Event::CONNECT, onConnect_);
        server_->removeEventListener(rt::Event::CLOSE, onServerClose_);
    }
    dispatchEvent(std::make_shared<SocketEvent>(SocketEvent::CLOSE));
    connected_ = false;
}

void SocketServer::send(const rt::SocketPtr& client, const rt::Value& data) {
    if (!client) return;
    if (!client->connected()) throw rt::ScriptError("SocketServer.send: the connection is closed");
    auto packet = PacketUtils::createPacket(data);
    client->writeBytes(packet->bytes());
    client->flush();
}

void SocketServer::sendJson(const rt::SocketPtr& client, const rt::Value& data) {
    send(client, rt::Json::stringify(data));
}

void SocketServer::sendAll(const rt::Value& obj) {
    // clients() returns a copy, so the loop holds even if the list changes during a send.
    for (auto& client : clients()) {
        try {
            send(client, obj);
        } catch (const rt::ScriptError&) {
            // A connection that went meanwhile; the others still get it.
        }
    }
}

// When no connection has this address the lookup gives null, which send ignores; a connection
// found but closed still throws.
void SocketServer::sendByIP(const std::string& ip, const rt::Value& obj) { send(getClientByIP(ip), obj); }

rt::SocketPtr SocketServer::getClientByIP(const std::string& ip) const {
    for (auto& c : connections_)
        if (c->socket->remoteAddress() == ip) return c->socket;
    return nullptr;
}

int SocketServer::port() const { return server_ ? server_->localPort() : 0; }

std::vector<rt::SocketPtr> SocketServer::clients() const {
    std::vector<rt::SocketPtr> list;
    list.reserve(connections_.size());
    for (auto& c : connections_) list.push_back(c->socket);
    return list;
}

}  // namespace qarn
