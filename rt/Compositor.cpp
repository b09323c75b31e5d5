#include "rt/Compositor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/BitmapFilter.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/PackedPixels.h"
#include "rt/PaintContext.h"
#include "rt/PixelView.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"

namespace rt {

namespace {

// A picture is drawn again from its content when shown this much larger or smaller than
// it was rasterised at.
constexpr double kGrowLimit = 1.2;
constexpr double kShrinkLimit = 0.6;
// Largest side of a cached vector picture; content beyond it is rasterised at a lower scale.
constexpr double kMaxPictureSide = 4096;
// Frames a picture of an object that is not drawn is kept.
constexpr uint64_t kKeepFrames = 120;
// A resampled copy holds the part of its picture the view shows with this margin around
// it; when that has a side larger than the largest, the picture is resampled while drawing.
constexpr double kMaxResampledSide = 2048;
constexpr double kResampledMargin = 96;
// A vector picture with this many times the pixels of the view (and its margin) is drawn
// for the part in view only.
constexpr double kPartFactor = 2;

cairo_matrix_t toCairo(const Matrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

// A transform cairo takes: finite and invertible. A collapsed object (scale 0) draws nothing;
// handing its matrix to cairo would stop every later drawing of the context.
bool usable(const Matrix& m) {
    double det = m.a * m.d - m.b * m.c;
    return std::isfinite(det) && std::abs(det) > 1e-12 && std::isfinite(m.tx) && std::isfinite(m.ty);
}

bool nearInt(double v) { return std::abs(v - std::round(v)) < 1e-6; }

const cairo_user_data_key_t kOwnPixels{};

// The same turn and scale up to the rounding of their arithmetic: a camera's zoom worked
// out anew each frame differs in its last digits, far below what moves a sample.
bool sameLinear(const Matrix& p, const Matrix& q) {
    auto same = [](double u, double v) { return std::abs(u - v) <= 1e-9 * std::max(1.0, std::abs(u)); };
    return same(p.a, q.a) && same(p.b, q.b) && same(p.c, q.c) && same(p.d, q.d);
}

// Turns and scales so close that, over a picture of w × h pixels, no sample lies more than
// 1/512 of a pixel apart (a fourth of the resampling's weight steps): a resampled copy
// made for one serves the other, while a camera's zoom settles in its last digits.
bool closeLinear(const Matrix& p, const Matrix& q, double w, double h) {
    constexpr double kReach = 1.0 / 512;
    return std::abs(p.a - q.a) * w + std::abs(p.c - q.c) * h <= kReach &&
           std::abs(p.b - q.b) * w + std::abs(p.d - q.d) * h <= kReach;
}

bool axisUnit(const Matrix& m) {
    return m.b == 0 && m.c == 0 && std::abs(std::abs(m.a) - 1) < 1e-9 && std::abs(std::abs(m.d) - 1) < 1e-9;
}

cairo_operator_t operatorFor(BlendMode mode) {
    switch (mode) {
        case BlendMode::Add: return CAIRO_OPERATOR_ADD;
        case BlendMode::Lighten: return CAIRO_OPERATOR_LIGHTEN;
        case BlendMode::Darken: return CAIRO_OPERATOR_DARKEN;
        case BlendMode::Multiply: return CAIRO_OPERATOR_MULTIPLY;
        case BlendMode::Screen: return CAIRO_OPERATOR_SCREEN;
        case BlendMode::Overlay: return CAIRO_OPERATOR_OVERLAY;
        case BlendMode::HardLight: return CAIRO_OPERATOR_HARD_LIGHT;
        case BlendMode::Difference: return CAIRO_OPERATOR_DIFFERENCE;
        case BlendMode::Alpha: return CAIRO_OPERATOR_DEST_IN;
        case BlendMode::Erase: return CAIRO_OPERATOR_DEST_OUT;
        default: return CAIRO_OPERATOR_OVER;
    }
}

// The colour transform of a child: its own, with its alpha (kept within 0..1) folded in.
ColorTransform ownTransform(const DisplayObject& o) {
    ColorTransform ct = o.colorTransform;
    ct.alphaMultiplier *= std::clamp(o.alpha, 0.0, 1.0);
    return ct;
}

// Nothing can show through a transform whose alpha never reaches one step.
bool invisible(const ColorTransform& ct) {
    return std::max(ct.alphaOffset, 255 * ct.alphaMultiplier + ct.alphaOffset) < 1;
}

const DisplayObjectContainer* asContainer(const DisplayObject& o) {
    return dynamic_cast<const DisplayObjectContainer*>(&o);
}

bool hasChildren(const DisplayObject& o) {
    auto* c = asContainer(o);
    return c && c->numChildren() > 0;
}

uint64_t mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }

uint64_t mixDouble(uint64_t h, double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return mix(h, bits);
}

uint64_t mixMatrix(uint64_t h, const Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) h = mixDouble(h, v);
    return h;
}

// The drawing of a shape or sprite, none for other content.
const Graphics* graphicsOf(const DisplayObject& o) {
    if (auto* shape = dynamic_cast<const Shape*>(&o)) return &shape->graphics;
    if (auto* sprite = dynamic_cast<const Sprite*>(&o)) return &sprite->graphics;
    return nullptr;
}

// What a shape or sprite draws, as a digest (0 for other content): two drawings of the
// same paths, fills and lines rasterise alike at one scale. Sets `paths` to their number.
uint64_t drawingDigest(const DisplayObject& o, size_t& paths) {
    const Graphics* g = graphicsOf(o);
    if (!g || g->empty()) return 0;
    paths = g->paths().size();
    uint64_t h = 1469598103934665603ull;
    for (const GraphicsPath& p : g->paths()) {
        const Fill& f = p.fill;
        h = mix(h, uint64_t(f.kind) << 32 | f.color);
        h = mixDouble(h, f.alpha);
        if (f.kind == Fill::Kind::Gradient) {
            h = mix(h, uint64_t(f.gradient.type));
            for (uint32_t c : f.gradient.colors) h = mix(h, c);
            for (double a : f.gradient.alphas) h = mixDouble(h, a);
            for (double r : f.gradient.ratios) h = mixDouble(h, r);
            h = mixMatrix(h, f.gradient.matrix);
        }
        if (f.kind == Fill::Kind::Bitmap) {
            // Buffer versions are unique: one names these very pixels.
            h = mix(h, f.bitmap ? f.bitmap->version() : 0);
            h = mixMatrix(h, f.bitmapMatrix);
            h = mix(h, uint64_t(f.repeat) << 1 | uint64_t(f.smooth));
        }
        h = mixDouble(h, p.line.thickness);
        h = mix(h, p.line.color);
        h = mixDouble(h, p.line.alpha);
        h = mix(h, p.commands.size());
        for (const PathCommand& c : p.commands) {
            h = mix(h, uint64_t(c.op));
            for (double v : {c.x1, c.y1, c.x2, c.y2, c.x, c.y}) h = mixDouble(h, v);
        }
    }
    return h ? h : 1;
}

PixelView viewOf(cairo_surface_t* s) {
    cairo_surface_flush(s);
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s)), cairo_image_surface_get_width(s),
            cairo_image_surface_get_height(s), cairo_image_surface_get_stride(s) / 4};
}

// The device-space extents of the current clip, in whole pixels.
void clipExtents(cairo_t* cr, double& x0, double& y0, double& x1, double& y1) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    cairo_restore(cr);
    x0 = std::floor(x0), y0 = std::floor(y0), x1 = std::ceil(x1), y1 = std::ceil(y1);
}

// The clip extents as a rectangle.
Rectangle clipRect(cairo_t* cr) {
    double x0, y0, x1, y1;
    clipExtents(cr, x0, y0, x1, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Darkens the target by the picture: each colour channel less the picture's.
void subtract(cairo_t* cr, cairo_surface_t* surface, const Matrix& m, double opacity, cairo_filter_t filter) {
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return;
    Rectangle r = m.applyRect({0, 0, double(cairo_image_surface_get_width(surface)),
                               double(cairo_image_surface_get_height(surface))});
    double cx0, cy0, cx1, cy1;
    clipExtents(cr, cx0, cy0, cx1, cy1);
    int x0 = static_cast<int>(std::max(std::floor(r.x), cx0)), y0 = static_cast<int>(std::max(std::floor(r.y), cy0));
    int x1 = static_cast<int>(std::min(std::ceil(r.right()), cx1));
    int y1 = static_cast<int>(std::min(std::ceil(r.bottom()), cy1));
    if (x1 <= x0 || y1 <= y0) return;
    cairo_surface_t* tmp = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
    cairo_t* t = cairo_create(tmp);
    cairo_matrix_t cm = toCairo(m.concat(Matrix::translation(-x0, -y0)));
    cairo_set_matrix(t, &cm);
    cairo_set_source_surface(t, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(t), filter);
    cairo_paint_with_alpha(t, opacity);
    cairo_destroy(t);
    PixelView src = viewOf(tmp), dst = viewOf(target);
    for (int y = y0; y < y1; ++y) {
        const uint32_t* s = src.row(y - y0);
        uint32_t* d = dst.row(y) + x0;
        for (int x = 0; x < x1 - x0; ++x) {
            uint32_t out = d[x] & 0xFF000000u;
            for (int sh = 0; sh < 24; sh += 8) {
                int v = int((d[x] >> sh) & 0xFF) - int((s[x] >> sh) & 0xFF);
                out |= uint32_t(std::max(v, 0)) << sh;
            }
            d[x] = out;
        }
    }
    cairo_surface_mark_dirty(target);
    cairo_surface_destroy(tmp);
}

// What is known of a picture's pixels, kept on its surface: measured on its second draw
// (most pictures are drawn many times; a copy made for one frame is not measured).
struct Measured {
    uint64_t version = 0;
    bool drawnBefore = false;
    std::optional<PixelView::Coverage> coverage;
};
const cairo_user_data_key_t kMeasuredKey{};

// The coverage of a picture for this draw, or none. `version` names the pixels of a
// buffer's own surface, which change in place; the compositor's own pictures never
// change (0); kUnkept is a surface drawn once.
const PixelView::Coverage* coverageOf(cairo_surface_t* s, uint64_t version) {
    if (version == Compositor::kUnkept) return nullptr;
    auto* m = static_cast<Measured*>(cairo_surface_get_user_data(s, &kMeasuredKey));
    if (!m) {
        m = new Measured{version, true, std::nullopt};
        if (cairo_surface_set_user_data(s, &kMeasuredKey, m, [](void* p) { delete static_cast<Measured*>(p); }) !=
            CAIRO_STATUS_SUCCESS)
            delete m;
        return nullptr;
    }
    if (m->version != version) {
        *m = Measured{version, true, std::nullopt};
        return nullptr;
    }
    if (!m->coverage) m->coverage = PixelView::Coverage::of(viewOf(s));
    return &*m->coverage;
}

// A picture drawn over, added to or blended by a separable blend with an image at whole
// pixels, unturned and unscaled, through a clip of one rectangle on whole pixels: blended
// here, with the results cairo would give; false (nothing drawn) for any other case.
bool blendAtWholePixels(cairo_t* cr, cairo_surface_t* surface, uint64_t version, const Matrix& m, double opacity,
                        BlendMode mode) {
    if (m.a != 1 || m.d != 1 || m.b != 0 || m.c != 0 || m.tx != std::round(m.tx) || m.ty != std::round(m.ty))
        return false;
    cairo_surface_t* target = cairo_get_group_target(cr);
    auto argbImage = [](cairo_surface_t* t) {
        return cairo_surface_get_type(t) == CAIRO_SURFACE_TYPE_IMAGE &&
               cairo_image_surface_get_format(t) == CAIRO_FORMAT_ARGB32;
    };
    if (!argbImage(target) || !argbImage(surface)) return false;
    double offsetX, offsetY;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    if (offsetX != 0 || offsetY != 0) return false;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* clips = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    Rectangle clip;
    bool whole = clips->status == CAIRO_STATUS_SUCCESS && clips->num_rectangles == 1;
    if (whole) {
        const cairo_rectangle_t& r = clips->rectangles[0];
        clip = {r.x, r.y, r.width, r.height};
        whole = nearInt(r.x) && nearInt(r.y) && nearInt(r.width) && nearInt(r.height);
    }
    cairo_rectangle_list_destroy(clips);
    if (!whole) return false;
    Rectangle area = Rectangle{m.tx, m.ty, double(cairo_image_surface_get_width(surface)),
                               double(cairo_image_surface_get_height(surface))}
                         .intersection(clip)
                         .intersection({0, 0, double(cairo_image_surface_get_width(target)),
                                        double(cairo_image_surface_get_height(target))});
    int x = static_cast<int>(std::round(area.x)), y = static_cast<int>(std::round(area.y));
    int w = static_cast<int>(std::round(area.right())) - x, h = static_cast<int>(std::round(area.bottom())) - y;
    if (w <= 0 || h <= 0) return true;
    // cairo hands a drawing's opacity to the blending as 16 bits, of which it uses 8.
    uint32_t by = opacity >= 1 ? 255 : static_cast<uint32_t>(static_cast<int>(opacity * 65535 + 0.5) >> 8);
    PixelView to = viewOf(target), from = viewOf(surface);
    const int sx = x - static_cast<int>(m.tx), sy = y - static_cast<int>(m.ty);
    const bool add = mode == BlendMode::Add;
    if (PixelView::separable(mode))
        to.sub(x, y, w, h).blend(from.sub(sx, sy, w, h), by, mode);
    else if (const PixelView::Coverage* coverage = coverageOf(surface, version))
        to.sub(x, y, w, h).overlay(from.sub(sx, sy, w, h), by, add, *coverage, sx, sy);
    else
        to.sub(x, y, w, h).overlay(from.sub(sx, sy, w, h), by, add);
    cairo_surface_mark_dirty_rectangle(target, x, y, w, h);
    return true;
}

}  // namespace

struct Compositor::Tint {
    std::weak_ptr<const Object> buffer;
    const BitmapData* bufferAt = nullptr;
    uint64_t id = 0;
    ColorTransform colour;
    SurfacePtr surface;
    size_t bytes = 0;
    uint64_t tintId = 0;
    uint64_t lastFrame = 0;
};

struct Compositor::Drawing {
    // The picture while an object shows it; once none does, its pixels packed, unpacked
    // when it is taken again.
    SurfacePtr surface;
    std::unique_ptr<const PackedPixels> packed;
    int ox = 0, oy = 0;
    size_t bytes = 0;  // what it keeps: its picture, then its packed pixels
    double worth = 0;  // its rasterising, in paths
    int uses = 0;
    double standing = 0;  // the floor when last taken, and its worth for its bytes since

    void take(double floor) {
        uses = std::min(uses + 1, kMostUses);
        standing = floor + uses * worth / static_cast<double>(bytes);
    }
};

struct Compositor::Entry {
    std::weak_ptr<const Object> owner;
    uint64_t lastFrame = 0;
    // The vector picture: rasterised at `scale`; its pixel (0, 0) is at (ox, oy) / scale
    // in the object's space.
    SurfacePtr picture;
    uint64_t pictureId = 0;
    uint64_t version = 0;
    double scale = 0;
    int ox = 0, oy = 0;
    bool antialias = true;
    // The whole picture's area and, when only a part of it was drawn, that part, in the
    // picture's pixels from the object's origin (else empty).
    Rectangle pictureWhole, picturePart;
    // The frame its content was last rasterised in for a change (not taken from the kept
    // drawings).
    uint64_t drawnFrame = ~uint64_t{0} - 1;
    // What was drawn last, for how many frames before this one, and how long what came
    // before it lasted; and the copy resampled for it: its pixel (0, 0) lies at (rx, ry)
    // when the translation is (rtx, rty), and moves with it by whole pixels.
    uint64_t lastSource = 0;
    Matrix lastLinear;
    cairo_filter_t lastFilter = CAIRO_FILTER_NEAREST;
    uint64_t lastSeen = 0;
    int heldFrames = 0;
    int previousRun = 0;
    SurfacePtr resampled;
    uint64_t resampledSource = 0;
    Matrix resampledLinear;
    cairo_filter_t resampledFilter = CAIRO_FILTER_NEAREST;
    double rx = 0, ry = 0, rtx = 0, rty = 0;
    // The device area the copy covers when it holds only the part the view showed (else empty).
    Rectangle resampledPart;
    // The offscreen group: built for `groupSig`, the linear part of the transform at its
    // build, placed at (gx, gy) when the content translation was (gtx, gty).
    SurfacePtr group;
    uint64_t groupId = 0;
    uint64_t groupSig = 0;
    Matrix groupLinear;
    double gtx = 0, gty = 0;
    int gx = 0, gy = 0;
    // The part of the group's area that was drawn, when the clip cut it (else empty).
    Rectangle groupCut;
};

Compositor::Compositor() = default;

Compositor::~Compositor() = default;

void Compositor::drawTree(cairo_t* cr, const DisplayObject& root, const Matrix& m) {
    view_ = clipRect(cr);
    node(cr, root, root.matrix().concat(m), ownTransform(root), root.blendMode, true);
}

void Compositor::drawSource(cairo_t* cr, const DisplayObject& source, const Matrix& m, const ColorTransform& ct,
                            BlendMode mode) {
    view_ = clipRect(cr);
    node(cr, source, m, ct, mode, false);
}

void Compositor::endFrame() {
    ++frame_;
    std::erase_if(entries_, [&](const auto& kv) {
        Entry& e = *kv.second;
        if (!e.owner.expired() && e.lastFrame + kKeepFrames >= frame_) {
            // Not drawn this frame (taken off the list, hidden, out of view): its resampled
            // copy is made again should it show again.
            if (e.lastFrame + 1 < frame_) e.resampled.reset();
            return false;
        }
        dropTints(e.pictureId);
        dropTints(e.groupId);
        return true;
    });
    // Drawings no object shows any more keep their pixels packed.
    for (auto& [key, d] : drawings_) {
        if (!d->surface || cairo_surface_get_reference_count(d->surface.get()) > 1) continue;
        if (!d->packed) {
            d->packed = std::make_unique<const PackedPixels>(PackedPixels::of(viewOf(d->surface.get())));
            stats_.drawingBytes = stats_.drawingBytes - d->bytes + d->packed->bytes();
            d->bytes = d->packed->bytes();
        }
        d->surface.reset();
    }
    if (stats_.drawingBytes > kDrawingBudget) {
        std::vector<std::pair<double, uint64_t>> standings;  // (standing, key)
        for (const auto& [key, d] : drawings_) standings.emplace_back(d->standing, key);
        std::sort(standings.begin(), standings.end());
        for (const auto& [standing, key] : standings) {
            if (stats_.drawingBytes <= kDrawingBudget) break;
            // Objects showing it keep their reference.
            auto it = drawings_.find(key);
            stats_.drawingBytes -= it->second->bytes;
            drawings_.erase(it);
            drawingFloor_ = standing;
        }
    }
    // Copies of buffers that are gone or not drawn for a while, then the least lately
    // drawn while the copies exceed the budget.
    std::vector<std::pair<uint64_t, uint64_t>> kept;  // (last frame drawn, source key)
    for (auto it = tints_.begin(); it != tints_.end();) {
        std::erase_if(it->second, [&](const std::unique_ptr<Tint>& t) {
            const bool gone = (t->bufferAt && t->buffer.expired()) || t->lastFrame + kKeepFrames < frame_;
            if (gone) stats_.tintBytes -= t->bytes;
            return gone;
        });
        for (const auto& t : it->second) kept.emplace_back(t->lastFrame, it->first);
        it = it->second.empty() ? tints_.erase(it) : std::next(it);
    }
    if (stats_.tintBytes <= kTintBudget) return;
    std::sort(kept.begin(), kept.end());
    for (const auto& [lastFrame, key] : kept) {
        if (stats_.tintBytes <= kTintBudget) break;
        auto it = tints_.find(key);
        if (it == tints_.end()) continue;
        auto& bucket = it->second;
        auto t = std::find_if(bucket.begin(), bucket.end(), [&](const auto& u) { return u->lastFrame == lastFrame; });
        if (t == bucket.end()) continue;
        stats_.tintBytes -= (*t)->bytes;
        bucket.erase(t);
        if (bucket.empty()) tints_.erase(it);
    }
}

uint64_t Compositor::tintKey(const BitmapData* buffer, uint64_t id) {
    return buffer ? mix(1469598103934665603ull, reinterpret_cast<uintptr_t>(buffer)) : id;
}

void Compositor::dropTints(uint64_t pictureId) {
    if (!pictureId) return;
    auto it = tints_.find(tintKey(nullptr, pictureId));
    if (it == tints_.end()) return;
    for (const auto& t : it->second) stats_.tintBytes -= t->bytes;
    tints_.erase(it);
}

Compositor::Entry& Compositor::entry(const DisplayObject& o) {
    auto& slot = entries_[&o];
    // An object that is gone may have left its address to a new one.
    if (!slot || slot->owner.lock().get() != static_cast<const Object*>(&o)) {
        if (slot) {
            dropTints(slot->pictureId);
            dropTints(slot->groupId);
        }
        slot = std::make_unique<Entry>();
        slot->owner = o.weak_from_this();
    }
    slot->lastFrame = frame_;
    return *slot;
}

void Compositor::node(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct, BlendMode mode,
                      bool own) {
    if (invisible(ct) || !usable(m)) return;
    bool filtered = own && !o.filters.empty();
    bool cached = own && o.cacheAsBitmap && hasChildren(o);
    bool blended = mode != BlendMode::Normal && hasChildren(o);
    Matrix inner = m;
    bool scroll = own && o.scrollRect;
    if (scroll) inner = Matrix::translation(-o.scrollRect->x, -o.scrollRect->y).concat(m);
    // Under a zoom above its object's detail limit, pictures are drawn for the limit.
    const double zoom = std::max(std::abs(o.scaleX), std::abs(o.scaleY));
    const double detail = detail_;
    if (own && o.detailScaleLimit > 0 && zoom > o.detailScaleLimit) detail_ *= o.detailScaleLimit / zoom;
    struct Restore {
        double& to;
        double value;
        ~Restore() { to = value; }
    } restore{detail_, detail};
    if (filtered || cached || blended) return group(cr, o, m, inner, ct, mode, own);
    if (scroll) {
        cairo_save(cr);
        cairo_matrix_t cm = toCairo(m);
        cairo_set_matrix(cr, &cm);
        cairo_rectangle(cr, 0, 0, o.scrollRect->width, o.scrollRect->height);
        cairo_identity_matrix(cr);
        cairo_clip(cr);
    }
    content(cr, o, inner, ct, mode);
    children(cr, o, inner, ct);
    if (scroll) cairo_restore(cr);
}

void Compositor::children(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct) {
    auto* c = asContainer(o);
    if (!c) return;
    for (auto& child : c->children()) {
        if (!child->visible) continue;
        node(cr, *child, child->matrix().concat(m), ownTransform(*child).concat(ct), child->blendMode, true);
    }
}

void Compositor::content(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct,
                         BlendMode mode) {
    ColorTransform colour;
    double opacity;
    bool tint = colourPart(ct, colour, opacity);
    if (auto* b = dynamic_cast<const Bitmap*>(&o)) {
        if (!b->bitmapData || b->bitmapData->disposed() || !m.applyRect(b->bitmapData->rect()).intersects(view_))
            return;
        Matrix pm = m;
        bool square = pm.b == 0 && pm.c == 0;
        if (b->pixelSnapping == PixelSnapping::Always ? square
                                                      : b->pixelSnapping == PixelSnapping::Auto && axisUnit(pm)) {
            pm.tx = std::round(pm.tx);
            pm.ty = std::round(pm.ty);
        }
        Entry& e = entry(o);
        cairo_surface_t* s = b->bitmapData->surface();
        // Buffer versions are unique: one names these very pixels.
        uint64_t id = b->bitmapData->version();
        // The buffer's own pixels change in place; a tinted copy is the compositor's own.
        uint64_t version = id;
        if (tint) s = tinted(s, b->bitmapData.get(), b->bitmapData->version(), colour, id), version = 0;
        place(cr, e, s, version, id, pm, opacity, mode, filterFor(pm, (b->smoothing && smoothBitmaps) || smoothAll));
        return;
    }
    Rectangle bounds = o.contentBounds();
    if (bounds.isEmpty() || !m.applyRect(bounds).intersects(view_)) return;
    // An invisible hit area has bounds but nothing to draw (unless alpha is added to it, or
    // its clear pixels clear what is under it).
    if (const Graphics* g = graphicsOf(o);
        g && ct.alphaOffset <= 0 && mode != BlendMode::Alpha && g->drawsNothing())
        return;
    Entry& e = entry(o);
    Matrix pm;
    cairo_surface_t* s = picture(e, o, m, pm);
    if (!s) return;
    uint64_t id = e.pictureId;
    if (tint) s = tinted(s, nullptr, e.pictureId, colour, id);
    place(cr, e, s, 0, id, pm, opacity, mode, filterFor(pm, antialias));
}

void Compositor::place(cairo_t* cr, Entry& e, cairo_surface_t* s, uint64_t version, uint64_t sourceId, const Matrix& m,
                       double opacity,
                       BlendMode mode, cairo_filter_t filter) {
    if (filter == CAIRO_FILTER_NEAREST && axisUnit(m)) return paint(cr, s, version, m, opacity, mode, filter);
    // A picture that held still last frame, or took the place of one that held for a while
    // (poses of an animation shown for several frames), is worth a resampled copy.
    Matrix linear{m.a, m.b, m.c, m.d, 0, 0};
    const double sw = cairo_image_surface_get_width(s), sh = cairo_image_surface_get_height(s);
    bool same = e.lastSource == sourceId && closeLinear(e.lastLinear, linear, sw, sh) && e.lastFilter == filter;
    if (same) {
        if (e.lastSeen != frame_) ++e.heldFrames;
    } else {
        e.previousRun = e.heldFrames + 1;
        e.heldFrames = 0;
    }
    e.lastSource = sourceId;
    e.lastLinear = linear;
    e.lastFilter = filter;
    e.lastSeen = frame_;
    bool still = e.heldFrames > 0 || e.previousRun > 1;
    if (!still) return paint(cr, s, version, m, opacity, mode, filter);
    // The picture's area relative to the whole pixel its translation falls in, and the part
    // of it that the view shows.
    double ox = std::floor(m.tx), oy = std::floor(m.ty);
    Rectangle r = Matrix{m.a, m.b, m.c, m.d, m.tx - ox, m.ty - oy}.applyRect({0, 0, sw, sh});
    Rectangle view{view_.x - ox, view_.y - oy, view_.width, view_.height};
    Rectangle shown = r.intersection(view);
    if (shown.isEmpty()) return;
    // A copy of a part serves while what shows now, moved back by the whole pixels the
    // picture moved since, lies within that part.
    double dx = std::round(m.tx - e.rtx), dy = std::round(m.ty - e.rty);
    Rectangle needed{std::floor(shown.x) + ox - dx, std::floor(shown.y) + oy - dy, 0, 0};
    needed.width = std::ceil(shown.right()) + ox - dx - needed.x;
    needed.height = std::ceil(shown.bottom()) + oy - dy - needed.y;
    bool covered = e.resampledPart.isEmpty() || e.resampledPart.containsRect(needed);
    // A copy made for a scale that has drifted since serves only where the picture moved
    // by whole pixels (else its samples would be rounded by the move as well).
    bool fits = sameLinear(e.resampledLinear, linear) ||
                (closeLinear(e.resampledLinear, linear, sw, sh) && std::abs(m.tx - e.rtx - dx) < 1.0 / 512 &&
                 std::abs(m.ty - e.rty - dy) < 1.0 / 512);
    const bool renew = e.resampledSource != sourceId || !fits || e.resampledFilter != filter;
    if (renew || !e.resampled || !covered) {
        // A copy only moved out of its part, or let go while its object was not drawn, is
        // made again for what shows now as the one before placed it (its turn and scale,
        // its offset moved by whole pixels), so the picture shows as a copy of the whole
        // would.
        const Matrix at = renew ? m
                                : Matrix{e.resampledLinear.a, e.resampledLinear.b, e.resampledLinear.c,
                                         e.resampledLinear.d, e.rtx + dx, e.rty + dy};
        // The part in view, with a margin: room for moves.
        const double ax = std::floor(at.tx), ay = std::floor(at.ty);
        const Rectangle whole = Matrix{at.a, at.b, at.c, at.d, at.tx - ax, at.ty - ay}.applyRect({0, 0, sw, sh});
        Rectangle room{view_.x - ax, view_.y - ay, view_.width, view_.height};
        room.inflate(kResampledMargin, kResampledMargin);
        const Rectangle area = whole.intersection(room);
        if (area.isEmpty() || area.width > kMaxResampledSide || area.height > kMaxResampledSide)
            return paint(cr, s, version, m, opacity, mode, filter);
        int x0 = static_cast<int>(std::floor(area.x)), y0 = static_cast<int>(std::floor(area.y));
        int x1 = static_cast<int>(std::ceil(area.right())), y1 = static_cast<int>(std::ceil(area.bottom()));
        SurfacePtr copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, x1 - x0), std::max(1, y1 - y0)));
        cairo_t* t = cairo_create(copy.get());
        cairo_matrix_t cm{at.a, at.b, at.c, at.d, at.tx - ax - x0, at.ty - ay - y0};
        cairo_set_matrix(t, &cm);
        cairo_set_source_surface(t, s, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(t), filter);
        cairo_paint(t);
        cairo_destroy(t);
        e.resampled = std::move(copy);
        e.resampledSource = sourceId;
        e.resampledLinear = Matrix{at.a, at.b, at.c, at.d, 0, 0};
        e.resampledFilter = filter;
        e.rx = ax + x0;
        e.ry = ay + y0;
        e.rtx = at.tx;
        e.rty = at.ty;
        e.resampledPart = area == whole ? Rectangle{} : Rectangle{e.rx, e.ry, double(x1 - x0), double(y1 - y0)};
        ++stats_.resampled;
    }
    paint(cr, e.resampled.get(), 0,
          Matrix::translation(e.rx + std::round(m.tx - e.rtx), e.ry + std::round(m.ty - e.rty)), opacity, mode,
          CAIRO_FILTER_NEAREST);
}

cairo_surface_t* Compositor::picture(Entry& e, const DisplayObject& o, const Matrix& m, Matrix& pm) {
    // The scale the picture is drawn for: as shown, or less under a limited zoom.
    double shown = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) * detail_;
    if (!(shown > 1e-6) || !std::isfinite(shown)) return nullptr;
    uint64_t version = o.contentVersion();
    bool same = e.picture && e.version == version && e.antialias == antialias && shown <= e.scale * kGrowLimit &&
                shown >= e.scale * kShrinkLimit;
    // The part of the object's picture at `scale` that the view shows, in the picture's
    // pixels from the object's origin.
    auto inView = [&](double scale) {
        Rectangle r = Matrix::scaling(1 / scale, 1 / scale).concat(m).inverted().applyRect(view_);
        return Rectangle{std::floor(r.x), std::floor(r.y), std::ceil(r.right()) - std::floor(r.x),
                         std::ceil(r.bottom()) - std::floor(r.y)};
    };
    // A picture of a part still covers what shows now.
    if (same && !e.picturePart.isEmpty()) {
        Rectangle needed = inView(e.scale).intersection(e.pictureWhole);
        same = needed.isEmpty() || e.picturePart.containsRect(needed);
    }
    if (!same) {
        // Drawn again only for the part in view, the scale stays: the pixels are those a
        // picture of the whole would have there.
        const bool partMoved = e.picture && e.version == version && e.antialias == antialias &&
                               shown <= e.scale * kGrowLimit && shown >= e.scale * kShrinkLimit;
        Rectangle b = o.contentBounds();
        double scale = e.scale;
        if (!partMoved) {
            // Scales in steps of a quarter octave, so that a slow zoom rasterises seldom.
            scale = std::exp2(std::round(std::log2(shown) * 4) / 4);
            scale = std::min({scale, (kMaxPictureSide - 4) / b.width, (kMaxPictureSide - 4) / b.height});
        }
        int x0 = static_cast<int>(std::floor(b.x * scale)) - 1, y0 = static_cast<int>(std::floor(b.y * scale)) - 1;
        int x1 = static_cast<int>(std::ceil(b.right() * scale)) + 1;
        int y1 = static_cast<int>(std::ceil(b.bottom() * scale)) + 1;
        const Rectangle whole{double(x0), double(y0), double(x1 - x0), double(y1 - y0)};
        // A picture much larger than the view: only the part in view, with room for moves.
        Rectangle part;
        // Content that changed in the frame before as well, and had to be drawn anew then (an
        // animation that is not a loop the drawings kept), is drawn for the view alone,
        // without room for moves: it is drawn again before it moves.
        const bool streaming = !partMoved && e.drawnFrame + 1 == frame_;
        Rectangle view = inView(scale);
        if (!streaming) view.inflate(kResampledMargin, kResampledMargin);
        if (whole.width * whole.height > (streaming ? 1 : kPartFactor) * view.width * view.height) {
            part = whole.intersection(view);
            if (part.isEmpty()) part = {whole.x, whole.y, 1, 1};
            x0 = static_cast<int>(part.x), y0 = static_cast<int>(part.y);
            x1 = static_cast<int>(part.right()), y1 = static_cast<int>(part.bottom());
        }
        // A picture of a drawing shown before at this scale, whole or of the same part, is taken
        // as it is.
        const size_t bytes = static_cast<size_t>(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, x1 - x0)) *
                             static_cast<size_t>(y1 - y0);
        uint64_t key = 0;
        size_t paths = 0;
        if (uint64_t digest = bytes <= kLargestDrawing ? drawingDigest(o, paths) : 0) {
            key = mix(mixDouble(mix(1469598103934665603ull, digest), scale), uint64_t(antialias));
            const auto corner = [](int x, int y) { return uint64_t(uint32_t(x)) << 32 | uint32_t(y); };
            if (!part.isEmpty()) key = mix(mix(key, corner(x0, y0)), corner(x1, y1));
        }
        Drawing* kept = nullptr;
        if (key)
            if (auto it = drawings_.find(key); it != drawings_.end() && it->second->ox == x0 && it->second->oy == y0)
                kept = unpacked(*it->second) ? it->second.get() : nullptr;
        dropTints(e.pictureId);
        if (kept) {
            // Under an id of its own, as if drawn now: the copies made of it before (a
            // resampled one at another sub-pixel offset) do not serve this showing.
            e.picture = SurfacePtr(cairo_surface_reference(kept->surface.get()));
            e.pictureId = nextId_++;
            // Taken for a part, it counts as drawn this frame, as rasterising the part would.
            if (!part.isEmpty() && !partMoved) e.drawnFrame = frame_;
            ++stats_.redrawn;
        } else {
            SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0));
            if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
            cairo_t* pc = cairo_create(s.get());
            cairo_translate(pc, -x0, -y0);
            cairo_scale(pc, scale, scale);
            cairo_set_antialias(pc, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
            PaintContext ctx{pc, scale, antialias, &gradients_};
            o.paintContent(ctx);
            cairo_destroy(pc);
            e.picture = std::move(s);
            e.pictureId = nextId_++;
            if (!partMoved) e.drawnFrame = frame_;
            ++stats_.rasterised;
            stats_.rasterisedPixels += static_cast<uint64_t>(x1 - x0) * static_cast<uint64_t>(y1 - y0);
            if (key && drawnOnce_.insert(key).second) {
                drawnOnceOrder_.push_back(key);
                if (drawnOnceOrder_.size() > kRememberedDrawings) {
                    drawnOnce_.erase(drawnOnceOrder_.front());
                    drawnOnceOrder_.pop_front();
                }
            } else if (key) {
                auto d = std::make_unique<Drawing>();
                d->surface = SurfacePtr(cairo_surface_reference(e.picture.get()));
                d->ox = x0;
                d->oy = y0;
                d->bytes = bytes;
                d->worth = static_cast<double>(paths) + double(x1 - x0) * double(y1 - y0) / kPixelsAPath;
                stats_.drawingBytes += d->bytes;
                if (auto old = drawings_.find(key); old != drawings_.end()) stats_.drawingBytes -= old->second->bytes;
                kept = (drawings_[key] = std::move(d)).get();
            }
        }
        if (kept) kept->take(drawingFloor_);
        e.version = version;
        e.scale = scale;
        e.ox = x0;
        e.oy = y0;
        e.antialias = antialias;
        e.pictureWhole = whole;
        e.picturePart = part;
    }
    pm = Matrix{1 / e.scale, 0, 0, 1 / e.scale, e.ox / e.scale, e.oy / e.scale}.concat(m);
    // Pictures shown at the size they were drawn at land on whole pixels: exact and fast.
    if (axisUnit(pm)) {
        pm.tx = std::round(pm.tx);
        pm.ty = std::round(pm.ty);
    }
    return e.picture.get();
}

bool Compositor::colourPart(const ColorTransform& ct, ColorTransform& colour, double& opacity) {
    colour = ct;
    opacity = 1;
    // Without an alpha offset, alpha scaling is the opacity of the drawing.
    if (ct.alphaOffset == 0 && ct.alphaMultiplier <= 1) {
        opacity = std::max(0.0, ct.alphaMultiplier);
        colour.alphaMultiplier = 1;
    }
    return !colour.isIdentity();
}

bool Compositor::unpacked(Drawing& d) {
    if (d.surface) return true;
    SurfacePtr s(unpackedPicture(*d.packed));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return false;
    d.surface = std::move(s);
    return true;
}

cairo_surface_t* Compositor::unpackedPicture(const PackedPixels& packed) {
    cairo_surface_t* s = unclearedPicture(packed.width(), packed.height());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return s;
    packed.into(viewOf(s));
    cairo_surface_mark_dirty(s);
    return s;
}

cairo_surface_t* Compositor::unclearedPicture(int w, int h) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w);
    void* pixels = stride > 0 && h > 0 ? std::malloc(static_cast<size_t>(stride) * static_cast<size_t>(h)) : nullptr;
    if (!pixels) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, w, h, stride);
    if (cairo_surface_set_user_data(s, &kOwnPixels, pixels, std::free) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        std::free(pixels);
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    }
    return s;
}

Compositor::SurfacePtr Compositor::tintedCopy(cairo_surface_t* surface, const ColorTransform& colour) {
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    SurfacePtr copy(unclearedPicture(w, h));
    viewOf(copy.get()).colorTransform(colour, viewOf(surface));
    cairo_surface_mark_dirty(copy.get());
    return copy;
}

cairo_surface_t* Compositor::tinted(cairo_surface_t* surface, const BitmapData* buffer, uint64_t id,
                                    const ColorTransform& colour, uint64_t& tintId) {
    auto& bucket = tints_[tintKey(buffer, id)];
    // A buffer's copies of pixels it no longer holds, or of a buffer gone from this address.
    std::erase_if(bucket, [&](const std::unique_ptr<Tint>& t) {
        const bool stale = t->bufferAt != buffer || t->id != id ||
                           (buffer && t->buffer.lock().get() != static_cast<const Object*>(buffer));
        if (stale) stats_.tintBytes -= t->bytes;
        return stale;
    });
    for (auto& t : bucket) {
        if (t->colour == colour) {
            t->lastFrame = frame_;
            tintId = t->tintId;
            return t->surface.get();
        }
    }
    auto t = std::make_unique<Tint>();
    if (buffer) t->buffer = buffer->weak_from_this();
    t->bufferAt = buffer;
    t->id = id;
    t->colour = colour;
    t->surface = tintedCopy(surface, colour);
    t->bytes = static_cast<size_t>(cairo_image_surface_get_stride(t->surface.get())) *
               static_cast<size_t>(cairo_image_surface_get_height(t->surface.get()));
    stats_.tintBytes += t->bytes;
    t->tintId = tintId = nextId_++;
    t->lastFrame = frame_;
    ++stats_.tinted;
    bucket.push_back(std::move(t));
    return bucket.back()->surface.get();
}

void Compositor::drawSurface(cairo_t* cr, cairo_surface_t* surface, const Matrix& m, const ColorTransform& ct,
                             BlendMode mode, cairo_filter_t filter) {
    ColorTransform colour;
    double opacity;
    if (!colourPart(ct, colour, opacity)) return paint(cr, surface, kUnkept, m, opacity, mode, filter);
    SurfacePtr copy = tintedCopy(surface, colour);
    paint(cr, copy.get(), kUnkept, m, opacity, mode, filter);
}

cairo_filter_t Compositor::filterFor(const Matrix& m, bool smooth) {
    if (axisUnit(m) && nearInt(m.tx) && nearInt(m.ty)) return CAIRO_FILTER_NEAREST;
    if (!smooth) return CAIRO_FILTER_FAST;
    // Shrunk to less than half, bilinear sampling skips pixels: filter over the box.
    double det = std::abs(m.a * m.d - m.b * m.c);
    return det < 0.25 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR;
}

void Compositor::paint(cairo_t* cr, cairo_surface_t* surface, uint64_t version, const Matrix& m, double opacity,
                       BlendMode mode, cairo_filter_t filter) {
    if (!(opacity > 0) || !usable(m)) return;
    if (mode == BlendMode::Subtract) return subtract(cr, surface, m, opacity, filter);
    const bool over = mode == BlendMode::Normal || mode == BlendMode::Layer;
    if ((over || mode == BlendMode::Add || PixelView::separable(mode)) &&
        blendAtWholePixels(cr, surface, version, m, opacity, over ? BlendMode::Normal : mode))
        return;
    cairo_save(cr);
    cairo_matrix_t cm = toCairo(m);
    cairo_set_matrix(cr, &cm);
    if (mode == BlendMode::Invert) {
        // The difference with white inverts the pixels under the picture, by its alpha.
        cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
        cairo_set_source_rgba(cr, 1, 1, 1, std::min(opacity, 1.0));
        cairo_pattern_t* mask = cairo_pattern_create_for_surface(surface);
        cairo_pattern_set_filter(mask, filter);
        cairo_mask(cr, mask);
        cairo_pattern_destroy(mask);
        cairo_restore(cr);
        return;
    }
    cairo_set_operator(cr, operatorFor(mode));
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    if (mode == BlendMode::Alpha) {
        // Keeps the layer only under the picture, within the picture's rectangle.
        cairo_rectangle(cr, 0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
        cairo_clip(cr);
    }
    if (opacity < 1)
        cairo_paint_with_alpha(cr, opacity);
    else
        cairo_paint(cr);
    cairo_restore(cr);
}

uint64_t Compositor::signature(const DisplayObject& o) const {
    uint64_t h = mix(1469598103934665603ull, reinterpret_cast<uintptr_t>(&o));
    h = mix(h, o.contentVersion());
    if (auto* b = dynamic_cast<const Bitmap*>(&o)) {
        h = mix(h, reinterpret_cast<uintptr_t>(b->bitmapData.get()));
        h = mix(h, b->bitmapData ? b->bitmapData->version() : 0);
        h = mix(h, uint64_t(b->smoothing) << 8 | uint64_t(b->pixelSnapping));
    }
    auto* c = asContainer(o);
    if (!c) return h;
    for (auto& child : c->children()) {
        h = mix(h, reinterpret_cast<uintptr_t>(child.get()));
        h = mix(h, child->visible);
        if (!child->visible) continue;
        const DisplayObject& k = *child;
        h = mixMatrix(h, k.matrix());
        ColorTransform ct = ownTransform(k);
        for (double v : {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset,
                         ct.greenOffset, ct.blueOffset, ct.alphaOffset})
            h = mixDouble(h, v);
        h = mix(h, uint64_t(k.blendMode) << 1 | uint64_t(k.cacheAsBitmap));
        if (k.scrollRect)
            for (double v : {k.scrollRect->x, k.scrollRect->y, k.scrollRect->width, k.scrollRect->height})
                h = mixDouble(h, v);
        for (auto& f : k.filters) h = mix(h, f ? f->signature() : 0);
        h = mix(h, signature(k));
    }
    return h;
}

void Compositor::group(cairo_t* cr, const DisplayObject& o, const Matrix& shown, const Matrix& inner,
                       const ColorTransform& ct, BlendMode mode, bool own) {
    Rectangle local = o.getBounds(&o);
    if (local.isEmpty()) return;
    Rectangle raw = shown.applyRect(local);
    Rectangle dev{std::floor(raw.x), std::floor(raw.y), 0, 0};
    dev.width = std::ceil(raw.right()) - dev.x;
    dev.height = std::ceil(raw.bottom()) - dev.y;
    Rectangle area = dev;
    if (own)
        for (auto& f : o.filters)
            if (f) area = f->filterRect(area);
    // Only what the clip lets through is drawn, with the filters' reach around it.
    double cx0, cy0, cx1, cy1;
    clipExtents(cr, cx0, cy0, cx1, cy1);
    Rectangle reach{cx0 - (dev.x - area.x), cy0 - (dev.y - area.y), (cx1 - cx0) + (area.width - dev.width),
                    (cy1 - cy0) + (area.height - dev.height)};
    Rectangle drawn = area.intersection(reach);
    if (drawn.isEmpty()) return;

    Entry* e = &entry(o);
    uint64_t sig = signature(o);
    if (own) {
        for (auto& f : o.filters) sig = mix(sig, f ? f->signature() : 0);
        if (o.scrollRect)
            for (double v : {o.scrollRect->x, o.scrollRect->y, o.scrollRect->width, o.scrollRect->height})
                sig = mixDouble(sig, v);
    }
    sig = mix(sig, uint64_t(antialias) << 2 | uint64_t(smoothBitmaps) << 1 | uint64_t(smoothAll));
    Matrix linear{inner.a, inner.b, inner.c, inner.d, 0, 0};
    double dtx = std::round(inner.tx - e->gtx), dty = std::round(inner.ty - e->gty);
    // A group cut by the clip serves again while what is needed now lies in what was drawn.
    Rectangle needed = drawn;
    needed.offset(-dtx, -dty);
    bool covered = e->groupCut.isEmpty() || e->groupCut.containsRect(needed);
    bool reuse = e->group && e->groupSig == sig && sameLinear(e->groupLinear, linear) && covered;
    if (reuse) {
        ++stats_.groupsReused;
    } else {
        int gx = static_cast<int>(drawn.x), gy = static_cast<int>(drawn.y);
        SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(drawn.width),
                                                static_cast<int>(drawn.height)));
        if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return;
        cairo_t* g = cairo_create(s.get());
        cairo_set_antialias(g, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
        Matrix toGroup = Matrix::translation(-gx, -gy);
        if (own && o.scrollRect) {
            cairo_matrix_t cm = toCairo(shown.concat(toGroup));
            cairo_set_matrix(g, &cm);
            cairo_rectangle(g, 0, 0, o.scrollRect->width, o.scrollRect->height);
            cairo_identity_matrix(g);
            cairo_clip(g);
        }
        Matrix in = inner.concat(toGroup);
        Rectangle outerView = view_;
        view_ = {0, 0, drawn.width, drawn.height};
        content(g, o, in, ColorTransform{}, BlendMode::Normal);
        children(g, o, in, ColorTransform{});
        view_ = outerView;
        cairo_destroy(g);
        // Drawing the content may have renewed the object's entry.
        e = &entry(o);
        if (own && !o.filters.empty()) {
            PixelView v = viewOf(s.get());
            for (auto& f : o.filters)
                if (f) f->apply(v);
            cairo_surface_mark_dirty(s.get());
        }
        dropTints(e->groupId);
        e->group = std::move(s);
        e->groupId = nextId_++;
        e->groupSig = sig;
        e->groupLinear = linear;
        e->gtx = inner.tx;
        e->gty = inner.ty;
        e->gx = gx;
        e->gy = gy;
        e->groupCut = drawn == area ? Rectangle{} : drawn;
        dtx = dty = 0;
        ++stats_.groupsDrawn;
    }
    ColorTransform colour;
    double opacity;
    cairo_surface_t* s = e->group.get();
    uint64_t tintId = 0;
    if (colourPart(ct, colour, opacity)) s = tinted(s, nullptr, e->groupId, colour, tintId);
    BlendMode composite = mode == BlendMode::Layer ? BlendMode::Normal : mode;
    paint(cr, s, 0, Matrix::translation(e->gx + dtx, e->gy + dty), opacity, composite, CAIRO_FILTER_NEAREST);
}

}  // namespace rt
