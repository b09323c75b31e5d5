#pragma once
// The game's web links, opened in the system browser. The build mark and the link
// addresses are settings and live here, in one place: the mark identifies the build to
// the linked sites (the mobile layer sets "qarn_mobV3.3" at start-up), and "marked"
// links carry it as a query parameter.
//
//   URL::markURL("https://www.example.org/qarn/");        // ".../qarn/?qarn"
//   URL::markURL("https://www.example.org/?page=2");      // "...?page=2&qarn"
//   URL::go("https://www.example.org/news");              // opened with the mark
//   URL::buyJoystick();                                    // a fixed page, unmarked
#include <string>
#include <string_view>

namespace qarn {

class URL {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.utils::URL";

    // Link settings.
    static inline std::string MARK = "qarn";
    static constexpr std::string_view WEBSITE_URL = "https://www.example.org/qarn/";
    static constexpr std::string_view BBS_URL = "https://bbs.example.org/qarn/";
    static constexpr std::string_view BUY_JOYSTICK_URL = "https://bbs.example.org/qarn/joysticks.html";
    static constexpr std::string_view SUPPORT_US_URL = "https://www.example.org/qarn/support.html";
    static constexpr std::string_view DOWNLOAD_URL = "https://bbs.example.org/qarn/download.html";
    static constexpr std::string_view DOWNLOAD_ANDROID_URL = "https://portal.example.org/qarn/android.html";

    // url, then "?" (or "&" when url already holds a "?"), then MARK.
    static std::string markURL(std::string_view url);
    // Opens markURL(url), or url as it is when isAddMark is false.
    static void go(std::string_view url, bool isAddMark = true);

    // The makers' web site and forum, marked.
    static void website();
    static void bbs();
    // Forum pages about game controllers, a donation page and downloads, unmarked.
    static void buyJoystick();
    static void supportUS();
    static void download();
    // The portal download page, marked.
    static void download_android();
};

}  // namespace qarn
