#include "rt/Navigate.h"

#include <exception>
#include <string>

#include "rt/Log.h"

namespace rt {

namespace {
URLOpener& opener() {
    static URLOpener o;
    return o;
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}
}  // namespace

void navigateToURL(std::string_view url, std::string_view target) {
    if (url.empty()) return;
    if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://")) {
        Log::trace("navigateToURL: ignored " + std::string(url));
        return;
    }
    auto& o = opener();
    if (!o) {
        Log::trace("open " + std::string(url));
        return;
    }
    try {
        o(url, target);
    } catch (const std::exception& e) {
        Log::trace("navigateToURL: " + std::string(url) + ": " + e.what());
    }
}

URLOpener setURLOpener(URLOpener o) {
    URLOpener old = std::move(opener());
    opener() = std::move(o);
    return old;
}

}  // namespace rt
