#pragma once
// How much the communication wrapper traces of what its native side reports.
#include <string_view>

namespace qarn {

class AneDeubgLevel {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.ane.android.communicate::AneDeubgLevel";

    static constexpr int NONE = 0;
    // Every event with its parameter.
    static constexpr int EVENTS = 1;
    // Error lines of the native side too.
    static constexpr int EVENTS_AND_ERRORS = 2;
    // Log lines of the native side too.
    static constexpr int VERBOSE = 3;

    AneDeubgLevel() = delete;
};

}  // namespace qarn
