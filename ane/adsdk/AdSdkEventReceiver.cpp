#include "ane/adsdk/AdSdkEventReceiver.h"

#include <memory>
#include <optional>

#include "ane/adsdk/AdSdkANE.h"
#include "ane/adsdk/AdSdkDeubgLevel.h"
#include "ane/adsdk/AdSdkEvent.h"
#include "rt/Log.h"

namespace qarn {

namespace {
constexpr const char* kTracePrefix = "[AdSdkANE] ";
}

void AdSdkEventReceiver::contextStatusHandler(const rt::StatusEvent& event) {
    rt::Log::trace(kTracePrefix + std::string("receive: ") + event.type() + " " + event.code);
    if (!owner_) return;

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
        if (event.code == AdSdkEvent::SDK_INIT_OK)
            logLine = "SDK INIT OK, version:" + owner_->getSdkVersion().toString();
    }

    if (eventType && debugLevel_ >= AdSdkDeubgLevel::EVENTS)
        rt::Log::trace(kTracePrefix + std::string("event: ") + *eventType + (param ? ", " + *param : ""));
    if (errorLine && debugLevel_ >= AdSdkDeubgLevel::EVENTS_AND_ERRORS)
        rt::Log::trace(kTracePrefix + std::string("error: ") + *errorLine);
    if (logLine && debugLevel_ >= AdSdkDeubgLevel::VERBOSE) rt::Log::trace(kTracePrefix + std::string("log: ") + *logLine);

    if (eventType) owner_->dispatchEvent(std::make_shared<AdSdkEvent>(*eventType, param));
}

}  // namespace qarn
