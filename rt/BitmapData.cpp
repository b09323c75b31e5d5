/*
 * Keeps a picture's pixels in one of three forms: a checked PNG file not yet decoded, a packed
 * form, or a cairo surface of premultiplied pixels. Work on the surface goes through live(), which
 * builds it from whichever form is held and throws for a disposed buffer. Writers follow one
 * order: get the view or a cairo context, cut the area to the buffer, change pixels, force full
 * alpha if the buffer is opaque, then call touched() for a new version. pack() goes the other way
 * and gives the surface up.
 */
#include "rt/BitmapData.h"

#include <cairo.h>
#include <pixman.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "rt/BitmapFilter.h"
#include "rt/Compositor.h"
#include "rt/File.h"
#include "rt/Log.h"
#include "rt/PackedPixels.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"
#include "rt/Stage.h"

namespace rt {

namespace {

// Written as !(v >= 1) so that NaN is refused too. Fractions are dropped: 80.9 gives 80.
int side(double v) {
    if (!(v >= 1) || v > BitmapData::kMaxSide) throw ScriptError("BitmapData: invalid size");
    return static_cast<int>(v);
}

// The pixman image borrows the view's pixels and does not copy them, so drawing to it changes the
// buffer directly and the view must outlive it. Strides are counted in pixels here but in bytes by
// pixman: 100 becomes 400.
pixman_image_t* wrap(const PixelView& v) {
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, v.width, v.height, v.pixels, v.stride * 4);
}

// Versions are unique across all buffers, so that a version alone names one state of
// one buffer, even after a buffer is gone and another took its address.
uint64_t freshVersion() {
    // Atomic, so buffers made on different threads still get different numbers. Counting starts at
    // 1, so 0 is not handed out.
    static std::atomic<uint64_t> next{1};
    return next++;
}

// The part of a run of `n` pixels beginning at `start` that falls inside 0..limit:
// [lo, hi) in the buffer, `skip` pixels into the run. Any start is safe, however far off
// (a glyph offset near the 32-bit limits) or NaN: it then lands nowhere.
struct Run {
    int lo = 0, hi = 0, skip = 0;
    bool empty() const { return hi <= lo; }
};
Run landing(double start, int n, int limit) {
    const double first = std::floor(start);
    // Tested on doubles before the cast, because converting an out-of-range double to int is
    // undefined; with NaN the comparison fails and the run is empty. For start -3, n 10 and limit
    // 5 the result is lo 0, hi 5, skip 3.
    if (!(first < limit && first + n > 0)) return {};
    const int at = static_cast<int>(first);  // within (-n, limit)
    const int lo = std::max(at, 0);
    return {lo, std::min(at + n, limit), lo - at};
}

// The stage's quality when a runtime is running, else high.
StageQuality qualityNow() {
    auto* runtime = Runtime::current();
    return runtime ? runtime->stage()->quality : StageQuality::High;
}

}  // namespace

BitmapData::BitmapData(double width, double height, bool transparent, uint32_t fillColor)
    : width_(side(width)), height_(side(height)), transparent_(transparent) {
    // Multiplied in 64 bits, so that two large sides cannot overflow before the limit is checked.
    if (int64_t{width_} * height_ > kMaxPixels) throw ScriptError("BitmapData: invalid size");
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        // Cairo reports failure through an error surface, not a null pointer. It is released here
        // because the destructor does not run when a constructor throws.
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        throw ScriptError("BitmapData: out of memory");
    }
    // An opaque buffer ignores the alpha given: 0x00123456 is stored as 0xFF123456. Alpha is
    // settled before premultiplying, as the colour channels are scaled by it.
    view().fill(PixelView::premultiply(transparent ? fillColor : fillColor | 0xFF000000u));
    touched();
}

// Takes over the caller's reference to the surface, which dispose() later releases.
BitmapData::BitmapData(Adopt, cairo_surface_t* surface, bool transparent)
    : surface_(surface),
      width_(cairo_image_surface_get_width(surface)),
      height_(cairo_image_surface_get_height(surface)),
      transparent_(transparent),
      version_(freshVersion()) {}

// Makes no surface yet: the size comes from the caller, and the first live() decodes the file to
// exactly that size.
BitmapData::BitmapData(Encoded, CheckedFile png, int width, int height, bool transparent)
    : png_(std::move(png)),
      width_(width),
      height_(height),
      transparent_(transparent),
      version_(freshVersion()) {}

BitmapData::~BitmapData() { dispose(); }

// Clears all three forms, so the next live() throws. Calling it again is harmless, and the new
// version separates the disposed state from the picture that was there.
void BitmapData::dispose() {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
    png_ = {};
    packed_.reset();
    version_ = freshVersion();
}

// Swaps the surface for the packed form. If the buffer was unpacked just for reading, the earlier
// packed form still matches and only the surface is dropped; otherwise the pixels are packed
// afresh. A PNG not yet decoded is decoded first, and a disposed buffer throws from live().
void BitmapData::pack() {
    if (!surface_ && packedNow()) return;
    live();
    if (!packedNow()) {
        packed_ = std::make_unique<const PackedPixels>(PackedPixels::of(view()));
        packedVersion_ = version_;
    }
    // Released after packing, since view() reads from this surface. Views and surface pointers
    // handed out earlier are invalid from here on.
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
}

// Const because it changes the form and not the picture: the version stays the same. The packed
// form is kept beside the new surface, so pack() need not rebuild it while nothing is written.
void BitmapData::live() const {
    if (!png_.empty()) decode();
    if (!surface_ && packed_) {
        cairo_surface_t* s = Compositor::unpackedPicture(*packed_);
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            throw ScriptError("BitmapData: out of memory");
        }
        surface_ = s;
    }
    if (!surface_) throw ScriptError("BitmapData: the buffer was disposed");
}

// Leaves a surface of width_ by height_ in every case but lack of memory, which throws. A file
// that cannot be decoded is logged and not raised, so a caller that is drawing carries on.
void BitmapData::decode() const {
    struct Reader {
        const std::vector<uint8_t>& bytes;
        size_t at = 0;
        static cairo_status_t read(void* self, unsigned char* to, unsigned int length) {
            auto& r = *static_cast<Reader*>(self);
            // at never passes the end, so the subtraction cannot wrap; comparing with what is left
            // also avoids overflow in at + length.
            if (length > r.bytes.size() - r.at) return CAIRO_STATUS_READ_ERROR;
            std::memcpy(to, r.bytes.data() + r.at, length);
            r.at += length;
            return CAIRO_STATUS_SUCCESS;
        }
    };
    // Taken out of png_ first, so live() does not decode again, whatever the outcome below.
    const CheckedFile file = std::exchange(png_, {});
    // The file as it was checked, else its pixels are not to be trusted.
    std::string unread;
    auto png = file.read(unread);
    cairo_surface_t* decoded = nullptr;
    if (png) {
        Reader reader{*png};
        decoded = cairo_image_surface_create_from_png_stream(&Reader::read, &reader);
        if (cairo_surface_status(decoded) != CAIRO_STATUS_SUCCESS)
            unread = cairo_status_to_string(cairo_surface_status(decoded));
    }
    const bool read = unread.empty();
    if (read && cairo_image_surface_get_format(decoded) == CAIRO_FORMAT_ARGB32 &&
        cairo_image_surface_get_width(decoded) == width_ && cairo_image_surface_get_height(decoded) == height_) {
        // Already in the right format and size: the decoded surface is kept as it is, without a
        // second allocation or a repaint.
        surface_ = decoded;
        return;
    }
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        if (decoded) cairo_surface_destroy(decoded);
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        throw ScriptError("BitmapData: out of memory");
    }
    if (!read) {
        // The file's chunks were whole, yet its pixels do not decode (or it is no longer the
        // file checked): shown transparent.
        Log::trace("BitmapData.loadPng: cannot read " + file.path() + ": " + unread);
    } else {
        // Grey, palette or opaque pictures arrive in other formats: repaint them as ARGB32.
        cairo_t* cr = cairo_create(surface_);
        cairo_set_source_surface(cr, decoded, 0, 0);
        // SOURCE replaces the pixels, alpha included, instead of blending them over the new
        // surface.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    if (decoded) cairo_surface_destroy(decoded);
}

// The pointer stays owned by this buffer, and pack() or dispose() ends its life. Whoever draws on
// it must call touched() afterwards.
cairo_surface_t* BitmapData::surface() const {
    live();
    return surface_;
}

PixelView BitmapData::view() const {
    live();
    // Lets cairo finish pending drawing before the pixels are reached directly. The counterpart is
    // the mark_dirty call in touched(), needed after writing through the view.
    cairo_surface_flush(surface_);
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_)), width_, height_,
            cairo_image_surface_get_stride(surface_) / 4};
}

// Must follow every change of pixels. Cairo is told that the memory changed outside its own
// drawing, and the new version no longer equals packedVersion_, so an older packed form is not
// mistaken for the present picture.
void BitmapData::touched() {
    if (surface_) cairo_surface_mark_dirty(surface_);
    version_ = freshVersion();
}

BitmapData::Span BitmapData::clip(const Rectangle& r) const {
    auto edge = [](double v, int hi) {
        return std::isnan(v) ? 0 : static_cast<int>(std::clamp(std::floor(v), 0.0, double(hi)));
    };
    return {edge(r.x, width_), edge(r.y, height_), edge(r.x + r.width, width_), edge(r.y + r.height, height_)};
}

// Checks the header and the chunks but decodes no pixels: the buffer returned holds the file and
// decodes it on first use. A refusal is logged and gives null.
std::shared_ptr<BitmapData> BitmapData::loadPng(std::string_view relative) {
    // Through the file reader: a FIFO or a device in a picture's place is refused, not
    // waited on.
    auto bytes = File::readBytes(relative);
    if (!bytes) {
        Log::trace("BitmapData.loadPng: " + File::lastError());
        return nullptr;
    }
    // The size the header gives is what decoding allocates: a small file may claim a huge
    // picture, which is refused as a buffer of that size would be.
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const std::vector<uint8_t>& png = *bytes;
    if (png.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), png.begin()) ||
        std::memcmp(png.data() + 12, "IHDR", 4) != 0) {
        Log::trace("BitmapData.loadPng: not a PNG picture: " + std::string(relative));
        return nullptr;
    }
    auto word = [&png](size_t at) {
        return uint32_t{png[at]} << 24 | uint32_t{png[at + 1]} << 16 | uint32_t{png[at + 2]} << 8 | png[at + 3];
    };
    // PNG numbers are big-endian. After the 8-byte signature come the first chunk's length and
    // type, then its width at 16 and height at 20.
    const uint32_t w = word(16), h = word(20);
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide || uint64_t{w} * h > kMaxPixels) {
        Log::trace("BitmapData.loadPng: " + std::string(relative) + " is " + std::to_string(w) + " x " +
                   std::to_string(h) + " pixels, more than a picture may have");
        return nullptr;
    }
    // Every chunk whole and its check sum right, through IEND: a cut or damaged file is
    // refused now, while its pixels wait until they are first used.
    const std::string name(relative);
    bool alpha = png[25] == 4 || png[25] == 6;  // grey or colour with an alpha channel
    for (size_t at = 8;;) {
        // A chunk is 4 bytes of length, 4 of type, the data and a 4-byte sum, so 12 bytes beside
        // its data. Checking for those 12 first keeps word(at) inside the file and the second
        // subtraction from wrapping.
        if (png.size() - at < 12 || word(at) > png.size() - at - 12) {
            Log::trace("BitmapData.loadPng: cannot read " + name + ": the file is cut short");
            return nullptr;
        }
        const uint32_t length = word(at);
        const uint8_t* type = png.data() + at + 4;
        // The sum covers the type and the data but not the length field, hence length + 4 bytes
        // starting at the type.
        const uLong sum = crc32(crc32(0L, Z_NULL, 0), type, length + 4);
        if (sum != word(at + 8 + length)) {
            Log::trace("BitmapData.loadPng: cannot read " + name + ": a damaged " + std::string(type, type + 4) + " chunk");
            return nullptr;
        }
        // A tRNS chunk gives transparency to pictures that have no alpha channel, such as palette
        // ones.
        if (std::memcmp(type, "tRNS", 4) == 0) alpha = true;
        if (std::memcmp(type, "IEND", 4) == 0) break;
        // With 13 bytes of data, the first chunk moves at from 8 to 33. The check above keeps at
        // within the file.
        at += 12 + length;
    }
    return std::make_shared<BitmapData>(Encoded{}, CheckedFile(name, png), int(w), int(h), alpha);
}

// A failed write gives false, but a disposed buffer throws.
bool BitmapData::writePng(const std::string& path) const {
    live();
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// Outside the buffer the result is 0, yet the view is taken first, so a disposed buffer throws for
// any coordinates. Premultiplied storage rounds the colours of translucent pixels, so they may
// come back slightly changed.
uint32_t BitmapData::getPixel32(int x, int y) const {
    PixelView v = view();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return PixelView::unpremultiply(v.row(y)[x]);
}

// Keeps the pixel's alpha and ignores the top byte of rgb: 0x80FF0000 set to 0x00FF00 becomes
// 0x8000FF00. On a fully transparent pixel the colour is lost, as premultiplying by 0 clears it.
void BitmapData::setPixel(int x, int y, uint32_t rgb) {
    uint32_t alpha = x >= 0 && y >= 0 && x < width_ && y < height_ ? getPixel32(x, y) & 0xFF000000u : 0;
    setPixel32(x, y, (rgb & 0xFFFFFF) | alpha);
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    PixelView v = view();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    v.row(y)[x] = PixelView::premultiply(transparent_ ? argb : argb | 0xFF000000u);
    touched();
}

void BitmapData::fillRect(const Rectangle& rect, uint32_t argb) {
    PixelView v = view();
    Span s = clip(rect);
    // Nothing is written, so the version stays and a packed form remains usable.
    if (s.empty()) return;
    v.sub(s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0).fill(PixelView::premultiply(transparent_ ? argb : argb | 0xFF000000u));
    touched();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, const std::optional<ColorTransform>& ct,
                      BlendMode blendMode, const std::optional<Rectangle>& clipRect, bool smoothing) {
    // Needed before cairo_create, as surface_ is null while the picture is encoded or packed.
    live();
    cairo_t* cr = cairo_create(surface_);
    if (clipRect) {
        // Set while the context has no transform, so the clip is in this buffer's pixels and is
        // not moved by the matrix.
        cairo_rectangle(cr, clipRect->x, clipRect->y, clipRect->width, clipRect->height);
        cairo_clip(cr);
    }
    Compositor compositor;
    compositor.antialias = qualityNow() != StageQuality::Low;
    compositor.smoothBitmaps = qualityNow() >= StageQuality::High;
    compositor.smoothAll = smoothing;
    compositor.drawSource(cr, source, matrix, ct.value_or(ColorTransform{}), blendMode);
    cairo_destroy(cr);
    // Blending can leave alpha below full, which an opaque buffer must not hold.
    if (!transparent_) view().makeOpaque();
    touched();
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, const std::optional<ColorTransform>& ct,
                      BlendMode blendMode, const std::optional<Rectangle>& clipRect, bool smoothing) {
    live();
    // Drawing a buffer into itself reads from a copy.
    std::shared_ptr<BitmapData> copy = &source == this ? clone() : nullptr;
    // The clone is held until the call returns, so its surface outlives the drawing.
    const BitmapData& from = copy ? *copy : source;
    cairo_t* cr = cairo_create(surface_);
    if (clipRect) {
        cairo_rectangle(cr, clipRect->x, clipRect->y, clipRect->width, clipRect->height);
        cairo_clip(cr);
    }
    Compositor::drawSurface(cr, from.surface(), matrix, ct.value_or(ColorTransform{}), blendMode,
                            Compositor::filterFor(matrix, smoothing));
    cairo_destroy(cr);
    if (!transparent_) view().makeOpaque();
    touched();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                            bool mergeAlpha) {
    PixelView dst = view();
    PixelView src = source.view();
    // Cut the source rectangle at the source's edges, then the result at this buffer's.
    Span s = source.clip(sourceRect);
    if (s.empty()) return;
    // What clip() cut off the left or top shifts the target by as much. With sourceRect.x -3,
    // width 10 and destPoint.x -5, columns 0 to 7 remain and start at -2; landing then skips 2, so
    // source column 2 goes to column 0 and 5 columns are copied.
    Run across = landing(destPoint.x + (s.x0 - sourceRect.x), s.x1 - s.x0, width_);
    Run down = landing(destPoint.y + (s.y0 - sourceRect.y), s.y1 - s.y0, height_);
    if (across.empty() || down.empty()) return;
    const int cx0 = across.lo, cy0 = down.lo;
    int sx = s.x0 + across.skip, sy = s.y0 + down.skip;
    const int w = across.hi - across.lo, h = down.hi - down.lo;
    std::vector<uint32_t> scratch;
    if (&source == this) {
        // Overlapping copies within one buffer read from a copy of the rectangle.
        scratch.resize(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y) std::memcpy(&scratch[static_cast<size_t>(y) * w], src.row(sy + y) + sx, w * 4);
        src = {scratch.data(), w, h, w};
        // The scratch copy begins at the cut rectangle's corner, so the source offsets no longer
        // apply.
        sx = sy = 0;
    }
    pixman_image_t* from = wrap(src);
    pixman_image_t* to = wrap(dst);
    // OVER blends by the source's alpha; SRC overwrites colour and alpha alike.
    pixman_image_composite32(mergeAlpha ? PIXMAN_OP_OVER : PIXMAN_OP_SRC, from, nullptr, to, sx, sy, 0, 0, cx0, cy0, w,
                             h);
    pixman_image_unref(from);
    pixman_image_unref(to);
    if (!transparent_) dst.sub(cx0, cy0, w, h).makeOpaque();
    touched();
}

void BitmapData::colorTransform(const Rectangle& rect, const ColorTransform& ct) {
    PixelView v = view();
    Span s = clip(rect);
    if (s.empty()) return;
    ColorTransform applied = ct;
    // Alpha is left out of the transform for an opaque buffer, so its pixels stay at full alpha.
    if (!transparent_) applied.alphaMultiplier = 1, applied.alphaOffset = 0;
    v.sub(s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0).colorTransform(applied);
    touched();
}

// Gives 0 for equal pictures, -3 for different widths, -4 for different heights and 1 for
// different pixels. Two packed buffers of one size are compared without unpacking either.
int BitmapData::compare(const BitmapData& other) const {
    // Packed forms are equal exactly when their pixels are.
    if (packedNow() && other.packedNow() && width_ == other.width_ && height_ == other.height_)
        return *packed_ == *other.packed_ ? 0 : 1;
    PixelView a = view(), b = other.view();
    if (a.width != b.width) return -3;
    if (a.height != b.height) return -4;
    // Row by row, because a stride may be longer than the width and the padding must not count.
    for (int y = 0; y < a.height; ++y)
        if (std::memcmp(a.row(y), b.row(y), static_cast<size_t>(a.width) * 4) != 0) return 1;
    return 0;
}

Rectangle BitmapData::generateFilterRect(const Rectangle& sourceRect, const BitmapFilter& filter) const {
    // Called for its throw on a disposed buffer; no pixels are read here.
    live();
    return filter.filterRect(sourceRect);
}

// Filters a separate picture and then overwrites the target with it, transparent margins included.
// The source pixels are copied out before any are written, so source may be this very buffer.
void BitmapData::applyFilter(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                             const BitmapFilter& filter) {
    PixelView dst = view();
    PixelView src = source.view();
    Span s = source.clip(sourceRect);
    if (s.empty()) return;
    // Filter the source rectangle in a picture that has room for the margins.
    Rectangle inner{double(s.x0), double(s.y0), double(s.x1 - s.x0), double(s.y1 - s.y0)};
    Rectangle outer = filter.filterRect(inner);
    // Rounded outwards so that fractional margins fit. The outer rectangle must contain the inner
    // one, or the row offsets below would be negative.
    int ox = static_cast<int>(std::floor(outer.x)), oy = static_cast<int>(std::floor(outer.y));
    int ow = static_cast<int>(std::ceil(outer.right())) - ox, oh = static_cast<int>(std::ceil(outer.bottom())) - oy;
    std::vector<uint32_t> work(static_cast<size_t>(ow) * oh, 0);
    PixelView pic{work.data(), ow, oh, ow};
    for (int y = s.y0; y < s.y1; ++y)
        std::memcpy(pic.row(y - oy) + (s.x0 - ox), src.row(y) + s.x0, static_cast<size_t>(s.x1 - s.x0) * 4);
    filter.apply(pic);
    // The picture lands with the source rectangle's corner on destPoint.
    Run across = landing(std::floor(destPoint.x) + (ox - s.x0), ow, width_);
    Run down = landing(std::floor(destPoint.y) + (oy - s.y0), oh, height_);
    if (across.empty() || down.empty()) return;
    for (int y = down.lo; y < down.hi; ++y)
        std::memcpy(dst.row(y) + across.lo, pic.row(y - down.lo + down.skip) + across.skip,
                    static_cast<size_t>(across.hi - across.lo) * 4);
    if (!transparent_) dst.sub(across.lo, down.lo, across.hi - across.lo, down.hi - down.lo).makeOpaque();
    touched();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    PixelView v = view();
    auto copy = std::make_shared<BitmapData>(width_, height_, transparent_, 0);
    PixelView c = copy->view();
    // Copies width_ pixels a row, as the two strides need not agree. touched() follows because the
    // constructor's version stood for the blank fill.
    for (int y = 0; y < height_; ++y) std::memcpy(c.row(y), v.row(y), static_cast<size_t>(width_) * 4);
    copy->touched();
    return copy;
}

}  // namespace rt
