#pragma once
// The one trace log of the program. Every subsystem writes its trace lines here; the
// sink defaults to standard error and tests may capture it.
#include <functional>
#include <string>
#include <string_view>

namespace rt {

class Log {
public:
    using Sink = std::function<void(std::string_view)>;

    static void trace(std::string_view line);
    // Replaces the sink; an empty sink restores standard error. Returns the previous sink.
    static Sink setSink(Sink sink);
};

}  // namespace rt
