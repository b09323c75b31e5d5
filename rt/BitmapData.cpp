#include "rt/BitmapData.h"

#include <cairo.h>
#include <pixman.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

#include "rt/BitmapFilter.h"
#include "rt/Compositor.h"
#include "rt/File.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"
#include "rt/Stage.h"

namespace rt {

namespace {

int side(double v) {
    if (!(v >= 1) || v > BitmapData::kMaxSide) throw ScriptError("BitmapData: invalid size");
    return static_cast<int>(v);
}

pixman_image_t* wrap(const PixelView& v) {
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, v.width, v.height, v.pixels, v.stride * 4);
}

// Versions are unique across all buffers, so that a version alone names one state of
// one buffer, even after a buffer is gone and another took its address.
uint64_t freshVersion() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// The stage's quality when a runtime is running, else high.
StageQuality qualityNow() {
    auto* runtime = Runtime::current();
    return runtime ? runtime->stage()->quality : StageQuality::High;
}

}  // namespace

BitmapData::BitmapData(double width, double height, bool transparent, uint32_t fillColor)
    : width_(side(width)), height_(side(height)), transparent_(transparent) {
    if (int64_t{width_} * height_ > kMaxPixels) throw ScriptError("BitmapData: invalid size");
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
        throw ScriptError("BitmapData: out of memory");
    }
    view().fill(PixelView::premultiply(transparent ? fillColor : fillColor | 0xFF000000u));
    touched();
}

BitmapData::BitmapData(Adopt, cairo_surface_t* surface, bool transparent)
    : surface_(surface),
      width_(cairo_image_surface_get_width(surface)),
      height_(cairo_image_surface_get_height(surface)),
      transparent_(transparent),
      version_(freshVersion()) {}

BitmapData::~BitmapData() { dispose(); }

void BitmapData::dispose() {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
    version_ = freshVersion();
}

void BitmapData::live() const {
    if (!surface_) throw ScriptError("BitmapData: the buffer was disposed");
}

cairo_surface_t* BitmapData::surface() const {
    live();
    return surface_;
}

PixelView BitmapData::view() const {
    live();
    cairo_surface_flush(surface_);
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface_)), width_, height_,
            cairo_image_surface_get_stride(surface_) / 4};
}

void BitmapData::touched() {
    if (surface_) cairo_surface_mark_dirty(surface_);
    version_ = freshVersion();
}

BitmapData::Span BitmapData::clip(const Rectangle& r) const {
    auto edge = [](double v, int hi) { return static_cast<int>(std::clamp(std::floor(v), 0.0, double(hi))); };
    return {edge(r.x, width_), edge(r.y, height_), edge(r.x + r.width, width_), edge(r.y + r.height, height_)};
}

std::shared_ptr<BitmapData> BitmapData::loadPng(std::string_view relative) {
    auto path = File::resolve(relative);
    if (!path) {
        Log::trace("BitmapData.loadPng: not a path of the application: " + std::string(relative));
        return nullptr;
    }
    cairo_surface_t* png = cairo_image_surface_create_from_png(path->c_str());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        Log::trace("BitmapData.loadPng: cannot read " + path->string() + ": " +
                   cairo_status_to_string(cairo_surface_status(png)));
        cairo_surface_destroy(png);
        return nullptr;
    }
    cairo_format_t format = cairo_image_surface_get_format(png);
    if (format == CAIRO_FORMAT_ARGB32) return std::make_shared<BitmapData>(Adopt{}, png, true);
    // Grey, palette or opaque pictures arrive in other formats: repaint them as ARGB32.
    int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(png);
    return std::make_shared<BitmapData>(Adopt{}, argb, format != CAIRO_FORMAT_RGB24);
}

bool BitmapData::writePng(const std::string& path) const {
    live();
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    PixelView v = view();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return PixelView::unpremultiply(v.row(y)[x]);
}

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
    if (s.empty()) return;
    v.sub(s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0).fill(PixelView::premultiply(transparent_ ? argb : argb | 0xFF000000u));
    touched();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, const std::optional<ColorTransform>& ct,
                      BlendMode blendMode, const std::optional<Rectangle>& clipRect, bool smoothing) {
    live();
    cairo_t* cr = cairo_create(surface_);
    if (clipRect) {
        cairo_rectangle(cr, clipRect->x, clipRect->y, clipRect->width, clipRect->height);
        cairo_clip(cr);
    }
    Compositor compositor;
    compositor.antialias = qualityNow() != StageQuality::Low;
    compositor.smoothBitmaps = qualityNow() >= StageQuality::High;
    compositor.smoothAll = smoothing;
    compositor.drawSource(cr, source, matrix, ct.value_or(ColorTransform{}), blendMode);
    cairo_destroy(cr);
    if (!transparent_) view().makeOpaque();
    touched();
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, const std::optional<ColorTransform>& ct,
                      BlendMode blendMode, const std::optional<Rectangle>& clipRect, bool smoothing) {
    live();
    // Drawing a buffer into itself reads from a copy.
    std::shared_ptr<BitmapData> copy = &source == this ? clone() : nullptr;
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
    int dx = static_cast<int>(std::floor(destPoint.x + (s.x0 - sourceRect.x)));
    int dy = static_cast<int>(std::floor(destPoint.y + (s.y0 - sourceRect.y)));
    int w = s.x1 - s.x0, h = s.y1 - s.y0;
    int cx0 = std::max(dx, 0), cy0 = std::max(dy, 0);
    int cx1 = std::min(dx + w, width_), cy1 = std::min(dy + h, height_);
    if (cx1 <= cx0 || cy1 <= cy0) return;
    int sx = s.x0 + (cx0 - dx), sy = s.y0 + (cy0 - dy);
    w = cx1 - cx0;
    h = cy1 - cy0;
    std::vector<uint32_t> scratch;
    if (&source == this) {
        // Overlapping copies within one buffer read from a copy of the rectangle.
        scratch.resize(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y) std::memcpy(&scratch[static_cast<size_t>(y) * w], src.row(sy + y) + sx, w * 4);
        src = {scratch.data(), w, h, w};
        sx = sy = 0;
    }
    pixman_image_t* from = wrap(src);
    pixman_image_t* to = wrap(dst);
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
    if (!transparent_) applied.alphaMultiplier = 1, applied.alphaOffset = 0;
    v.sub(s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0).colorTransform(applied);
    touched();
}

int BitmapData::compare(const BitmapData& other) const {
    PixelView a = view(), b = other.view();
    if (a.width != b.width) return -3;
    if (a.height != b.height) return -4;
    for (int y = 0; y < a.height; ++y)
        if (std::memcmp(a.row(y), b.row(y), static_cast<size_t>(a.width) * 4) != 0) return 1;
    return 0;
}

Rectangle BitmapData::generateFilterRect(const Rectangle& sourceRect, const BitmapFilter& filter) const {
    live();
    return filter.filterRect(sourceRect);
}

void BitmapData::applyFilter(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                             const BitmapFilter& filter) {
    PixelView dst = view();
    PixelView src = source.view();
    Span s = source.clip(sourceRect);
    if (s.empty()) return;
    // Filter the source rectangle in a picture that has room for the margins.
    Rectangle inner{double(s.x0), double(s.y0), double(s.x1 - s.x0), double(s.y1 - s.y0)};
    Rectangle outer = filter.filterRect(inner);
    int ox = static_cast<int>(std::floor(outer.x)), oy = static_cast<int>(std::floor(outer.y));
    int ow = static_cast<int>(std::ceil(outer.right())) - ox, oh = static_cast<int>(std::ceil(outer.bottom())) - oy;
    std::vector<uint32_t> work(static_cast<size_t>(ow) * oh, 0);
    PixelView pic{work.data(), ow, oh, ow};
    for (int y = s.y0; y < s.y1; ++y)
        std::memcpy(pic.row(y - oy) + (s.x0 - ox), src.row(y) + s.x0, static_cast<size_t>(s.x1 - s.x0) * 4);
    filter.apply(pic);
    // The picture lands with the source rectangle's corner on destPoint.
    int dx = static_cast<int>(std::floor(destPoint.x)) + (ox - s.x0);
    int dy = static_cast<int>(std::floor(destPoint.y)) + (oy - s.y0);
    int x0 = std::max(dx, 0), y0 = std::max(dy, 0);
    int x1 = std::min(dx + ow, width_), y1 = std::min(dy + oh, height_);
    if (x1 <= x0 || y1 <= y0) return;
    for (int y = y0; y < y1; ++y)
        std::memcpy(dst.row(y) + x0, pic.row(y - dy) + (x0 - dx), static_cast<size_t>(x1 - x0) * 4);
    if (!transparent_) dst.sub(x0, y0, x1 - x0, y1 - y0).makeOpaque();
    touched();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    PixelView v = view();
    auto copy = std::make_shared<BitmapData>(width_, height_, transparent_, 0);
    PixelView c = copy->view();
    for (int y = 0; y < height_; ++y) std::memcpy(c.row(y), v.row(y), static_cast<size_t>(width_) * 4);
    copy->touched();
    return copy;
}

}  // namespace rt
