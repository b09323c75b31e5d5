#pragma once
// Opening a web address in the system browser.
//
//   rt::navigateToURL("https://example.org/", "_blank");
//   auto old = rt::setURLOpener(recorder);      // a backend installs its opener, tests a recorder
#include <functional>
#include <string_view>

namespace rt {

// Opens an http or https address; empty addresses and other schemes are ignored, and
// failures are logged, never raised.
void navigateToURL(std::string_view url, std::string_view target = "_blank");

// What hands an accepted address to the system. Replaces the opener; an empty one restores
// the default, which only logs the address. Returns the previous opener.
using URLOpener = std::function<void(std::string_view url, std::string_view target)>;
URLOpener setURLOpener(URLOpener opener);

}  // namespace rt
