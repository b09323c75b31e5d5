/*
 * Cuts folder parts out of paths, inserts a path into text after a key, and passes addresses to
 * the runtime to open. The text helpers return new strings.
 */
#include "lumo/utils/WebUtils.h"

#include "rt/Log.h"
#include "rt/Navigate.h"

namespace lumo {

namespace {

std::string upToLast(std::string_view s, char separator) {
    auto at = s.rfind(separator);
    return at == std::string_view::npos ? std::string() : std::string(s.substr(0, at + 1));
}

}  // namespace

void WebUtils::getURL(std::string_view url, std::string_view target) {
    if (url.empty()) {
        rt::Log::trace("getURL: url is null");
        return;
    }
    rt::navigateToURL(url, target);
}

std::string WebUtils::getUrlFloder(std::string_view url) { return upToLast(url, '/'); }

std::string WebUtils::getLocalFloder(std::string_view url) { return upToLast(url, '\\'); }

std::string WebUtils::replaceUrl(std::string_view txt, std::string_view matchKey, std::string_view urlPath) {
    std::string out(txt);
    auto key = out.find(matchKey);
    if (key == std::string::npos || urlPath.empty()) return out;
    // With key "k=" and path "p/", "k=a.png" becomes "k=p/a.png".
    out.insert(key + matchKey.size(), urlPath);
    // Moving on by one character also finds overlapping matches. The erase makes rest stale, so
    // the loop must leave right after it.
    for (auto at = out.find(urlPath); at != std::string::npos; at = out.find(urlPath, at + 1)) {
        std::string_view rest = std::string_view(out).substr(at + urlPath.size());
        if (rest.starts_with("http://") || rest.starts_with("https://")) {
            out.erase(at, urlPath.size());
            break;
        }
    }
    return out;
}

}  // namespace lumo
