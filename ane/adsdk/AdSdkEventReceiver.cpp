/*
 * Traces each status, sorts it with StatusReport and dispatches events on the wrapper until detach
 * clears the pointer to it.
 */
#include "ane/adsdk/AdSdkEventReceiver.h"

#include <memory>

#include "ane/adsdk/AdSdkANE.h"
#include "ane/adsdk/AdSdkEvent.h"
#include "ane/StatusReport.h"
#include "rt/Log.h"

namespace qarn {

namespace {
constexpr const char* kTracePrefix = "[AdSdkANE] ";
}

void AdSdkEventReceiver::contextStatusHandler(const rt::StatusEvent& event) {
    rt::Log::trace(kTracePrefix + std::string("receive: ") + event.type() + " " + event.code);
    if (!owner_) return;

    StatusReport report = StatusReport::of(event);
    // This code keeps its event type and gains a log line as well, so trace level 3 writes two
    // lines for it.
    if (event.code == AdSdkEvent::SDK_INIT_OK)
        report.logLine = "SDK INIT OK, version:" + owner_->getSdkVersion().toString();
    report.trace(kTracePrefix, debugLevel_);
    if (report.eventType) owner_->dispatchEvent(std::make_shared<AdSdkEvent>(*report.eventType, report.param));
}

}  // namespace qarn
