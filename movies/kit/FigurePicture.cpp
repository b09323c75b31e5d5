/*
 * Paints the posed figure into a shape, measures it, and draws it into the bitmap at one scale for
 * both axes.
 */
#include "FigurePicture.h"

#include <algorithm>

#include "PoseSet.h"
#include "rt/Matrix.h"
#include "rt/Shape.h"

namespace kit {

FigurePicture::FigurePicture(const Figure& figure, const Pose& pose, double width, double height)
    : BitmapData(width, height, true, 0) {
    rt::Shape art;
    figure.paint(art.graphics, pose);
    const rt::Rectangle bounds = art.getBounds(&art);
    if (bounds.isEmpty()) return;
    // A small margin so that the outline is not cut.
    const double scale = std::min((width - 4) / bounds.width, (height - 4) / bounds.height);
    // With height 100, bottom 20 and scale 2 the vertical offset is 58, so the figure's lowest
    // point lands at 98.
    draw(art, {scale, 0, 0, scale, width / 2 - (bounds.x + bounds.width / 2) * scale, height - 2 - bounds.bottom() * scale},
         std::nullopt, rt::BlendMode::Normal, std::nullopt, true);
}

Pose FigurePicture::named(const Figure& figure, std::string_view name, const Poses& own) {
    if (auto it = own.find(name); it != own.end()) return it->second;
    // Built only when `own` lacks the name.
    const PoseSet stock(figure.build());
    if (name == "win") return stock.win();
    if (name == "lose") return stock.lose();
    return stock.guard();
}

}  // namespace kit
