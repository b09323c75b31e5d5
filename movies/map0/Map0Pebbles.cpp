#include "Map0Pebbles.h"

#include <cstdint>

#include "rt/BitmapData.h"

namespace map0 {

namespace {

// The same specks on every load: a small fixed-seed generator of the movie's own.
struct Specks {
    uint32_t state = 0x2F6E2B1u;
    uint32_t next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

std::shared_ptr<rt::BitmapData> texture() {
    auto pic = rt::BitmapData::make(Map0Pebbles::kTextureWidth, Map0Pebbles::kTextureHeight, true, 0);
    Specks rng;
    const uint32_t tones[] = {0xB39A78, 0x6E5337, 0x3E2C1C, 0xCDB591};
    for (int y = 0; y < pic->height(); ++y)
        for (int x = 0; x < pic->width(); ++x) {
            uint32_t r = rng.next();
            if (r % 9 != 0) continue;
            uint32_t alpha = 0x60 + (r >> 4) % 0x60;
            pic->setPixel32(x, y, alpha << 24 | tones[(r >> 12) % std::size(tones)]);
        }
    return pic;
}

}  // namespace

Map0Pebbles::Map0Pebbles() : Bitmap(texture()) {}

}  // namespace map0
