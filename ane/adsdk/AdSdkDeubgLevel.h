#pragma once
// How much the advertising wrapper traces of what the ad SDK reports.
#include <string_view>

namespace qarn {

class AdSdkDeubgLevel {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.ane.adsdk::AdSdkDeubgLevel";

    static constexpr int NONE = 0;
    // Every event with its parameter.
    static constexpr int EVENTS = 1;
    // Error lines of the native side too.
    static constexpr int EVENTS_AND_ERRORS = 2;
    // Log lines of the native side too.
    static constexpr int VERBOSE = 3;

    AdSdkDeubgLevel() = delete;
};

}  // namespace qarn
