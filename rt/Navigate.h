#pragma once
// Opening a web address in the system browser. On the desktop the address goes, as one
// argument, to `xdg-open`, started detached (no shell); tests put in their own opener.
//
//   rt::navigateToURL("https://example.org/qarn", "_blank");
#include <functional>
#include <string>
#include <string_view>

namespace rt {

// Opens an http or https address; empty addresses and other schemes are ignored, and
// failures are logged, never raised.
void navigateToURL(std::string_view url, std::string_view target = "_blank");

// What navigateToURL hands a checked address to. Returns the previous opener; an empty
// opener restores the desktop one.
using UrlOpener = std::function<void(const std::string& url)>;
UrlOpener setUrlOpener(UrlOpener opener);

}  // namespace rt
