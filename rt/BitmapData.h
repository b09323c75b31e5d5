#pragma once
// A 32-bit ARGB pixel buffer, transparent or opaque. The API speaks non-premultiplied
// 0xAARRGGBB colours; inside, pixels are kept premultiplied as cairo keeps them. Sizes are
// whole pixels (fractions are cut). Every method of a disposed buffer raises ScriptError.
//
//   auto b = rt::BitmapData::make(mc->width(), mc->height(), true, 0);
//   auto r = mc->getBounds(mc.get());
//   b->draw(*mc, rt::Matrix::translation(-r.x, -r.y));      // also when mc is off the list
//   glyphs->copyPixels(*page, {sx, sy, w, h}, {x, y}, true);
//   if (b->compare(*last) == 0) { /* same size and pixels */ }
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/BlendMode.h"
#include "rt/CheckedFile.h"
#include "rt/ColorTransform.h"
#include "rt/Matrix.h"
#include "rt/Object.h"
#include "rt/PixelView.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"

typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class BitmapFilter;
class DisplayObject;
class PackedPixels;

class BitmapData : public Object {
public:
    RT_CLASS("rt::BitmapData")
    // The largest side and the most pixels a buffer may have.
    static constexpr int kMaxSide = 8191;
    static constexpr int kMaxPixels = 16777215;

    // Width and height are cut to whole pixels; less than 1 pixel, or more than the limits
    // above, raises ScriptError. An opaque buffer ignores the alpha of `fillColor`.
    BitmapData(double width, double height, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);
    ~BitmapData() override;
    static std::shared_ptr<BitmapData> make(double width, double height, bool transparent = true,
                                            uint32_t fillColor = 0xFFFFFFFF) {
        return std::make_shared<BitmapData>(width, height, transparent, fillColor);
    }

    // A PNG picture by a path relative to the application folder, read through File (a
    // regular file only); none (with a trace line) when it cannot be read, is no whole PNG
    // file (every chunk checked, through IEND) or its header gives more than the limits
    // above. Its pixels are decoded when they are first used, so pictures loaded and never
    // shown cost only their file; a picture that fails to decode then shows transparent,
    // with a trace line.
    static std::shared_ptr<BitmapData> loadPng(std::string_view relative);
    // Writes the pixels as a PNG file at a file-system path; false when that fails.
    bool writePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }
    // Frees the pixels; the buffer is unusable afterwards.
    void dispose();
    bool disposed() const { return surface_ == nullptr && png_.empty() && !packed_; }
    // Keeps the pixels packed (PackedPixels) and lets their picture go until the next use,
    // which unpacks them: a picture shown now and then (an effect's frames drawn ahead)
    // costs its packed bytes between showings. Packing pixels unchanged since they were
    // last packed costs nothing more.
    void pack();
    // Whether the pixels are held packed alone, their picture let go until the next use.
    bool packedOnly() const { return surface_ == nullptr && packed_ != nullptr; }

    // Pixels outside the buffer read as 0 and ignore writes.
    uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    uint32_t getPixel32(int x, int y) const;
    void setPixel(int x, int y, uint32_t rgb);
    void setPixel32(int x, int y, uint32_t argb);
    // Replaces the pixels of the rectangle (cut at the edges) by the colour.
    void fillRect(const Rectangle& rect, uint32_t argb);

    // Draws a display object (its content and children, without its own transform, alpha,
    // colour transform, blend mode, filters or scroll window) through `matrix`; the object
    // may be off the display list. `clipRect` is in this buffer's pixels.
    void draw(const DisplayObject& source, const Matrix& matrix = {},
              const std::optional<ColorTransform>& colorTransform = std::nullopt,
              BlendMode blendMode = BlendMode::Normal, const std::optional<Rectangle>& clipRect = std::nullopt,
              bool smoothing = false);
    // Draws another buffer (smoothing: filtered when scaled or turned).
    void draw(const BitmapData& source, const Matrix& matrix = {},
              const std::optional<ColorTransform>& colorTransform = std::nullopt,
              BlendMode blendMode = BlendMode::Normal, const std::optional<Rectangle>& clipRect = std::nullopt,
              bool smoothing = false);
    // Copies a rectangle of `source` to `destPoint`, cut at the edges of both buffers;
    // with mergeAlpha the source is blended over the pixels by its alpha, else it replaces
    // them. The source may be this buffer.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                    bool mergeAlpha = false);
    // Applies the colour transform to the pixels of the rectangle in place.
    void colorTransform(const Rectangle& rect, const ColorTransform& ct);
    // 0 when both have the same size and pixels, -3 when the widths differ, -4 when the
    // heights differ, 1 when only pixels differ.
    int compare(const BitmapData& other) const;
    bool equals(const BitmapData& other) const { return compare(other) == 0; }
    // Filters a rectangle of `source` into this buffer at `destPoint`; the filter's margins
    // around the rectangle are drawn too, cut at the edges. The source may be this buffer.
    void applyFilter(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                     const BitmapFilter& filter);
    // The area that applyFilter would draw for a source rectangle.
    Rectangle generateFilterRect(const Rectangle& sourceRect, const BitmapFilter& filter) const;
    std::shared_ptr<BitmapData> clone() const;

    // Changes whenever the pixels may have changed (for caches of derived pictures); no two
    // buffers ever have the same version.
    uint64_t version() const { return version_; }

    // Internal to the platform layer: the cairo image surface and its pixels. Direct
    // writes end with `touched`.
    cairo_surface_t* surface() const;
    PixelView view() const;
    void touched();

private:
    struct Adopt {};
    struct Encoded {};

public:
    // Takes over an ARGB32 image surface (internal).
    BitmapData(Adopt, cairo_surface_t* surface, bool transparent);
    // A checked PNG file of that size, read again and decoded on first use (internal).
    BitmapData(Encoded, CheckedFile png, int width, int height, bool transparent);

private:
    // The part of a rectangle inside the buffer, in whole pixels.
    struct Span {
        int x0, y0, x1, y1;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    Span clip(const Rectangle& r) const;
    void live() const;
    void decode() const;
    // Whether the packed pixels are those of the current version (not written since).
    bool packedNow() const { return packed_ && packedVersion_ == version_; }

    mutable cairo_surface_t* surface_ = nullptr;
    // A PNG file not decoded yet, as it was when it was checked.
    mutable CheckedFile png_;
    std::unique_ptr<const PackedPixels> packed_;
    uint64_t packedVersion_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    uint64_t version_ = 0;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace rt
