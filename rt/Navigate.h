#pragma once
// Opening a web address in the system browser. On the desktop the address goes, as one
// argument, to `xdg-open`, started detached (no shell); a backend or a test can put in an
// opener of its own.
//
//   rt::navigateToURL("https://example.org/qarn", "_blank");
//   auto old = rt::setURLOpener(recorder);
#include <functional>
#include <string_view>

namespace rt {

// Opens an http or https address; empty addresses, other schemes and addresses with
// control characters are ignored, and failures are logged, never raised.
void navigateToURL(std::string_view url, std::string_view target = "_blank");

// What navigateToURL hands a checked address to. Returns the previous opener; an empty
// opener restores the desktop one.
using URLOpener = std::function<void(std::string_view url, std::string_view target)>;
URLOpener setURLOpener(URLOpener opener);

}  // namespace rt
