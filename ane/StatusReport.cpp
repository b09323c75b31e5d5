/*
 * Sorts a native status into one of three optional slots by its code, then writes each filled slot
 * whose level is reached. The slots are tested one by one, so a report to which a caller adds a
 * second line traces both.
 */
#include "ane/StatusReport.h"

#include "rt/Log.h"

namespace qarn {

StatusReport StatusReport::of(const rt::StatusEvent& event) {
    StatusReport r;
    if (event.code == JAVA_LOG) {
        r.logLine = event.level;
    } else if (event.code == JAVA_ERROR) {
        r.errorLine = event.level;
    } else {
        r.eventType = event.code;
        if (!event.level.empty()) r.param = event.level;
    }
    return r;
}

void StatusReport::trace(std::string_view prefix, int debugLevel) const {
    std::string p(prefix);
    if (eventType && debugLevel >= 1) rt::Log::trace(p + "event: " + *eventType + (param ? ", " + *param : ""));
    if (errorLine && debugLevel >= 2) rt::Log::trace(p + "error: " + *errorLine);
    if (logLine && debugLevel >= 3) rt::Log::trace(p + "log: " + *logLine);
}

}  // namespace qarn
