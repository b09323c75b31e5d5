/*
 * Sorts each status, announces a datagram on AndroidUDP where there is one, then traces the report
 * and dispatches it on the owner.
 */
#include "ane/android/communicate/AneEventReceiver.h"

#include <memory>

#include "ane/android/communicate/AndroidCommunicateANE.h"
#include "ane/android/communicate/AndroidCommunicateEvent.h"
#include "ane/android/communicate/AndroidUDP.h"
#include "ane/android/communicate/AndroidUDPEvent.h"
#include "ane/StatusReport.h"
#include "rt/ByteArray.h"

namespace qarn {

namespace {
constexpr const char* kTracePrefix = "[AndroidCommunicateANE] ";
}

void AneEventReceiver::contextStatusHandler(const rt::StatusEvent& event) {
    StatusReport report = StatusReport::of(event);
    // The fetch comes before the trace and the general event, so listeners of either event run
    // after the cached bytes have been taken.
    if (event.code == AndroidCommunicateEvent::UDP_RECEIVE_MESSAGE) announceDatagram(event.level);
    report.trace(kTracePrefix, debugLevel_);
    if (report.eventType && owner_)
        owner_->dispatchEvent(std::make_shared<AndroidCommunicateEvent>(*report.eventType, report.param));
}

void AneEventReceiver::announceDatagram(const std::string& sender) {
    // "host,17478" gives ip "host" and port 17478. Without a comma, substr takes the whole text as
    // the ip and the port is 0.
    auto comma = sender.find(',');
    std::string ip = sender.substr(0, comma);
    int port = comma == std::string::npos ? 0 : rt::Value(sender.substr(comma + 1)).toInt();
    // The bytes of this announcement can be fetched only now, before the next one.
    auto data = AndroidCommunicateANE::callFunc("getUdpCacheData").as<rt::ByteArray>();
    // Listeners get an empty array, not null, when the call gives no byte array.
    if (!data) data = std::make_shared<rt::ByteArray>();
    data->setPosition(0);
    AndroidUDP::getInstace()->dispatchEvent(
        std::make_shared<AndroidUDPEvent>(AndroidUDPEvent::RECEIVE, std::move(ip), port, std::move(data)));
}

}  // namespace qarn
