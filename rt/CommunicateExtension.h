#pragma once
// The communication extension on the desktop: UDP datagrams for LAN play, on the
// runtime's socket loop (IoService). Extension id "net.korrin.ane.android.communicate.Extension".
//
// Functions (results are Booleans: true when done):
//   "udpListen" (port)                 receive datagrams on the port, on all local addresses
//   "udpUnListen" ()                   stop receiving
//   "setUdpReceiveBufferLength" (n)    longer datagrams are cut to n bytes (default 1024)
//   "setUdpReceiveTimeout" (ms)        accepted; receiving is polled each frame, nothing waits
//   "udpSend" (address, port, bytes)   one datagram, from the listening port when listening
//   "udpSendBoardcast" (port, bytes)   one datagram to IoService::broadcastAddress()
//   "udpDispose" ()                    stop receiving and release every socket
//   "getUdpCacheData" ()               the bytes of the datagram being announced (a new
//                                      ByteArray at position 0); empty outside that announcement
// Status: each received datagram is announced as "UDP_RECEIVE_MESSAGE" with the level
// "address,port" of its sender, from the runtime's Input phase; its bytes can be fetched
// only inside that event's handlers. Failures of the native side arrive as "JAVA_ERROR"
// with the reason as level, on a later frame.
//
//   auto udp = rt::ExtensionContext::create(rt::CommunicateExtension::ID);
//   udp->addEventListener(rt::StatusEvent::STATUS, [&](rt::Event& e) {
//       if (e.as<rt::StatusEvent>()->code == "UDP_RECEIVE_MESSAGE") bytes = udp->call("getUdpCacheData");
//   });
//   udp->call("udpListen", {17478});
#include <memory>
#include <string>

#include "rt/ExtensionContext.h"

namespace rt {

class CommunicateExtension : public ExtensionContext {
public:
    static constexpr const char* ID = "net.korrin.ane.android.communicate.Extension";
    static constexpr const char* UDP_RECEIVE_MESSAGE = "UDP_RECEIVE_MESSAGE";
    static constexpr const char* JAVA_ERROR = "JAVA_ERROR";
    static constexpr int kDefaultBufferLength = 1024;

    // Needs a running runtime (ScriptError otherwise).
    CommunicateExtension();
    ~CommunicateExtension() override;

private:
    struct Impl;
    void onDispose() override;

    std::shared_ptr<Impl> impl_;
};

}  // namespace rt
