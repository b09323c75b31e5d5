#pragma once
// "screen_pad_set_ui_mc", the touch-layout editor's toolbar, designed for a bar 55 pixels
// high: its background "btnbg" and the buttons "close", "up", "down", "left", "right",
// "center", "side", "zoomin", "zoomout" and "ok", each 50 × 45 at y 5. The editor scales
// the buttons to the device's bar and spreads them over the screen's width.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class ScreenPadSetUiMC : public rt::MovieClip {
public:
    RT_CLASS("screen_pad_set_ui_mc")
    static constexpr double BAR_HEIGHT = 55;
    static constexpr double BUTTON_WIDTH = 50;
    static constexpr double BUTTON_HEIGHT = 45;
    ScreenPadSetUiMC();
};

}  // namespace qarn::uimovies
