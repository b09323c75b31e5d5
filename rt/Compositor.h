#pragma once
// Draws display trees with cairo. Vector content is rasterised into a picture per object
// (of a drawing far larger than the view, the part in view with room for moves; of one
// larger than the view that changes frame after frame, the part in view alone), kept
// while its content version and the scale it is shown at stay about the same; pictures
// of drawings (whole, or of the same part) are also kept by what they draw (packed while
// no object shows them), within a byte budget, so that a drawing made again (an
// animation's poses as it loops or holds, an overlay as it loops) is not rasterised
// again; pictures larger than a fourth of that budget are not kept. Each draw composites
// those pictures with their transforms, colour transforms (on a cached tinted copy,
// shared by objects showing the same source, dropped with its source and kept within a
// byte budget) and blend modes. A picture shown turned or scaled the same way for more
// than a frame is kept resampled in device space (the part in view) and then only copied
// to whole pixels; pictures at whole pixels are blended by PixelView's own loops (over, add
// and the separable blends; a picture drawn over again skips its clear parts and copies its
// opaque ones). Objects with
// filters, blended containers and cached layers are drawn into an offscreen group first,
// kept while nothing in it changes. Content wholly outside the drawn area is skipped;
// gradient fills are rasterised by a loop of the renderer's own (GradientRaster). Under a
// container zoomed above its `detailScaleLimit` (the fight camera), pictures are drawn at
// the limit's detail and scaled up.
// Internal to the platform layer: the stage's renderer and pixel buffers use it.
//
//   rt::Compositor c;
//   c.drawTree(cr, *stage, {});      // a frame
//   c.endFrame();                    // forget pictures of objects gone
#include <cairo.h>

#include <deque>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "rt/BlendMode.h"
#include "rt/ColorTransform.h"
#include "rt/GradientRaster.h"
#include "rt/Matrix.h"
#include "rt/Rectangle.h"
#include "rt/RenderStats.h"

namespace rt {

class BitmapData;
class DisplayObject;
class Object;
class PackedPixels;

class Compositor {
public:
    Compositor();
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // Antialiased vector content, its pictures filtered when turned or scaled (off at the
    // lowest stage quality).
    bool antialias = true;
    // Bitmaps that ask for smoothing get it (at high stage quality and above).
    bool smoothBitmaps = true;
    // Bitmaps drawn filtered whatever their own smoothing.
    bool smoothAll = false;

    // Draws `root` the way the stage shows it, its own transform followed by `m`.
    void drawTree(cairo_t* cr, const DisplayObject& root, const Matrix& m);
    // Draws `source` the way a pixel buffer takes it: its content and children through
    // `m`, with `ct` and `mode`, ignoring its own transform, alpha, colour transform,
    // blend mode, filters and scroll window.
    void drawSource(cairo_t* cr, const DisplayObject& source, const Matrix& m, const ColorTransform& ct,
                    BlendMode mode);
    // Forgets the pictures of objects that are gone or were not drawn for a while.
    void endFrame();
    const RenderStats& stats() const { return stats_; }

    // The version of a picture drawn once, whose pixels are not worth measuring.
    static constexpr uint64_t kUnkept = ~uint64_t{0};
    // The bytes of tinted copies kept past a frame; those drawn least lately go first.
    static constexpr size_t kTintBudget = size_t{32} << 20;
    // The bytes of pictures kept by what they draw, packed once no object shows them (a
    // figure's pose packs to about a third). Past the budget, those worth least for their
    // bytes go first: a drawing is worth its rasterising (a path costs about what
    // `kPixelsAPath` pixels do) times how often it was taken (up to `kMostUses`), over the
    // worth of the last one let go when it was taken (greedy-dual with frequencies). So an
    // animation's poses stay while large pictures drawn once pass through.
    static constexpr size_t kDrawingBudget = size_t{4} << 20;
    // A drawing whose picture takes more is not kept: while shown it counts at its
    // picture's bytes, and one would push out most of the others (a cut-scene's large
    // frames, each made again seldom, drove out the poses of the loop shown with them).
    static constexpr size_t kLargestDrawing = kDrawingBudget / 4;
    static constexpr double kPixelsAPath = 20000;
    static constexpr int kMostUses = 16;
    // A drawing is kept from the second time it is rasterised: most are drawn only once
    // (nine in ten of a fight's), and packing them costs time for nothing and pushes out
    // those that come back. The keys of the last `kRememberedDrawings` drawn once are
    // remembered.
    static constexpr size_t kRememberedDrawings = 8192;

    // Draws a picture through `m` (picture pixels to user space) with a colour transform
    // and a blend mode.
    static void drawSurface(cairo_t* cr, cairo_surface_t* surface, const Matrix& m, const ColorTransform& ct,
                            BlendMode mode, cairo_filter_t filter);
    // A new ARGB32 picture whose pixels are left as they come, for a copy that writes every
    // one (clearing a new picture is a tenth of all drawing). Its status tells whether it
    // could be made.
    static cairo_surface_t* unclearedPicture(int w, int h);
    // A new picture of packed pixels; its status tells whether it could be made.
    static cairo_surface_t* unpackedPicture(const PackedPixels& packed);
    // The sampling filter for a picture drawn through `m`: exact copies for whole-pixel
    // moves, nearest pixels when not smoothed, else bilinear (box-filtered when shrunk a lot).
    static cairo_filter_t filterFor(const Matrix& m, bool smooth);

private:
    struct SurfaceDeleter {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
    struct Entry;
    struct Tint;
    struct Drawing;

    void node(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct, BlendMode mode,
              bool own);
    void content(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct, BlendMode mode);
    void children(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct);
    void group(cairo_t* cr, const DisplayObject& o, const Matrix& shown, const Matrix& inner, const ColorTransform& ct,
               BlendMode mode, bool own);
    Entry& entry(const DisplayObject& o);
    // The object's vector picture for drawing through `m`; sets `pictureMatrix`.
    cairo_surface_t* picture(Entry& e, const DisplayObject& o, const Matrix& m, Matrix& pictureMatrix);
    // `surface` with the colour part of a colour transform. Copies are shared by every
    // object showing the same source with the same colours: a source is a buffer (`buffer`
    // at `id`, its version) or a picture of this compositor (`id` alone). Sets `tintId`.
    cairo_surface_t* tinted(cairo_surface_t* surface, const BitmapData* buffer, uint64_t id,
                            const ColorTransform& colour, uint64_t& tintId);
    // Forgets the tinted copies of a picture of this compositor that is replaced or gone.
    void dropTints(uint64_t pictureId);
    // The tinted copies' source key: a buffer by its address (its copies of older pixels
    // are let go as its version moves on), a picture of this compositor by its id.
    static uint64_t tintKey(const BitmapData* buffer, uint64_t id);
    // Draws a picture (known by `sourceId`; `version` as for paint) through `m`. One shown
    // turned or scaled the same way as in the frame before is kept resampled in device
    // space and then only copied.
    void place(cairo_t* cr, Entry& e, cairo_surface_t* surface, uint64_t version, uint64_t sourceId, const Matrix& m,
               double opacity, BlendMode mode, cairo_filter_t filter);
    uint64_t signature(const DisplayObject& o) const;
    // A kept drawing with its picture (unpacked when no object showed it); false when there
    // is no memory for it.
    static bool unpacked(Drawing& d);

    // Splits a colour transform into the part applied to the picture's pixels (false when
    // there is none) and the opacity it is then drawn with.
    static bool colourPart(const ColorTransform& ct, ColorTransform& colour, double& opacity);
    static SurfacePtr tintedCopy(cairo_surface_t* surface, const ColorTransform& colour);
    // `version` names the pixels of a buffer's own surface (they change in place), 0 is a
    // picture of the compositor's own (it never changes), kUnkept one drawn once.
    static void paint(cairo_t* cr, cairo_surface_t* surface, uint64_t version, const Matrix& m, double opacity,
                      BlendMode mode, cairo_filter_t filter);

    // The device area being drawn (the target's clip); content wholly outside it is skipped.
    Rectangle view_;
    // The share of the shown scale vector pictures are drawn at (below 1 under a zoom
    // above its detail limit).
    double detail_ = 1;
    std::unordered_map<const DisplayObject*, std::unique_ptr<Entry>> entries_;
    std::unordered_map<uint64_t, std::vector<std::unique_ptr<Tint>>> tints_;
    // Whole pictures by what they draw at their scale.
    std::unordered_map<uint64_t, std::unique_ptr<Drawing>> drawings_;
    // Keys of the drawings rasterised lately, oldest first: one of them rasterised again is
    // kept.
    std::unordered_set<uint64_t> drawnOnce_;
    std::deque<uint64_t> drawnOnceOrder_;
    // The standing of the last drawing let go: the floor of the standing of those taken since.
    double drawingFloor_ = 0;
    // Gradient fills of the vector content rasterised.
    GradientRaster gradients_;
    RenderStats stats_;
    uint64_t frame_ = 0;
    // Ids of pictures, tinted copies and groups; apart from buffer versions (below 2^63).
    uint64_t nextId_ = uint64_t{1} << 63;
};

}  // namespace rt
