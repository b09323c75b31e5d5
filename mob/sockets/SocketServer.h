#pragma once
// The host's end of the LAN connection: listens on a port, keeps every accepted
// connection with a packet buffer of its own and raises SocketEvent for connections
// coming and going and for each whole packet. One process-wide instance.
//
// A connection that sends a length field no sender writes, or that fails with an
// input/output error, is closed and reported as CLIENT_DIS_CONNECT. A connection's packets
// come at most PacketPump::MAX_PACKETS_PER_FRAME a frame, the rest on later frames, and
// all connections share one PacketBudget of bytes a frame, in turns; an admitted one does
// not wait for its turn.
//
// A connection has HANDSHAKE_TIMEOUT_MS to be admitted (`admit`, when its owner accepts
// its join); one that is not is closed and reported as CLIENT_DIS_CONNECT. At most
// MAX_CLIENTS connections are kept: when they are all taken, the oldest one not yet
// admitted that has delivered a packet (failing one, the oldest not admitted) is closed
// (and reported) to make room, so that a guest whose join still waits for its turn is not
// pushed out by a stream of newcomers; when all are admitted, the new one is closed at
// once without an event.
//
//   SocketServer::I()->addEventListener(SocketEvent::RECEIVE_DATA, onPacket);
//   SocketServer::I()->bind(17511);
//   SocketServer::I()->sendJson(guest, message);
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mob/sockets/PacketPump.h"
#include "rt/EventDispatcher.h"
#include "rt/Listener.h"
#include "rt/ServerSocket.h"
#include "rt/Socket.h"

namespace qarn {

class SocketServer : public rt::EventDispatcher {
public:
    RT_CLASS("net.korrin.game.qarn.mob.sockets::SocketServer")
    static constexpr size_t MAX_CLIENTS = 8;
    static constexpr double HANDSHAKE_TIMEOUT_MS = 5000;

    static SocketServer* I();

    // True while bound or after a connection was accepted; false after `close` or when the
    // listening socket closed.
    bool connected() const { return connected_; }

    // Closes first, then listens on `port` of `address` (all local addresses by default).
    // A failure is swallowed: nothing is raised and `connected` stays false.
    void bind(int port, std::string_view address = rt::ServerSocket::kAllAddresses);
    // Closes every accepted connection and the listening socket; raises nothing.
    void close();

    // Frames the value (a raw packet for a byte array) and writes it to `client`; nothing
    // for a null client. ScriptError when the connection is closed.
    void send(const rt::SocketPtr& client, const rt::Value& data);
    // Marks `client` as past its handshake: it is no longer closed for being slow to join.
    void admit(const rt::SocketPtr& client);

    // The JSON text of `data`, sent as a string value.
    void sendJson(const rt::SocketPtr& client, const rt::Value& data);
    // To every accepted connection in order; errors are swallowed.
    void sendAll(const rt::Value& obj);
    // To the first accepted connection from `ip`, if any.
    void sendByIP(const std::string& ip, const rt::Value& obj);
    rt::SocketPtr getClientByIP(const std::string& ip) const;

    // The bound local port, 0 when unbound.
    int port() const;
    std::vector<rt::SocketPtr> clients() const;

private:
    struct Connection {
        rt::SocketPtr socket;
        std::shared_ptr<PacketPump> pump;
        rt::Listener onData;
        rt::Listener onEnd;
        // Runtime time of the acceptance.
        double acceptedAt = 0;
        bool admitted = false;
        // A packet of it was delivered.
        bool heard = false;
        bool open = true;
    };
    using ConnectionPtr = std::shared_ptr<Connection>;

    SocketServer() = default;
    void accept(const rt::SocketPtr& socket);
    bool deliver(const ConnectionPtr& connection, const rt::ByteArrayPtr& body);
    // Closes a connection this side gives up on and reports it gone.
    void drop(const ConnectionPtr& connection, const std::string& why);
    // Takes the connection out of the list and stops hearing it.
    void forget(const ConnectionPtr& connection);
    void listeningClosed();

    std::shared_ptr<rt::ServerSocket> server_;
    rt::Listener onConnect_;
    rt::Listener onServerClose_;
    std::vector<ConnectionPtr> connections_;
    const std::shared_ptr<PacketBudget> budget_ = std::make_shared<PacketBudget>();
    bool connected_ = false;
};

}  // namespace qarn
