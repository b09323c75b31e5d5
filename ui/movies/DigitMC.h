#pragma once
// A digit clip of the HUD's number rows: frame d + 1 shows the digit d. The symbols of
// the clock and the hit counter derive from it with their own size and colour.
#include <cstdint>

#include "rt/MovieClip.h"

namespace qarn::uimovies {

class DigitMC : public rt::MovieClip {
protected:
    // `width`: the advance of one digit, the text box's width.
    DigitMC(double width, double size, uint32_t color);
};

}  // namespace qarn::uimovies
