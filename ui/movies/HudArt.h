#pragma once
// The drawing kit of the fight HUD's symbols, so that every part shares one look: dark
// navy panels with a thin steel edge, amber accents, bold white type.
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

    // A filled rectangle; with an edge colour, outlined by one pixel.
    static std::shared_ptr<rt::Shape> rect(double x, double y, double w, double h, uint32_t color,
                                           double alpha = 1, int64_t edge = -1);
    // A one-line text field of the box's width, not selectable.
    static std::shared_ptr<rt::TextField> text(double w, double size, uint32_t color = TEXT,
                                               rt::TextFormat::Align align = rt::TextFormat::Align::Center,
                                               std::string_view value = "");
};

}  // namespace qarn::uimovies
