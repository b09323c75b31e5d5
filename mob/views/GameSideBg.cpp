/*
 * Composes the side background into one opaque bitmap: update() frees the old picture, paints the
 * artwork clipped to the bands beside the game view, then lays a shadow along both edges of the
 * view. The constructor and later resizes take this same path. The two artwork functions draw
 * their picture anew at each call, and update() works on copies scaled to the screen height.
 */
#include "mob/views/GameSideBg.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "rt/DisplayObjectContainer.h"
#include "rt/Log.h"
#include "rt/Matrix.h"
#include "rt/ScriptError.h"
#include "rt/Shape.h"

namespace qarn {

namespace {

// A copy of `source` scaled uniformly to `height` pixels, its width cut to a whole pixel.
rt::BitmapDataPtr scaledToHeight(const rt::BitmapData& source, int height) {
    double s = double(height) / source.height();
    // At least one pixel wide, as the cut could give 0: a 24 × 300 picture at height 12 would be
    // 0.96 wide.
    auto scaled = rt::BitmapData::make(std::max(1.0, std::floor(source.width() * s)), height, true, 0);
    scaled->draw(source, rt::Matrix::scaling(s, s));
    return scaled;
}

}  // namespace

GameSideBg::GameSideBg(const rt::Point& screenSize, const rt::Rectangle& gameRect)
    : rt::Bitmap(nullptr, rt::PixelSnapping::Auto, false) {
    update(screenSize, gameRect);
}

void GameSideBg::update(const rt::Point& screenSize, const rt::Rectangle& gameRect) {
    if (bitmapData) bitmapData->dispose();
    // Cleared before the size check, so that the early return does not leave a disposed picture on
    // show.
    bitmapData = nullptr;
    int w = int(screenSize.x), h = int(screenSize.y);
    if (w < 1 || h < 1) {
        rt::Log::trace("GameSideBg.update : no screen to draw on");
        return;
    }
    int gameLeft = int(gameRect.x);
    int gameRight = gameLeft + int(gameRect.width);

    auto canvas = rt::BitmapData::make(w, h, false, 0x000000);

    auto side = scaledToHeight(*sidePicture(), h);
    if (gameLeft > 0)
        canvas->draw(*side, {}, std::nullopt, rt::BlendMode::Normal, rt::Rectangle{0, 0, double(gameLeft), double(h)});
    // The artwork's right edge lies on the screen's: 1440 wide on a 1920 screen, it is shifted by
    // 480, and the clip lets only the part right of the view through.
    if (gameRight < w)
        canvas->draw(*side, rt::Matrix::translation(w - side->width(), 0), std::nullopt, rt::BlendMode::Normal,
                     rt::Rectangle{double(gameRight), 0, double(w - gameRight), double(h)});

    auto shadow = scaledToHeight(*shadowPicture(), h);
    int shadowWidth = shadow->width();
    // The dark end reaches one pixel into the view, so no gap shows: with the view at 240 and a
    // shadow 86 wide, it covers 155 to 241.
    canvas->draw(*shadow, rt::Matrix::translation(gameLeft - shadowWidth + 1, 0));
    // Mirrored, so that the dark end again touches the view: with the view ending at 1680, source
    // x 0 lands on 1766 and x 86 on 1680.
    canvas->draw(*shadow, rt::Matrix{-1, 0, 0, 1, double(gameRight + shadowWidth), 0});

    side->dispose();
    shadow->dispose();
    bitmapData = canvas;
}

void GameSideBg::destory() {
    try {
        auto holder = parent();
        // Raised and caught right here, so that a missing parent is logged and the picture is
        // still freed below.
        if (!holder) throw rt::ScriptError("it has no parent");
        holder->removeChild(self<rt::DisplayObject>());
    } catch (const rt::ScriptError& e) {
        rt::Log::trace(std::string("GameSideBg.destory : ") + e.what());
    }
    if (bitmapData) bitmapData->dispose();
    bitmapData = nullptr;
}

rt::BitmapDataPtr GameSideBg::sidePicture() {
    // Placeholder artwork: a dark blue left part, a dark violet right part, and a lighter
    // seam of diagonal stripes between them.
    constexpr int kWidth = 400, kHeight = 300;
    auto picture = rt::BitmapData::make(kWidth, kHeight, false, 0x141C34);
    picture->fillRect({kWidth * 0.6, 0, kWidth * 0.4, kHeight}, 0x2A1838);
    rt::Shape stripes;
    stripes.graphics.beginFill(0x3C4870);
    for (int i = 0; i < 6; ++i) {
        // The stripes start at 168, 180 and so on to 228 at the top and lean 40 pixels left, which
        // keeps them clear of the violet part at 240.
        double x = kWidth * 0.42 + i * 12;
        stripes.graphics.moveTo(x, 0);
        stripes.graphics.lineTo(x + 6, 0);
        stripes.graphics.lineTo(x + 6 - 40, kHeight);
        stripes.graphics.lineTo(x - 40, kHeight);
    }
    stripes.graphics.endFill();
    picture->draw(stripes);
    return picture;
}

rt::BitmapDataPtr GameSideBg::shadowPicture() {
    // Placeholder artwork: black fading from clear on the left to opaque on the right.
    constexpr int kWidth = 24, kHeight = 300;
    auto picture = rt::BitmapData::make(kWidth, kHeight, true, 0);
    rt::Shape fade;
    // Maps a square of 1638.4 units centred on the origin onto the 24 × 300 picture, so the fade
    // spans its full width.
    rt::Matrix box{kWidth / 1638.4, 0, 0, kHeight / 1638.4, kWidth / 2.0, kHeight / 2.0};
    fade.graphics.beginGradientFill(rt::GradientType::Linear, {0x000000, 0x000000}, {0, 1}, {0, 255}, box);
    fade.graphics.drawRect(0, 0, kWidth, kHeight);
    fade.graphics.endFill();
    picture->draw(fade);
    return picture;
}

}  // namespace qarn
