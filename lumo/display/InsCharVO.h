#pragma once
// One glyph of a bitmap font: where it sits in the page picture, its size and offsets as
// the font file gives them, and where a layout placed it.
#include <cstdint>
#include <string>

namespace lumo {

struct InsCharVO {
    // The character code as the font file writes it.
    std::string id;
    int32_t sx = 0;
    int32_t sy = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t xoffset = 0;
    int32_t yoffset = 0;
    int32_t xadvance = 0;
    // Position in the laid-out picture.
    double x = 0;
    double y = 0;
};

}  // namespace lumo
