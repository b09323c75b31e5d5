/*
 * Shows one digit per frame through a single text field that spans all ten frames; each frame's
 * script stops the clip and writes its digit, so frame 8 shows 7.
 */
#include "ui/movies/DigitMC.h"

#include <string>

#include "rt/TextField.h"
#include "ui/movies/HudArt.h"

namespace qarn::uimovies {

DigitMC::DigitMC(double width, double size, uint32_t color) : MovieClip(10) {
    place(1, 10, "digit", [width, size, color] { return HudArt::text(width, size, color); });
    for (int d = 0; d <= 9; ++d) {
        frame(d + 1, [this, d] {
            stop();
            if (auto digit = std::dynamic_pointer_cast<rt::TextField>(getChildByName("digit")))
                digit->setText(std::to_string(d));
        });
    }
}

}  // namespace qarn::uimovies
