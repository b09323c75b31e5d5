#pragma once
// Turns the communication extension's status reports into the wrapper's events:
// "JAVA_LOG" and "JAVA_ERROR" are log and error lines of the native side, only traced;
// every other code is an AndroidCommunicateEvent of that type on the owner. A received
// datagram ("UDP_RECEIVE_MESSAGE", level "address,port") has its bytes fetched at once
// and goes out as AndroidUDPEvent on AndroidUDP first.
#include <string>

#include "rt/EventDispatcher.h"
#include "rt/StatusEvent.h"

namespace qarn {

class AneEventReceiver : public rt::Object {
public:
    RT_CLASS("net.korrin.ane.android.communicate::AneEventReceiver")

    // `owner` gets the events; it outlives the receiver's use (it owns the receiver).
    AneEventReceiver(rt::EventDispatcher* owner, int debugLevel) : owner_(owner), debugLevel_(debugLevel) {}

    void contextStatusHandler(const rt::StatusEvent& event);

private:
    void announceDatagram(const std::string& sender);

    rt::EventDispatcher* owner_;
    int debugLevel_;
};

}  // namespace qarn
