#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

std::shared_ptr<rt::Shape> UIArt::backdrop() {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    g.beginFill(NIGHT);
    g.drawRect(0, 0, 800, 600);
    g.endFill();
    g.beginFill(FLOOR);
    g.drawRect(0, FLOOR_TOP, 800, 600 - FLOOR_TOP);
    g.endFill();
    return shape;
}

std::shared_ptr<rt::Shape> UIArt::panel(double x, double y, double w, double h, double alpha) {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    g.lineStyle(2, GOLD);
    g.beginFill(PANEL, alpha);
    g.drawRoundRect(x, y, w, h, 12, 12);
    g.endFill();
    return shape;
}

rt::TextFieldPtr UIArt::caption(const std::string& text, double size, uint32_t color) {
    auto field = std::make_shared<rt::TextField>();
    field->setDefaultTextFormat(rt::TextFormat{.size = size, .color = color, .bold = true});
    field->setAutoSize(rt::TextField::AutoSize::Left);
    field->setText(text);
    field->selectable = false;
    field->mouseEnabled = false;
    return field;
}

std::shared_ptr<rt::Sprite> UIArt::centredCaption(const std::string& text, double size, uint32_t color) {
    auto holder = std::make_shared<rt::Sprite>();
    auto field = caption(text, size, color);
    field->x = -field->width() / 2;
    holder->addChild(field);
    return holder;
}

std::shared_ptr<rt::Sprite> UIArt::button(const std::string& text, double w, double h, double size,
                                          uint32_t color) {
    auto holder = std::make_shared<rt::Sprite>();
    holder->addChild(panel(0, 0, w, h));
    auto label = centredCaption(text, size, color);
    label->x = w / 2;
    label->y = (h - label->height()) / 2;
    holder->addChild(label);
    return holder;
}

std::shared_ptr<rt::Shape> UIArt::box(double x, double y, double w, double h, uint32_t fill, double fillAlpha,
                                       double rimWidth, uint32_t rim) {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    if (rimWidth > 0) g.lineStyle(rimWidth, rim);
    g.beginFill(fill, fillAlpha);
    g.drawRect(x, y, w, h);
    g.endFill();
    return shape;
}

std::shared_ptr<rt::Shape> UIArt::frame(double x, double y, double w, double h, double thickness, uint32_t color) {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    g.beginFill(color);
    g.drawRect(x, y, w, thickness);
    g.drawRect(x, y + h - thickness, w, thickness);
    g.drawRect(x, y + thickness, thickness, h - 2 * thickness);
    g.drawRect(x + w - thickness, y + thickness, thickness, h - 2 * thickness);
    g.endFill();
    return shape;
}

std::shared_ptr<rt::Shape> UIArt::arrow(int dir, double size, uint32_t color) {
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
        default:
            g.moveTo(0, s);
            g.lineTo(s, -s);
            g.lineTo(-s, -s);
            break;
    }
    g.endFill();
    return shape;
}

}  // namespace qarn::uimovies
