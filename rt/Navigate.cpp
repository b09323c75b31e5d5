#include "rt/Navigate.h"

#include <string>

#include "rt/Log.h"

namespace rt {

// Logs only; the desktop opener replaces this.
void navigateToURL(std::string_view url, std::string_view) {
    if (url.empty()) return;
    Log::trace("open " + std::string(url));
}

}  // namespace rt
