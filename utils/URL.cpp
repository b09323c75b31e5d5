/*
 * Builds the final address of a link and opens it. Each named page passes through go, which
 * decides by isAddMark whether markURL runs first.
 */
#include "utils/URL.h"

#include "lumo/utils/WebUtils.h"
#include "rt/ClassSpace.h"

namespace qarn {

RT_REGISTER_CLASS(URL);

std::string URL::markURL(std::string_view url) {
    std::string marked(url);
    marked += url.find('?') == std::string_view::npos ? '?' : '&';
    // MARK is read on each call, so a changed mark applies to links opened afterwards.
    marked += MARK;
    return marked;
}

void URL::go(std::string_view url, bool isAddMark) {
    if (isAddMark)
        lumo::WebUtils::getURL(markURL(url));
    else
        lumo::WebUtils::getURL(url);
}

void URL::website() { go(WEBSITE_URL); }
void URL::bbs() { go(BBS_URL); }
void URL::buyJoystick() { go(BUY_JOYSTICK_URL, false); }
void URL::supportUS() { go(SUPPORT_US_URL, false); }
void URL::download() { go(DOWNLOAD_URL, false); }
void URL::download_android() { go(DOWNLOAD_ANDROID_URL); }

}  // namespace qarn
