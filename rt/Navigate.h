#pragma once
// Opening a web address in the system browser.
#include <string_view>

namespace rt {

// Opens an http or https address; empty addresses and other schemes are ignored, and
// failures are logged, never raised.
void navigateToURL(std::string_view url, std::string_view target = "_blank");

}  // namespace rt
