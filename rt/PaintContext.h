#pragma once
// What a display object paints its vector content onto: a cairo context whose user space
// is the object's own space (the renderer has set the scale it rasterises at).
// Internal to the platform layer: scripts never see it.
#include <cairo.h>

#include "rt/Point.h"

namespace rt {

class GradientRaster;
class Graphics;

struct PaintContext {
    cairo_t* cr;
    // How many device pixels one unit of the object's space covers (for hinting).
    double scale = 1;
    // Rendering quality of the stage: antialiasing off at the lowest.
    bool antialias = true;
    // Gradient fills rasterised by the renderer's own loop (else by cairo's gradients).
    GradientRaster* gradients = nullptr;
};

// Paints a drawing-command list (fills, gradients, bitmap fills, lines).
void paintGraphics(const Graphics& graphics, PaintContext& ctx);
// Whether a point lies on a filled area or a line of the drawing (shape-flag hit tests).
bool hitGraphics(const Graphics& graphics, const Point& local);

}  // namespace rt
