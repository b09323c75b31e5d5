#pragma once
// Web addresses: opening one in the system browser, and the text helpers for paths and
// addresses.
//
//   lumo::WebUtils::getURL("https://example.org/qarn?qarn");
//   lumo::WebUtils::getUrlFloder("assets/font/font1.xml");   // "assets/font/"
#include <string>
#include <string_view>

#include "rt/Object.h"

namespace lumo {

class WebUtils : public rt::Object {
public:
    RT_CLASS("net.korrin.lumo.utils::WebUtils")

    // Opens the address in the system browser, in the window named `target`. An empty
    // address is logged and opens nothing; the platform logs and swallows its own failures.
    static void getURL(std::string_view url, std::string_view target = "_blank");

    // `url` up to and including its last "/" (empty when it has none).
    static std::string getUrlFloder(std::string_view url);
    // `url` up to and including its last backslash (empty when it has none).
    static std::string getLocalFloder(std::string_view url);
    // Puts `urlPath` after the first `matchKey` of `txt`, then takes away the first
    // `urlPath` that stands right before an absolute web address, so that the address is
    // left as it was.
    static std::string replaceUrl(std::string_view txt, std::string_view matchKey, std::string_view urlPath);
};

}  // namespace lumo
