/*
 * Draws the logo from vector outlines, without a font for the big letters. letters() holds the
 * shapes on a grid, path() slants them and sets them side by side, and letterShapes() fills that
 * same path several times to build up shadow, outline and shading. owned() then stacks blade,
 * letters and subtitle and puts one shadow under the whole.
 */
#include "ui/movies/GameLogo.h"

#include <memory>
#include <numbers>
#include <vector>

#include "rt/DropShadowFilter.h"
#include "rt/Point.h"
#include "rt/Shape.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

using Outline = std::vector<rt::Point>;

// `width` is the advance on the upright grid, without the slant or the gap.
struct Letter {
    double width;
    std::vector<Outline> outlines;  // the outer edge, then its holes
};

// The letters on a grid 100 high; the slant is added when they are drawn.
const std::vector<Letter>& letters() {
    static const std::vector<Letter> q{
        {104,
         {{{22, 0}, {78, 0}, {100, 22}, {100, 78}, {92, 88}, {106, 102}, {88, 114}, {72, 100}, {22, 100}, {0, 78}, {0, 22}},
          {{32, 28}, {68, 28}, {72, 32}, {72, 68}, {68, 72}, {32, 72}, {28, 68}, {28, 32}}}},
        {100, {{{0, 100}, {34, 0}, {66, 0}, {100, 100}, {70, 100}, {63, 80}, {37, 80}, {30, 100}}, {{43, 58}, {57, 58}, {50, 34}}}},
        {96,
         {{{0, 0}, {70, 0}, {92, 20}, {92, 46}, {76, 58}, {98, 100}, {66, 100}, {48, 62}, {30, 62}, {30, 100}, {0, 100}},
          {{30, 24}, {58, 24}, {64, 30}, {64, 34}, {58, 40}, {30, 40}}}},
        {94, {{{0, 100}, {0, 0}, {28, 0}, {66, 58}, {66, 0}, {94, 0}, {94, 100}, {66, 100}, {28, 42}, {28, 100}}}},
    };
    return q;
}

// The slant moves a point right by 0.2 for each unit above the baseline at y 100, so the top edge
// shifts by 20.
constexpr double SLANT = 0.2, GAP = 10, SCALE = 1;

// All letters' outlines as one path (holes cut by the even-odd fill), moved by (dx, dy).
void path(rt::Graphics& g, double dx, double dy) {
    // `left` is the pen's place. The second letter starts at 104 + 10 = 114, so its corner (34, 0)
    // lands at x 114 + 34 + 20 = 168 when dx is 0. Each outline needs at least one point, since
    // o[0] is read unchecked.
    double left = 0;
    for (const Letter& l : letters()) {
        for (const Outline& o : l.outlines) {
            auto at = [&](const rt::Point& p) {
                return rt::Point{dx + (left + p.x + (100 - p.y) * SLANT) * SCALE, dy + p.y * SCALE};
            };
            g.moveTo(at(o[0]).x, at(o[0]).y);
            for (size_t i = 1; i < o.size(); ++i) g.lineTo(at(o[i]).x, at(o[i]).y);
            g.lineTo(at(o[0]).x, at(o[0]).y);
        }
        left += l.width + GAP;
    }
}

// The order of the layers matters: the red copy, moved by (7, 8), lies lowest, then the dark
// outline, then the gold. The gold covers the inner half of the 9 wide stroke, so about 4.5 of it
// shows around the letters.
std::shared_ptr<rt::Shape> letterShapes() {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    g.beginFill(0x6A0C0A);
    path(g, 7, 8);
    g.endFill();
    g.lineStyle(9, UIArt::INK);
    g.beginFill(UIArt::INK);
    path(g, 0, 0);
    g.endFill();
    // Clears the stroke, or the gold and the light band would be outlined as well.
    g.lineStyle();
    g.beginGradientFill(rt::GradientType::Linear, {0xFFF8D0, 0xFFD030, 0xF0A010, 0xB85808}, {1, 1, 1, 1},
                        {0, 100, 150, 255}, rt::Graphics::gradientBox(460, 110, std::numbers::pi / 2, 0, 0));
    path(g, 0, 0);
    g.endFill();
    // A light band across the upper half of the letters.
    g.beginGradientFill(rt::GradientType::Linear, {0xFFFFFF, 0xFFFFFF}, {0.5, 0}, {0, 120},
                        rt::Graphics::gradientBox(460, 100, std::numbers::pi / 2, 0, 0));
    path(g, 0, 0);
    g.endFill();
    return shape;
}

// The red blade under the letters.
std::shared_ptr<rt::Shape> blade() {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    g.lineStyle(3, UIArt::INK);
    g.beginGradientFill(rt::GradientType::Linear, {0xE8402A, 0x9A1414}, {1, 1}, {0, 255},
                        rt::Graphics::gradientBox(420, 40, std::numbers::pi / 2, 30, 118));
    g.moveTo(10, 150);
    g.lineTo(60, 118);
    g.lineTo(470, 112);
    g.lineTo(430, 146);
    g.lineTo(10, 150);
    g.endFill();
    g.lineStyle();
    g.beginFill(0xFFFFFF, 0.3);
    g.moveTo(64, 121);
    g.lineTo(460, 115);
    g.lineTo(456, 119);
    g.lineTo(62, 125);
    g.lineTo(64, 121);
    g.endFill();
    return shape;
}

}  // namespace

std::shared_ptr<rt::Sprite> GameLogo::subtitle() { return UIArt::heading("格斗之王", 24, UIArt::WHITE); }

// The children go on from back to front. Without the subtitle, a screen can place the sprite from
// subtitle() itself.
void GameLogo::owned() {
    Sprite::owned();
    addChild(blade());
    addChild(letterShapes());
    if (subtitle_) {
        auto cn = subtitle();
        cn->x = SUBTITLE.x;
        cn->y = SUBTITLE.y;
        addChild(cn);
    }
    // Set on the whole sprite, so the shadow follows the joined outline of blade, letters and
    // subtitle.
    filters = {std::make_shared<rt::DropShadowFilter>(6, 70, 0x000000, 0.55, 10, 10, 1)};
}

}  // namespace qarn::uimovies
