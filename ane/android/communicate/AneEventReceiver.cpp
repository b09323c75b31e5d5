#include "ane/android/communicate/AneEventReceiver.h"

#include <memory>
#include <optional>

#include "ane/android/communicate/AndroidCommunicateANE.h"
#include "ane/android/communicate/AndroidCommunicateEvent.h"
#include "ane/android/communicate/AndroidUDP.h"
#include "ane/android/communicate/AndroidUDPEvent.h"
#include "ane/android/communicate/AneDeubgLevel.h"
#include "rt/ByteArray.h"
#include "rt/Log.h"

namespace qarn {

namespace {
constexpr const char* kTracePrefix = "[AndroidCommunicateANE] ";
}

void AneEventReceiver::contextStatusHandler(const rt::StatusEvent& event) {
    std::optional<std::string> logLine;
    std::optional<std::string> errorLine;
    std::optional<std::string> eventType;
    std::optional<std::string> param;
    if (event.code == JAVA_LOG) {
        logLine = event.level;
    } else if (event.code == JAVA_ERROR) {
        errorLine = event.level;
    } else {
        eventType = event.code;
        if (!event.level.empty()) param = event.level;
        if (event.code == AndroidCommunicateEvent::UDP_RECEIVE_MESSAGE) announceDatagram(event.level);
    }

    if (eventType && debugLevel_ >= AneDeubgLevel::EVENTS)
        rt::Log::trace(kTracePrefix + std::string("event: ") + *eventType + (param ? ", " + *param : ""));
    if (errorLine && debugLevel_ >= AneDeubgLevel::EVENTS_AND_ERRORS)
        rt::Log::trace(kTracePrefix + std::string("error: ") + *errorLine);
    if (logLine && debugLevel_ >= AneDeubgLevel::VERBOSE) rt::Log::trace(kTracePrefix + std::string("log: ") + *logLine);

    if (eventType && owner_) owner_->dispatchEvent(std::make_shared<AndroidCommunicateEvent>(*eventType, param));
}

void AneEventReceiver::announceDatagram(const std::string& sender) {
    auto comma = sender.find(',');
    std::string ip = sender.substr(0, comma);
    int port = comma == std::string::npos ? 0 : rt::Value(sender.substr(comma + 1)).toInt();
    // The bytes of this announcement can be fetched only now, before the next one.
    auto data = AndroidCommunicateANE::callFunc("getUdpCacheData").as<rt::ByteArray>();
    if (!data) data = std::make_shared<rt::ByteArray>();
    data->setPosition(0);
    AndroidUDP::getInstace()->dispatchEvent(
        std::make_shared<AndroidUDPEvent>(AndroidUDPEvent::RECEIVE, std::move(ip), port, std::move(data)));
}

}  // namespace qarn
