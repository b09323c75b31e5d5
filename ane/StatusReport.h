#pragma once
// What one status report of a native extension means, by the rule both of the makers'
// extensions follow: "JAVA_LOG" is a log line and "JAVA_ERROR" an error line of the native
// side, only traced; every other code is an event of that type whose parameter is the
// level text (none when the level is empty). The trace levels (0 none, 1 events, 2 errors
// too, 3 log lines too) are the same in both wrappers.
#include <optional>
#include <string>
#include <string_view>

#include "rt/StatusEvent.h"

namespace qarn {

struct StatusReport {
    static constexpr const char* JAVA_LOG = "JAVA_LOG";
    static constexpr const char* JAVA_ERROR = "JAVA_ERROR";

    std::optional<std::string> logLine;
    std::optional<std::string> errorLine;
    std::optional<std::string> eventType;
    std::optional<std::string> param;

    static StatusReport of(const rt::StatusEvent& event);
    // Writes what `debugLevel` asks for, each line behind `prefix`.
    void trace(std::string_view prefix, int debugLevel) const;
};

}  // namespace qarn
