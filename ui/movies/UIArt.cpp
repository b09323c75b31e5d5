#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

std::shared_ptr<rt::Shape> UIArt::backdrop() {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    g.beginFill(NIGHT);
    g.drawRect(0, 0, 800, 600);
    g.endFill();
    g.beginFill(FLOOR);
    g.drawRect(0, 540, 800, 60);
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

}  // namespace qarn::uimovies
