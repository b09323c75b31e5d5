/*
 * Stacks two square buttons 4 units apart, the lower starting at y 44, and stops on the clip's
 * only frame.
 */
#include "ui/movies/ItemSetBtnsMC.h"

#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

ItemSetBtnsMC::ItemSetBtnsMC() : MovieClip(1) {
    place(1, 1, "zoomin2", [] { return UIArt::button("+", BUTTON_SIZE, BUTTON_SIZE, 26); });
    place(1, 1, "zoomout2", [] { return UIArt::button("-", BUTTON_SIZE, BUTTON_SIZE, 26); }).at(0, BUTTON_SIZE + 4);
    frame(1, [this] { stop(); });
}

}  // namespace qarn::uimovies
