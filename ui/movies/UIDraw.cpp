/*
 * Builds the flat panels, outlines, arrows and captions of the select and loading symbols. Each
 * static method makes a new object and hands it to the caller, and no state is kept between calls.
 * Unlike UIArt's plates and arrows, the fills are single colours without gradients.
 */
#include "ui/movies/UIDraw.h"

namespace qarn::uimovies {

std::shared_ptr<rt::Shape> UIDraw::panel(double x, double y, double w, double h, uint32_t fill, double fillAlpha,
                                         double rimWidth, uint32_t rim) {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    // The line style must be set before the rectangle is drawn for the rim to follow it.
    if (rimWidth > 0) g.lineStyle(rimWidth, rim);
    g.beginFill(fill, fillAlpha);
    g.drawRect(x, y, w, h);
    g.endFill();
    return shape;
}

std::shared_ptr<rt::Shape> UIDraw::frame(double x, double y, double w, double h, double thickness, uint32_t color) {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    g.beginFill(color);
    g.drawRect(x, y, w, thickness);
    g.drawRect(x, y + h - thickness, w, thickness);
    // The side bars fit between the top and bottom ones: at 100 × 40 and thickness 3 they run from
    // y 3 to 37. The whole outline stays inside w × h.
    g.drawRect(x, y + thickness, thickness, h - 2 * thickness);
    g.drawRect(x + w - thickness, y + thickness, thickness, h - 2 * thickness);
    g.endFill();
    return shape;
}

std::shared_ptr<rt::Shape> UIDraw::arrow(int dir, double size, uint32_t color) {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    const double s = size / 2;
    g.lineStyle(1, 0x000000);
    g.beginFill(color);
    switch (dir) {
        case -1:
            g.moveTo(-s, 0);
            g.lineTo(s, -s);
            g.lineTo(s, s);
            break;
        case 1:
            g.moveTo(s, 0);
            g.lineTo(-s, -s);
            g.lineTo(-s, s);
            break;
        case -2:
            g.moveTo(0, -s);
            g.lineTo(s, s);
            g.lineTo(-s, s);
            break;
        // Every value but -1, 1 and -2 ends here and points down.
        default:
            g.moveTo(0, s);
            g.lineTo(s, -s);
            g.lineTo(-s, -s);
            break;
    }
    g.endFill();
    return shape;
}

std::shared_ptr<rt::TextField> UIDraw::caption(const std::string& text, double size, uint32_t color) {
    auto field = std::make_shared<rt::TextField>();
    field->setDefaultTextFormat(rt::TextFormat{.font = "黑体", .size = size, .color = color, .bold = true});
    // Sizing from the left keeps the field's x fixed while its width follows the text.
    field->setAutoSize(rt::TextField::AutoSize::Left);
    field->setText(text);
    field->selectable = false;
    field->mouseEnabled = false;
    return field;
}

}  // namespace qarn::uimovies
