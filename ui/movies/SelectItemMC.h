#pragma once
// "select_item_mc", the player cursor of the select grid: a frame around one 50 x 50 cell
// whose child `mc` shows frame 1 (player 1, red, "1P") or frame 2 (player 2, blue, "2P").
// It rests on frame 1; from the label "select" it flashes and stops on its last frame,
// sending "complete".
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class SelectItemMC : public rt::MovieClip {
public:
    RT_CLASS("select_item_mc")
    static constexpr int SELECT = 2;
    static constexpr int LAST = 9;
    SelectItemMC();
};

}  // namespace qarn::uimovies
