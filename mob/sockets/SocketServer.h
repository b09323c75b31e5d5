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
// its join); one that is not is closed and reported as CLIENT_DIS_CONNECT. Room is made by
// what connections send, not by their age alone, so that a storm of newcomers cannot push
// out a guest before its join is read: a connection not admitted is given up on once it
// has delivered a packet (its owner did not admit it), once the next packet it sends
// announces more than MAX_JOIN_BYTES (no join is that long), or once FIRST_WORDS_MS passed
// with neither; until then it may be a guest about to join. When a connection comes and
// MAX_CLIENTS or more are open, the connections given up on are closed (and reported) to
// make room, those that delivered a packet first, then those that announced a long one,
// then the silent ones, oldest first, until fewer than MAX_CLIENTS are open; the newcomer
// is kept beside connections that may still join up to MAX_CONNECTIONS. It is closed at
// once, without an event, when MAX_CONNECTIONS are open and none is given up on, or when
// MAX_CLIENTS are admitted.
//
//   SocketServer::I()->addEventListener(SocketEvent::RECEIVE_DATA, onPacket);
//   SocketServer::I()->bind(17511);
//   SocketServer::I()->sendJson(guest, message);
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mob/sockets/PacketPump.h"
#include "mob/sockets/TraceLimit.h"
#include "rt/EventDispatcher.h"
#include "rt/Listener.h"
#include "rt/ServerSocket.h"
#include "rt/Socket.h"

namespace qarn {

class SocketServer : public rt::EventDispatcher {
public:
    RT_CLASS("net.korrin.game.qarn.mob.sockets::SocketServer")
    static constexpr size_t MAX_CLIENTS = 8;
    static constexpr size_t MAX_CONNECTIONS = 128;
    static constexpr double HANDSHAKE_TIMEOUT_MS = 5000;
    // A guest sends its join as soon as it is connected, in a frame or two.
    static constexpr double FIRST_WORDS_MS = 1000;
    static constexpr size_t MAX_JOIN_BYTES = 1024;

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
    // Closes the connections given up on until fewer than MAX_CLIENTS are open; false when
    // the server closed meanwhile (a listener of a report may close it).
    bool makeRoom();
    // How surely a connection not admitted is no guest about to join: 0 while it may be
    // one, then 1 (silent past FIRST_WORDS_MS), 2 (announced a packet no join needs) and 3
    // (delivered a packet and was not admitted).
    int givenUp(const Connection& connection) const;
    bool deliver(const ConnectionPtr& connection, const rt::ByteArrayPtr& body);
    // Closes a connection this side gives up on and reports it gone.
    void drop(const ConnectionPtr& connection, const std::string& why);
    // Takes the connection out of the list and stops hearing it.
    void forget(const ConnectionPtr& connection);
    void listeningClosed();

    // Connections dropped and refused are traced within bounds: peers cause them.
    TraceLimit trace_{"SocketServer"};
    std::shared_ptr<rt::ServerSocket> server_;
    rt::Listener onConnect_;
    rt::Listener onServerClose_;
    std::vector<ConnectionPtr> connections_;
    const std::shared_ptr<PacketBudget> budget_ = std::make_shared<PacketBudget>();
    bool connected_ = false;
};

}  // namespace qarn
