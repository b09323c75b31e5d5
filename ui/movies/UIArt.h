#pragma once
// The drawing kit the screens' symbols share, so that every screen keeps one look: a
// night-blue backdrop lit from behind with a red floor band, dark panels and plates with
// cut corners and a gold rim (or a thin light one), red for player 1 and blue for player 2,
// bold captions in white or gold, and headings outlined dark with a drop shadow.
#include <cstdint>
#include <memory>
#include <string>

#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"

namespace qarn::uimovies {

class UIArt {
public:
    static constexpr uint32_t NIGHT = 0x101828;
    static constexpr uint32_t FLOOR = 0x8A1C1C;
    static constexpr uint32_t PANEL = 0x1C2638;
    static constexpr uint32_t GOLD = 0xFFCC00;
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr uint32_t RIM = 0x8899AA;
    static constexpr uint32_t P1 = 0xE0403A;
    static constexpr uint32_t P2 = 0x3A7BE0;
    static constexpr uint32_t DEEP = 0x070B1A;
    static constexpr uint32_t INK = 0x140A06;      // the outline of headings and emblems
    static constexpr uint32_t EMBER = 0xE0602A;
    // Top of the backdrop's floor band, which runs to the bottom of the screen.
    static constexpr double FLOOR_TOP = 540;

    // The colour with each channel multiplied by `factor` (above 1 lightens, towards white).
    static uint32_t shade(uint32_t color, double factor);

    // The 800 × 600 backdrop of a screen.
    static std::shared_ptr<rt::Shape> backdrop();
    // A panel of w × h with its top left corner at (x, y).
    static std::shared_ptr<rt::Shape> panel(double x, double y, double w, double h, double alpha = 0.92);
    // A plate of w × h with its corners cut by `cut`, shaded from `top` down to `bottom`,
    // with a rim (none when `rimWidth` is 0).
    static std::shared_ptr<rt::Shape> plate(double x, double y, double w, double h, double cut, uint32_t top,
                                            uint32_t bottom, uint32_t rim = GOLD, double rimWidth = 2,
                                            double alpha = 1);
    // The outline of a w × h rectangle at (x, y) with its corners cut by `cut`, as a path of
    // the current fill or line.
    static void chamfer(rt::Graphics& g, double x, double y, double w, double h, double cut);
    // The four corners of a w × h area at (0, 0) filled with `color` up to the cut, so that
    // a picture under them reads as a plate with cut corners.
    static void cornerWedges(rt::Graphics& g, double w, double h, double cut, uint32_t color);
    // A floor band from `top` to the screen's bottom, shaded from `light` to `dark`, with a
    // gold line along its top.
    static void floorBand(rt::Graphics& g, double top, uint32_t light, uint32_t dark, double alpha = 1);
    // Light rays fanning out from (cx, cy), `count` of them, `reach` long (beyond the screen
    // by default), fading as they go.
    static std::shared_ptr<rt::Shape> rays(double cx, double cy, uint32_t color, double alpha, int count = 16,
                                           double reach = 1200);
    // The screen's corners darkened, over whatever is below.
    static std::shared_ptr<rt::Shape> vignette();
    // Brackets of `length` at the four corners of the w × h area at (x, y).
    static std::shared_ptr<rt::Shape> corners(double x, double y, double w, double h, double length, double thickness,
                                              uint32_t color);
    // A filled rectangle with an optional rim (none when `rimWidth` is 0).
    static std::shared_ptr<rt::Shape> box(double x, double y, double w, double h, uint32_t fill,
                                          double fillAlpha = 1, double rimWidth = 1, uint32_t rim = RIM);
    // A rectangle outline only.
    static std::shared_ptr<rt::Shape> frame(double x, double y, double w, double h, double thickness,
                                            uint32_t color);
    // A triangle pointing left (`dir` -1) or right (1), up (-2) or down (2), its centre at
    // the origin.
    static std::shared_ptr<rt::Shape> arrow(int dir, double size, uint32_t color);
    // A key cap: a w × h face with a rim, centred on the origin `depth` above its darker
    // side, the face shaded from `top` down to `bottom`.
    static std::shared_ptr<rt::Shape> keyCap(double w, double h, double depth, uint32_t top, uint32_t bottom,
                                             uint32_t rim, double rimWidth);
    // A bold caption sizing itself from the left.
    static rt::TextFieldPtr caption(const std::string& text, double size, uint32_t color);
    // The caption in a holder whose origin is the middle of its top edge, so a placement
    // centres it.
    static std::shared_ptr<rt::Sprite> centredCaption(const std::string& text, double size, uint32_t color);
    // A big heading in a holder whose origin is the middle of its top edge: the caption
    // outlined in INK, with a drop shadow.
    static std::shared_ptr<rt::Sprite> heading(const std::string& text, double size, uint32_t color);
    // A heading with its Chinese line centred under it, `gap` lower.
    static std::shared_ptr<rt::Sprite> headingPair(const std::string& text, const std::string& cn, double size,
                                                   double cnSize, double gap, uint32_t color = GOLD);
    // A w × h touch button from its top left corner: a panel with the caption centred on it.
    static std::shared_ptr<rt::Sprite> button(const std::string& text, double w, double h, double size,
                                              uint32_t color = WHITE);
};

}  // namespace qarn::uimovies
