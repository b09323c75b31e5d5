#pragma once
// Pixels kept in a compact lossless form, for pictures kept long and shown now and then
// (an effect's frames, the renderer's kept drawings): each row as runs of clear pixels,
// runs of one pixel, runs the same as the row above and the rest as they are. The form of
// given pixels is always the same, so two packed pictures are equal exactly when their
// pixels are. Internal to the platform layer.
//
//   auto packed = rt::PackedPixels::of(view);     // premultiplied ARGB32, as PixelView holds
//   packed.into(other);                           // the same pixels again (same size)
#include <cstddef>
#include <cstdint>
#include <vector>

#include "rt/PixelView.h"

namespace rt {

class PackedPixels {
public:
    static PackedPixels of(const PixelView& pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    size_t bytes() const { return words_.size() * sizeof(uint32_t); }
    // Writes every pixel of a view of the same size.
    void into(const PixelView& to) const;

    bool operator==(const PackedPixels& other) const;

private:
    int width_ = 0;
    int height_ = 0;
    // Per row, runs until the row is full: a word of the run's kind (top two bits) and
    // length, then the pixel of a run of one or the pixels of a literal run (none for a
    // clear run or one the same as above).
    std::vector<uint32_t> words_;
};

}  // namespace rt
