#pragma once
// The drawing kit of the fight HUD's symbols, so that every part shares one look: dark
// navy panels with a thin steel edge, every fill shaded from light at its top to dark at
// its bottom, amber accents, bold white type outlined dark so that it reads over any
// stage.
#include <cstdint>
#include <memory>
#include <string_view>

#include "rt/Shape.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"

namespace qarn::uimovies {

class HudArt {
public:
    static constexpr uint32_t PANEL = 0x101826;
    static constexpr uint32_t EDGE = 0x8899AA;
    static constexpr uint32_t ACCENT = 0xE8A020;
    static constexpr uint32_t HP = 0x3FD46A;
    static constexpr uint32_t DAMAGE = 0xD8342C;
    static constexpr uint32_t QI = 0x3AA0F0;
    static constexpr uint32_t TEXT = 0xF4F4F4;

    // A filled rectangle, shaded top to bottom; with an edge colour, outlined by one pixel.
    static std::shared_ptr<rt::Shape> rect(double x, double y, double w, double h, uint32_t color,
                                           double alpha = 1, int64_t edge = -1);
    // A one-line text field of the box's width, not selectable, outlined dark (and with a
    // drop shadow from size 28 up).
    static std::shared_ptr<rt::TextField> text(double w, double size, uint32_t color = TEXT,
                                               rt::TextFormat::Align align = rt::TextFormat::Align::Center,
                                               std::string_view value = "");
    // A band across the screen, `h` high, centred on y 0: clear at both ends, `alpha` dark
    // in the middle, with gold lines along its edges.
    static std::shared_ptr<rt::Shape> band(double w, double h, double alpha);
    // A hexagon plate `w` wide and `h` high centred on (0, 0), rimmed in the accent.
    static std::shared_ptr<rt::Shape> hexagon(double w, double h);
};

}  // namespace qarn::uimovies
