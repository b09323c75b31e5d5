/*
 * Layers the start-up cover for an 800 × 600 screen: a sky with rays and a glowing floor, the key
 * art, a vignette, the logo and the progress bar. The order is back to front, so the vignette
 * shades the backdrop and the figures but not the logo or the bar.
 */
#include "ui/movies/LoadingCoverMC.h"

#include "rt/Bitmap.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "ui/movies/GameLogo.h"
#include "ui/movies/LoadingBarMC.h"
#include "ui/movies/TitleKeyArt.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

std::shared_ptr<rt::Sprite> backdrop() {
    auto art = std::make_shared<rt::Sprite>();
    auto sky = std::make_shared<rt::Shape>();
    auto& g = sky->graphics;
    // 1.5708 is a quarter turn in radians, which makes the sky's gradient run from top to bottom.
    g.beginGradientFill(rt::GradientType::Linear, {UIArt::DEEP, 0x1A1240, 0x4A1830}, {1, 1, 1}, {0, 150, 255},
                        rt::Graphics::gradientBox(800, 600, 1.5708));
    g.drawRect(0, 0, 800, 600);
    g.endFill();
    art->addChild(sky);
    art->addChild(UIArt::rays(400, 330, 0xFFB070, 0.16, 20));
    auto floor = std::make_shared<rt::Shape>();
    // The gradient box and the ellipse share the same bounds, so the glow reaches zero alpha at
    // the rim and shows no hard edge.
    floor->graphics.beginGradientFill(rt::GradientType::Radial, {0xFFC070, 0xFFC070}, {0.35, 0}, {0, 255},
                                      rt::Graphics::gradientBox(700, 120, 0, 50, 470));
    floor->graphics.drawEllipse(50, 470, 700, 120);
    floor->graphics.endFill();
    art->addChild(floor);
    return art;
}

}  // namespace

LoadingCoverMC::LoadingCoverMC() : MovieClip(1) {
    constexpr double artScale = 0.9;
    place(1, 1, "backdrop", backdrop);
    place(1, 1, "keyart", [] { return std::make_shared<rt::Bitmap>(std::make_shared<TitleKeyArt>()); })
        .at((800 - TitleKeyArt::WIDTH * artScale) / 2, 530 - TitleKeyArt::HEIGHT * artScale)
        .scale(artScale, artScale);
    place(1, 1, "shade", UIArt::vignette);
    place(1, 1, "logo", [] { return rt::make<GameLogo>(); }).at((800 - GameLogo::WIDTH * 0.8) / 2, 24).scale(0.8, 0.8);
    place<LoadingBarMC>(1, 1, "bar").at((800 - LoadingBarMC::WIDTH) / 2, 522);
}

}  // namespace qarn::uimovies
