#pragma once
// "stg_title", the title screen's clip (95 frames): the roster's key art rising over a
// dusk floor, the game's logo ("logo", "logo_cn") dropping in over it and a blinking prompt.
// Frame 1 stands still; from frame 2 the intro plays and stops on frame 58 with
// "complete"; from the label "menu" (59) the menu part moves the art aside and the logo up
// to the corner, shades the right half for the menu, and stops on frame 95 with
// "complete". The child `btnct` holds the main menu. From frame 89 the link button `bu2`
// opens LINK_URL in the system browser on a tap (touch builds) or a click; with no address
// set it is hidden. The menu's keys reach it too: `focusLink` shows its gold frame and
// `openLink` opens the address. A shake clip in the art (the spark behind the logo) shows
// a frame drawn at random when it appears.
#include <string>

#include "rt/Listener.h"
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class StgTitle : public rt::MovieClip {
public:
    RT_CLASS("stg_title")
    static constexpr int INTRO_END = 58;
    static constexpr int MENU = 59;
    static constexpr int LINK_ARMED = 89;
    static constexpr int MENU_END = 95;
    // Where the red floor band of the art begins.
    static constexpr double FLOOR_TOP = 530;

    // The link button's address; none by default.
    static inline std::string LINK_URL;

    StgTitle();

    // Whether the link button shows: it is armed and has an address to open.
    bool linkShown() const;
    // Shows or hides the link's key-cursor frame.
    void focusLink(bool on);
    bool linkFocused() const;
    // Opens LINK_URL, when there is one.
    static void openLink();

private:
    void armLink();
    rt::Listener openLink_;
};

}  // namespace qarn::uimovies
