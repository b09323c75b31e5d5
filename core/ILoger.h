#pragma once
// A logger the start-up lines can be sent to instead of the trace log (GameLoger).
#include <string>

namespace qarn {

class ILoger {
public:
    virtual ~ILoger() = default;
    virtual void log(const std::string& text) = 0;
};

}  // namespace qarn
