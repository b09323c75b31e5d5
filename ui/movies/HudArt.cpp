#include "ui/movies/HudArt.h"

#include <string>

namespace qarn::uimovies {

std::shared_ptr<rt::Shape> HudArt::rect(double x, double y, double w, double h, uint32_t color, double alpha,
                                        int64_t edge) {
    auto shape = std::make_shared<rt::Shape>();
    if (edge >= 0) shape->graphics.lineStyle(1, uint32_t(edge));
    shape->graphics.beginFill(color, alpha);
    shape->graphics.drawRect(x, y, w, h);
    shape->graphics.endFill();
    return shape;
}

std::shared_ptr<rt::TextField> HudArt::text(double w, double size, uint32_t color, rt::TextFormat::Align align,
                                            std::string_view value) {
    auto txt = std::make_shared<rt::TextField>();
    rt::TextFormat format{.font = "黑体", .size = size, .color = color, .bold = true};
    format.align = align;
    txt->setDefaultTextFormat(format);
    txt->selectable = false;
    txt->setWidth(w);
    txt->setHeight(size * 1.5);
    txt->setText(std::string(value));
    return txt;
}

}  // namespace qarn::uimovies
