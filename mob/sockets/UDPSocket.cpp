/*
 * Wraps the shared AndroidUDP instance. An outgoing value becomes one tag byte and a payload; an
 * incoming datagram goes from the RECEIVE event through the peer filter and readDatagram to the
 * handlers. createDatagram and readDatagram must agree on the tags and encodings. The RECEIVE
 * listener is added with the first handler and stays until the destructor, even when the handlers
 * are all removed.
 */
#include "mob/sockets/UDPSocket.h"

#include <algorithm>

#include "ane/android/communicate/AndroidUDP.h"
#include "ane/android/communicate/AndroidUDPEvent.h"
#include "mob/sockets/UdpDataType.h"
#include "rt/Amf3.h"
#include "rt/ScriptError.h"

namespace qarn {

UDPSocket::~UDPSocket() {
    if (onReceive_) AndroidUDP::getInstace()->removeEventListener(AndroidUDPEvent::RECEIVE, onReceive_);
}

bool UDPSocket::listen(int port) {
    auto* udp = AndroidUDP::getInstace();
    udp->setReceiveBufferLength(BUFFER_LENGTH);
    udp->setReceiveBufferTimeout(RECEIVE_TIME_OUT);
    return udp->listen(port).toBool();
}

void UDPSocket::unListen() { AndroidUDP::getInstace()->unListen(); }

void UDPSocket::addDataHandler(const DataHandler& func) {
    if (!func) return;
    if (std::find(handlers_.begin(), handlers_.end(), func) == handlers_.end()) handlers_.push_back(func);
    if (onReceive_) return;
    // The listener holds the socket weakly. A strong pointer would keep the socket alive as long
    // as the listener is registered, and the destructor that removes it would not run.
    std::weak_ptr<Object> owner = weak_from_this();
    if (owner.expired()) throw rt::ScriptError("UDPSocket: make it with std::make_shared");
    onReceive_ = [owner](rt::Event& e) {
        auto socket = std::static_pointer_cast<UDPSocket>(owner.lock());
        auto* datagram = e.as<AndroidUDPEvent>();
        if (socket && datagram) socket->receive(*datagram);
    };
    AndroidUDP::getInstace()->addEventListener(AndroidUDPEvent::RECEIVE, onReceive_);
}

void UDPSocket::removeDataHandler(const DataHandler& func) { std::erase(handlers_, func); }

void UDPSocket::send(const std::string& ip, int port, const rt::Value& msg) {
    AndroidUDP::getInstace()->send(ip, port, createDatagram(msg));
}

void UDPSocket::sendBroadcast(int port, const rt::Value& msg) {
    AndroidUDP::getInstace()->sendBoardcast(port, createDatagram(msg));
}

void UDPSocket::setPeer(std::string ip, int port) {
    peerIp_ = std::move(ip);
    peerPort_ = port;
}

void UDPSocket::clearPeer() {
    peerIp_.reset();
    peerPort_ = 0;
}

rt::ByteArrayPtr UDPSocket::createDatagram(const rt::Value& msg) {
    auto datagram = std::make_shared<rt::ByteArray>();
    if (msg.isString()) {
        datagram->writeByte(TAG_STRING);
        datagram->writeUTFBytes(msg.toString());
    } else if (auto bytes = msg.as<rt::ByteArray>()) {
        // Byte arrays are picked out before the last branch, which would encode them as AMF3
        // instead of sending their bytes as they are.
        datagram->writeByte(TAG_BYTEARRAY);
        datagram->writeBytes(*bytes);
    } else {
        datagram->writeByte(TAG_OBJECT);
        rt::Amf3::write(*datagram, msg);
    }
    // The length includes the tag byte, so a payload has at most BUFFER_LENGTH - 1 bytes. A longer
    // one throws before anything is sent.
    if (datagram->length() > static_cast<size_t>(BUFFER_LENGTH)) throw rt::ScriptError(OVER_BUFFER);
    datagram->setPosition(0);
    return datagram;
}

std::shared_ptr<UDPDataVO> UDPSocket::readDatagram(const std::string& ip, int port, const rt::ByteArray& datagram) {
    auto vo = rt::make<UDPDataVO>(ip, port);
    const auto& bytes = datagram.bytes();
    // An empty datagram still gives an object, with dataType 0 and no payload, as does an unknown
    // tag, and both reach the handlers.
    if (bytes.empty()) return vo;
    auto payload = std::make_shared<rt::ByteArray>(std::vector<uint8_t>(bytes.begin() + 1, bytes.end()));
    switch (bytes[0]) {
        case TAG_STRING:
            vo->dataType = UdpDataType::STRING;
            vo->setData(payload->toString());
            break;
        case TAG_BYTEARRAY:
            vo->dataType = UdpDataType::BYTEARRAY;
            vo->setData(payload);
            break;
        case TAG_OBJECT:
            try {
                vo->setData(rt::Amf3::read(*payload));
            } catch (const rt::ScriptError&) {
                // Unlike an unknown tag, a payload that does not decode gives null, and receive
                // then discards the datagram.
                return nullptr;
            }
            vo->dataType = UdpDataType::OBJECT;
            break;
        default:
            break;
    }
    return vo;
}

void UDPSocket::receive(const AndroidUDPEvent& e) {
    if (handlers_.empty() || !e.data) return;
    // Without a peer every sender is heard, and peer port 0 stands for any port of that address.
    // With peer port 9000, a datagram from the same address but port 9001 is ignored.
    if (peerIp_ && (e.ip != *peerIp_ || (peerPort_ != 0 && e.port != peerPort_))) return;
    auto vo = readDatagram(e.ip, e.port, *e.data);
    if (!vo) return;
    // A handler may add or remove handlers while it runs, so the loop walks a copy and checks the
    // live list before each call. One removed by an earlier handler is skipped, and one added
    // meanwhile waits for the next datagram.
    auto handlers = handlers_;
    for (auto& handler : handlers)
        if (std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end()) handler->invoke({vo});
}

}  // namespace qarn
