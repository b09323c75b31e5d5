/*
 * Builds the whole overlay in the constructor, the dimming box first and the sign after it, so
 * that the sign draws on top.
 */
#include "mob/views/AdPauseView.h"

#include "rt/Shape.h"
#include "ui/movies/UIArt.h"

namespace qarn {

AdPauseView::AdPauseView(const rt::Point& screenSize) {
    addChild(uimovies::UIArt::box(0, 0, screenSize.x, screenSize.y, 0x000000, 0.5, 0));

    // The sign: a white ring around a play triangle, 120 pixels across at scale 1.
    auto sign = rt::make<rt::Shape>();
    sign->graphics.lineStyle(8, 0xFFFFFF);
    sign->graphics.drawCircle(0, 0, 56);
    sign->graphics.lineStyle();
    sign->graphics.beginFill(0xFFFFFF);
    sign->graphics.moveTo(-18, -30);
    sign->graphics.lineTo(32, 0);
    sign->graphics.lineTo(-18, 30);
    sign->graphics.lineTo(-18, -30);
    sign->graphics.endFill();
    // The sign is drawn around its own origin, so half the screen size centres it; a 1200-pixel
    // screen gives scale 1.5.
    sign->scaleX = sign->scaleY = screenSize.x / 800;
    sign->x = screenSize.x / 2;
    sign->y = screenSize.y / 2;
    addChild(sign);
}

}  // namespace qarn
