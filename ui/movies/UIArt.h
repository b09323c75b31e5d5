#pragma once
// The drawing kit the screens' symbols share, so that every screen keeps one look: a
// night-blue backdrop with a red floor band, framed dark panels with a gold rim, and
// bold captions in white or gold.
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

    // The 800 × 600 backdrop of a screen.
    static std::shared_ptr<rt::Shape> backdrop();
    // A panel of w × h with its top left corner at (x, y).
    static std::shared_ptr<rt::Shape> panel(double x, double y, double w, double h, double alpha = 0.92);
    // A bold caption sizing itself from the left.
    static rt::TextFieldPtr caption(const std::string& text, double size, uint32_t color);
    // The caption in a holder whose origin is the middle of its top edge, so a placement
    // centres it.
    static std::shared_ptr<rt::Sprite> centredCaption(const std::string& text, double size, uint32_t color);
};

}  // namespace qarn::uimovies
