/*
 * Draws recorded paths with cairo and tests points against them. Both go through the same
 * conversion to a cairo path, the same even-odd rule and the same line settings, so that what is
 * hit follows what is drawn. In painting, a path is filled first and then stroked; a gradient is
 * offered to the table-driven raster first, and goes to a cairo pattern if that declines. The path
 * has to stay set from the fill to the stroke.
 */
#include <cairo.h>

#include <algorithm>

#include "rt/BitmapData.h"
#include "rt/GradientRaster.h"
#include "rt/Graphics.h"
#include "rt/PaintContext.h"

namespace rt {

namespace {

void setPath(cairo_t* cr, const GraphicsPath& path) {
    cairo_new_path(cr);
    for (auto& c : path.commands) {
        switch (c.op) {
            case PathCommand::Op::MoveTo: cairo_move_to(cr, c.x, c.y); break;
            case PathCommand::Op::LineTo: cairo_line_to(cr, c.x, c.y); break;
            case PathCommand::Op::CurveTo: {
                // Cairo has only cubics, so the single control point becomes two, each two thirds
                // of the way to it from an end: with ends at 0 and 6 and the control at 3, they
                // are 2 and 4. With no current point the curve starts at its control point.
                double x0 = c.x1, y0 = c.y1;
                if (cairo_has_current_point(cr)) cairo_get_current_point(cr, &x0, &y0);
                cairo_curve_to(cr, x0 + 2.0 / 3 * (c.x1 - x0), y0 + 2.0 / 3 * (c.y1 - y0),
                               c.x + 2.0 / 3 * (c.x1 - c.x), c.y + 2.0 / 3 * (c.y1 - c.y), c.x, c.y);
                break;
            }
            case PathCommand::Op::CubicTo: cairo_curve_to(cr, c.x1, c.y1, c.x2, c.y2, c.x, c.y); break;
            case PathCommand::Op::Close: cairo_close_path(cr); break;
        }
    }
}

double channel(uint32_t rgb, int shift) { return ((rgb >> shift) & 0xFF) / 255.0; }

// The pattern of a gradient or bitmap fill; none when it cannot be drawn (a flat matrix,
// a disposed bitmap, no colours).
cairo_pattern_t* fillPattern(const Fill& fill) {
    // The pattern returned belongs to the caller, who must destroy it.
    if (fill.kind == Fill::Kind::Gradient) {
        const GradientFill& g = fill.gradient;
        const Matrix& m = g.matrix;
        // A flat matrix has no inverse, and the inverse is needed below.
        if (g.colors.empty() || m.a * m.d - m.b * m.c == 0) return nullptr;
        const double half = GradientFill::kHalf;
        // Laid out in the gradient box's own coordinates: radial from the centre out to half,
        // linear from the left side to the right.
        cairo_pattern_t* p = g.type == GradientType::Radial ? cairo_pattern_create_radial(0, 0, 0, 0, 0, half)
                                                            : cairo_pattern_create_linear(-half, 0, half, 0);
        for (size_t i = 0; i < g.colors.size(); ++i) {
            const GradientFill::Stop s = g.stop(i);
            cairo_pattern_add_color_stop_rgba(p, s.offset, s.red, s.green, s.blue, s.alpha);
        }
        // Cairo's pattern matrix leads from user space to the pattern, the opposite way to the
        // fill's matrix, hence the inverse.
        Matrix inv = m.inverted();
        cairo_matrix_t cm{inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty};
        cairo_pattern_set_matrix(p, &cm);
        // Beyond the ends of the gradient the outermost colours carry on.
        cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
        return p;
    }
    if (fill.kind == Fill::Kind::Bitmap) {
        const Matrix& m = fill.bitmapMatrix;
        if (!fill.bitmap || fill.bitmap->disposed() || m.a * m.d - m.b * m.c == 0) return nullptr;
        cairo_pattern_t* p = cairo_pattern_create_for_surface(fill.bitmap->surface());
        Matrix inv = m.inverted();
        cairo_matrix_t cm{inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty};
        cairo_pattern_set_matrix(p, &cm);
        // A fill that does not repeat carries its edge pixels on outwards.
        cairo_pattern_set_extend(p, fill.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(p, fill.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_FAST);
        return p;
    }
    return nullptr;
}

// True means that the fill has been dealt with and the path is still set for the stroke. False,
// whether for another kind of fill, no raster in the context or a gradient it declines, leaves the
// context untouched, so the caller can go on to a pattern.
bool byOwnLoop(const Fill& fill, PaintContext& ctx) {
    return fill.kind == Fill::Kind::Gradient && ctx.gradients && ctx.gradients->fill(ctx.cr, fill.gradient);
}

void setLine(cairo_t* cr, const LineStyle& line, double scale) {
    // A line of thickness 0 is a hairline whose width shrinks as the scale grows: at scale 2 it is
    // 0.5 units wide.
    cairo_set_line_width(cr, line.thickness > 0 ? line.thickness : 1 / scale);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

}  // namespace

// Fills use the even-odd rule: a shape drawn inside another cuts a hole.
void paintGraphics(const Graphics& graphics, PaintContext& ctx) {
    cairo_t* cr = ctx.cr;
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (auto& path : graphics.paths()) {
        setPath(cr, path);
        const Fill& fill = path.fill;
        if (fill.kind == Fill::Kind::Solid) {
            cairo_set_source_rgba(cr, channel(fill.color, 16), channel(fill.color, 8), channel(fill.color, 0),
                                  fill.alpha);
            cairo_fill_preserve(cr);
        } else if (byOwnLoop(fill, ctx)) {
            // Filled from the gradient's table.
        } else if (cairo_pattern_t* p = fillPattern(fill)) {
            cairo_set_source(cr, p);
            // Filling keeps the path, as the stroke below uses it again.
            cairo_fill_preserve(cr);
            // The context holds its own reference to its source, so ours is given up here.
            cairo_pattern_destroy(p);
        }
        // Stroked after the fill, so that the inner half of the line lies over it.
        if (path.line.thickness >= 0) {
            setLine(cr, path.line, ctx.scale);
            cairo_set_source_rgba(cr, channel(path.line.color, 16), channel(path.line.color, 8),
                                  channel(path.line.color, 0), path.line.alpha);
            cairo_stroke_preserve(cr);
        }
        // Cairo's save and restore do not cover the path, so it is cleared here to leave none
        // behind for the caller.
        cairo_new_path(cr);
    }
    cairo_restore(cr);
}

bool hitGraphics(const Graphics& graphics, const Point& local) {
    // The surface is there only to have a context to ask: cairo's fill and stroke tests pay no
    // heed to its size or clip.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    bool hit = false;
    for (auto& path : graphics.paths()) {
        setPath(cr, path);
        // Alpha is not looked at, so a fully clear fill can still be hit. Holes count only within
        // one path: a point in the hole of one is hit if another covers it.
        if (path.fill.kind != Fill::Kind::None && cairo_in_fill(cr, local.x, local.y)) hit = true;
        if (!hit && path.line.thickness >= 0) {
            // At scale 1 a hairline is tested as 1 unit wide, whatever the scale it is drawn at.
            setLine(cr, path.line, 1);
            hit = cairo_in_stroke(cr, local.x, local.y);
        }
        if (hit) break;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return hit;
}

}  // namespace rt
