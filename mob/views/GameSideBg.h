#pragma once
// The picture behind the centred game view: black, with the side artwork in the bands left
// and right of the view and an edge shadow that the view casts onto each band. One opaque
// bitmap the size of the screen, shown without smoothing; both pictures are scaled to the
// screen height, so their own size is free.
//
//   auto bg = rt::make<GameSideBg>(rt::Point{1920, 1080}, rt::Rectangle{240, 0, 1440, 1080});
//   launchView->addChildAt(bg, 0);
//   bg->update({2400, 1080}, {420, 0, 1440, 1080});
//   bg->destory();
#include <memory>

#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"

namespace qarn {

class GameSideBg : public rt::Bitmap {
public:
    RT_CLASS("net.korrin.game.qarn.mob.views::GameSideBg")

    // Draws at once.
    GameSideBg(const rt::Point& screenSize, const rt::Rectangle& gameRect);

    // Frees the old picture and draws a new one for the screen and the game view, both cut
    // to whole pixels. A screen smaller than a pixel leaves no picture.
    void update(const rt::Point& screenSize, const rt::Rectangle& gameRect);
    // Takes itself off its parent (a failure is logged) and frees its picture.
    void destory();

    // The pictures embedded with the app: the side artwork, whose left part shows in the
    // left band and its right part in the right band, and the edge shadow, darkest at its
    // right edge.
    static rt::BitmapDataPtr sidePicture();
    static rt::BitmapDataPtr shadowPicture();
};

using GameSideBgPtr = std::shared_ptr<GameSideBg>;

}  // namespace qarn
