#pragma once
// "item_set_btns_mc", the layout editor's zoom tool: the buttons "zoomin2" over
// "zoomout2", 40 × 40 each, in a column 40 wide from the clip's origin.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class ItemSetBtnsMC : public rt::MovieClip {
public:
    RT_CLASS("item_set_btns_mc")
    static constexpr double BUTTON_SIZE = 40;
    ItemSetBtnsMC();
};

}  // namespace qarn::uimovies
