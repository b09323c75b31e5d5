#include "ui/movies/CoverBgImg.h"

#include <memory>

#include "rt/Matrix.h"
#include "rt/Shape.h"
#include "ui/movies/CastArt.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

CoverBgImg::CoverBgImg() : BitmapData(800, 600, false, 0xFF000000 | UIArt::NIGHT) {
    auto art = UIArt::backdrop();
    auto& g = art->graphics;
    // A fixed scatter of stars over the upper sky, the same on every draw.
    unsigned seed = 7;
    g.beginFill(UIArt::WHITE, 0.8);
    for (int i = 0; i < 60; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double x = (seed >> 8) % 800;
        seed = seed * 1103515245u + 12345u;
        const double y = (seed >> 8) % 300;
        g.drawCircle(x, y, 1 + i % 2);
    }
    g.endFill();
    draw(*art);
    // The whole cast taking its bow at the right, lit from behind, on the floor's edge.
    constexpr double castX = 800 - CastArt::WIDTH - 8, castBottom = UIArt::FLOOR_TOP + 12;
    draw(*UIArt::rays(castX + CastArt::WIDTH / 2.0, castBottom - 110, 0xFFC080, 0.16, 20));
    auto glow = std::make_shared<rt::Shape>();
    glow->graphics.beginGradientFill(rt::GradientType::Radial, {0xFFC070, 0xFFC070}, {0.35, 0}, {0, 255},
                                     rt::Graphics::gradientBox(560, 110, 0, castX - 45, castBottom - 60));
    glow->graphics.drawEllipse(castX - 45, castBottom - 60, 560, 110);
    glow->graphics.endFill();
    draw(*glow);
    draw(CastArt{}, rt::Matrix::translation(castX, castBottom - CastArt::HEIGHT), std::nullopt, rt::BlendMode::Normal,
         std::nullopt, true);
    draw(*UIArt::vignette());
}

}  // namespace qarn::uimovies
