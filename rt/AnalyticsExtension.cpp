/*
 * Registers a factory under the extension's id during static initialisation, so contexts can be
 * made from the id; the constructor binds each function to a handler that keeps no state.
 */
#include "rt/AnalyticsExtension.h"

#include "rt/Log.h"

namespace rt {

namespace {

const bool registered = ExtensionContext::registerExtension(
    AnalyticsExtension::ID, [](const std::string&) { return std::make_shared<AnalyticsExtension>(); });

}  // namespace

AnalyticsExtension::AnalyticsExtension() {
    function("init", [](bool enabled) { Log::trace(enabled ? "Analytics: init on" : "Analytics: init off"); });
    function("pause", [] { Log::trace("Analytics: pause"); });
    function("resume", [] { Log::trace("Analytics: resume"); });
}

}  // namespace rt
