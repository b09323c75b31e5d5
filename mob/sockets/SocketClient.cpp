/*
 * Connects to the host and turns socket events into SocketEvents. Incoming bytes go from the
 * socket through the pump to deliver(), which raises one event for each packet; outgoing values
 * are framed by PacketUtils and written at once. Whichever way the connection finishes, closed_ is
 * set and stays set, and it silences later events.
 */
#include "mob/sockets/SocketClient.h"

#include <exception>
#include <memory>

#include "mob/sockets/PacketUtils.h"
#include "mob/sockets/SocketEvent.h"
#include "rt/IOErrorEvent.h"
#include "rt/Json.h"
#include "rt/Log.h"

namespace qarn {

SocketClient::SocketClient() : socket_(std::make_shared<rt::Socket>()) {
    socket_->addEventListener(rt::Event::CONNECT, [this] {
        if (closed_) return;
        isConnected_ = true;
        dispatchEvent(std::make_shared<SocketEvent>(SocketEvent::CLIENT_CONNECT));
    });
    socket_->addEventListener(rt::Socket::SOCKET_DATA, [this] {
        if (pump_) pump_->pump();
    });
    socket_->addEventListener(rt::Event::CLOSE, [this] { ended(SocketEvent::CLOSE); });
    socket_->addEventListener(rt::Event::IO_ERROR, [this](rt::Event& e) {
        auto* io = e.as<rt::IOErrorEvent>();
        ended(SocketEvent::ERROR, io ? io->text : "");
    });
}

SocketClient::~SocketClient() {
    // The socket may still be delivering one of its events: none of ours may run.
    socket_->removeAllListeners();
    // The pump may outlive this client while it is inside a handler, so it is told to stop.
    if (pump_) pump_->stop();
    socket_->close();
}

void SocketClient::connect(const std::string& host, int port) {
    if (closed_) return;
    if (!pump_) {
        // The handlers hold the client weakly: the client owns the pump and the pump owns the
        // handlers, so a strong pointer would form a cycle that is never freed.
        std::weak_ptr<SocketClient> weak = std::static_pointer_cast<SocketClient>(weak_from_this().lock());
        pump_ = std::make_shared<PacketPump>(
            socket_, PacketPump::Handlers{.deliver = [weak](const rt::ByteArrayPtr& body) {
                                              // A listener may drop the last owner of this client.
                                              auto keep = weak.lock();
                                              return keep && keep->deliver(body);
                                          },
                                          .broken = [weak] {
                                              auto keep = weak.lock();
                                              if (!keep || keep->closed_) return;
                                              rt::Log::trace("SocketClient: bad packet length from " +
                                                             keep->socket_->remoteAddress() + ", connection closed");
                                              // The socket is closed directly because this class's
                                              // close() would set closed_, and ended() would then
                                              // return without raising CLOSE.
                                              keep->socket_->close();
                                              keep->ended(SocketEvent::CLOSE);
                                          },
                                          .frame = nullptr},
            std::make_shared<PacketBudget>());
    }
    socket_->connect(host, port);
}

void SocketClient::close() {
    // Set before the socket closes, so that a CLOSE event raised by that call is ignored in
    // ended().
    closed_ = true;
    if (pump_) pump_->stop();
    isConnected_ = false;
    try {
        socket_->close();
    } catch (const std::exception&) {
        // Closing a connection that failed already: nothing to do.
    }
}

void SocketClient::send(const rt::Value& msg) {
    if (!isConnected_ || closed_) return;
    // Stands outside the try block: a body over the length limit throws ScriptError to the caller,
    // unlike a write error.
    auto packet = PacketUtils::createPacket(msg);
    try {
        socket_->writeBytes(packet->bytes());
        socket_->flush();
    } catch (const std::exception&) {
        // A connection breaking under the write reports itself as ERROR or CLOSE.
    }
}

void SocketClient::sendJSON(const rt::Value& msg) { send(rt::Json::stringify(msg)); }

bool SocketClient::deliver(const rt::ByteArrayPtr& body) {
    if (closed_) return false;
    dispatchEvent(std::make_shared<SocketEvent>(SocketEvent::RECEIVE_DATA, nullptr, body));
    // Checked again after the dispatch, since a listener may have called close(); false then makes
    // the pump stop.
    return !closed_;
}

void SocketClient::ended(const char* type, std::string error) {
    // Lets only the first end through, so an error followed by a close raises ERROR alone.
    if (closed_) return;
    // A listener may drop the last owner of this client while it hears the end.
    auto keep = weak_from_this().lock();
    // The state changes before the dispatch, so listeners already see isConnected() as false and a
    // send() from them does nothing.
    closed_ = true;
    isConnected_ = false;
    if (pump_) pump_->stop();
    dispatchEvent(std::make_shared<SocketEvent>(type, nullptr, nullptr, std::move(error)));
}

}  // namespace qarn
