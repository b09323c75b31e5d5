/*
 * Composes the guide screens' backdrop, with the light behind the figure and the vignette over it.
 */
#include "ui/movies/GuideArt.h"

#include "rt/Bitmap.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

std::shared_ptr<rt::Sprite> GuideArt::scene() {
    auto art = std::make_shared<rt::Sprite>();
    art->addChild(UIArt::backdrop());
    art->addChild(UIArt::rays(685, 440, 0xFFB070, 0.15, 18));
    auto guide = std::make_shared<rt::Bitmap>(std::make_shared<GuideArt>());
    // The picture stands 8 from the right edge, at x 552, its bottom 8 below FLOOR_TOP.
    guide->x = 800 - WIDTH - 8;
    guide->y = UIArt::FLOOR_TOP + 8 - HEIGHT;
    art->addChild(guide);
    art->addChild(UIArt::vignette());
    return art;
}

}  // namespace qarn::uimovies
