#include "rt/Graphics.h"
#include "rt/PaintContext.h"

namespace rt {

// Solid fills and lines only; gradients and bitmap fills belong to the renderer.
void paintGraphics(const Graphics& graphics, PaintContext& ctx) {
    cairo_t* cr = ctx.cr;
    for (auto& path : graphics.paths()) {
        cairo_new_path(cr);
        for (auto& c : path.commands) {
            switch (c.op) {
                case PathCommand::Op::MoveTo: cairo_move_to(cr, c.x, c.y); break;
                case PathCommand::Op::LineTo: cairo_line_to(cr, c.x, c.y); break;
                case PathCommand::Op::CurveTo: {
                    double x0, y0;
                    cairo_get_current_point(cr, &x0, &y0);
                    cairo_curve_to(cr, x0 + 2.0 / 3 * (c.x1 - x0), y0 + 2.0 / 3 * (c.y1 - y0),
                                   c.x + 2.0 / 3 * (c.x1 - c.x), c.y + 2.0 / 3 * (c.y1 - c.y), c.x, c.y);
                    break;
                }
                case PathCommand::Op::CubicTo: cairo_curve_to(cr, c.x1, c.y1, c.x2, c.y2, c.x, c.y); break;
                case PathCommand::Op::Close: cairo_close_path(cr); break;
            }
        }
        if (path.fill.kind == Fill::Kind::Solid) {
            cairo_set_source_rgba(cr, ((path.fill.color >> 16) & 0xFF) / 255.0, ((path.fill.color >> 8) & 0xFF) / 255.0,
                                  (path.fill.color & 0xFF) / 255.0, path.fill.alpha);
            cairo_fill_preserve(cr);
        }
        if (path.line.thickness >= 0) {
            cairo_set_line_width(cr, path.line.thickness > 0 ? path.line.thickness : 1 / ctx.scale);
            cairo_set_source_rgba(cr, ((path.line.color >> 16) & 0xFF) / 255.0, ((path.line.color >> 8) & 0xFF) / 255.0,
                                  (path.line.color & 0xFF) / 255.0, path.line.alpha);
            cairo_stroke_preserve(cr);
        }
        cairo_new_path(cr);
    }
}

}  // namespace rt
