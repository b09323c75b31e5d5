#pragma once
// Draws display trees with cairo. Vector content is rasterised into a picture per object,
// kept while its content version and the scale it is shown at stay about the same; each
// draw composites those pictures with their transforms, colour transforms (on a cached
// tinted copy) and blend modes. Objects with filters, blended containers and cached
// layers are drawn into an offscreen group first, kept while nothing in it changes.
// Internal to the platform layer: the stage's renderer and pixel buffers use it.
//
//   rt::Compositor c;
//   c.drawTree(cr, *stage, {});      // a frame
//   c.endFrame();                    // forget pictures of objects gone
#include <cairo.h>

#include <memory>
#include <unordered_map>

#include "rt/BlendMode.h"
#include "rt/ColorTransform.h"
#include "rt/Matrix.h"
#include "rt/RenderStats.h"

namespace rt {

class BitmapData;
class DisplayObject;
class Object;

class Compositor {
public:
    Compositor();
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // Antialiased vector content and filtered pictures (off at the lowest stage quality).
    bool antialias = true;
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

    // Draws a picture through `m` (picture pixels to user space) with a colour transform
    // and a blend mode.
    static void drawSurface(cairo_t* cr, cairo_surface_t* surface, const Matrix& m, const ColorTransform& ct,
                            BlendMode mode, cairo_filter_t filter);
    // The sampling filter for a picture drawn through `m`: exact copies for whole-pixel
    // moves, nearest pixels when not smoothed, else bilinear (box-filtered when shrunk a lot).
    static cairo_filter_t filterFor(const Matrix& m, bool smooth, bool antialias);

private:
    struct SurfaceDeleter {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
    struct Entry;

    void node(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct, BlendMode mode,
              bool own);
    void content(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct, BlendMode mode);
    void children(cairo_t* cr, const DisplayObject& o, const Matrix& m, const ColorTransform& ct);
    void group(cairo_t* cr, const DisplayObject& o, const Matrix& shown, const Matrix& inner, const ColorTransform& ct,
               BlendMode mode, bool own);
    Entry& entry(const DisplayObject& o);
    // The object's vector picture for drawing through `m`; sets `pictureMatrix`.
    cairo_surface_t* picture(Entry& e, const DisplayObject& o, const Matrix& m, Matrix& pictureMatrix);
    // `surface` with the colour part of `ct`, cached in `e` for the source `key`/`version`.
    cairo_surface_t* tinted(Entry& e, cairo_surface_t* surface, const void* key, uint64_t version,
                            const ColorTransform& ct);
    uint64_t signature(const DisplayObject& o) const;

    // Splits a colour transform into the part applied to the picture's pixels (false when
    // there is none) and the opacity it is then drawn with.
    static bool colourPart(const ColorTransform& ct, ColorTransform& colour, double& opacity);
    static SurfacePtr tintedCopy(cairo_surface_t* surface, const ColorTransform& colour);
    static void paint(cairo_t* cr, cairo_surface_t* surface, const Matrix& m, double opacity, BlendMode mode,
                      cairo_filter_t filter);

    std::unordered_map<const DisplayObject*, std::unique_ptr<Entry>> entries_;
    RenderStats stats_;
    uint64_t frame_ = 0;
    uint64_t nextId_ = 1;
};

}  // namespace rt
