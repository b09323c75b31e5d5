#pragma once
// The drawing helpers the select and loading symbols share, so that their panels, frames
// and captions keep one look: dark navy panels with a thin light rim, gold for the
// chooser, red for player 1 and blue for player 2, white bold captions.
#include <cstdint>
#include <memory>
#include <string>

#include "rt/Shape.h"
#include "rt/TextField.h"

namespace qarn::uimovies {

class UIDraw {
public:
    static constexpr uint32_t PANEL = 0x101828;
    static constexpr uint32_t RIM = 0x8899AA;
    static constexpr uint32_t GOLD = 0xFFCC00;
    static constexpr uint32_t P1 = 0xE0403A;
    static constexpr uint32_t P2 = 0x3A7BE0;

    // A filled rectangle with an optional rim (rim colour none when `rimWidth` is 0).
    static std::shared_ptr<rt::Shape> panel(double x, double y, double w, double h, uint32_t fill,
                                            double fillAlpha = 1, double rimWidth = 1, uint32_t rim = RIM);
    // A rectangle outline only.
    static std::shared_ptr<rt::Shape> frame(double x, double y, double w, double h, double thickness,
                                            uint32_t color);
    // A triangle pointing left (`dir` -1) or right (1), up (-2) or down (2), its centre at
    // the origin.
    static std::shared_ptr<rt::Shape> arrow(int dir, double size, uint32_t color);
    // A bold caption sized to its text.
    static std::shared_ptr<rt::TextField> caption(const std::string& text, double size, uint32_t color);

    UIDraw() = delete;
};

}  // namespace qarn::uimovies
