#include "FigurePicture.h"

#include <algorithm>

#include "rt/Matrix.h"
#include "rt/Shape.h"

namespace kit {

namespace {

// The kit's poses for characters that give none of their own.
Pose win() {
    return {.lean = -8, .head = -12, .armFront = {165, 15}, .armBack = {-35, 70}, .legFront = {18, 6}, .legBack = {-18, 6},
            .glow = 0.6, .cloak = 15};
}

Pose lose() {
    return {.lean = 38, .head = 30, .armFront = {-5, 10}, .armBack = {5, 15}, .legFront = {75, 95}, .legBack = {-15, 100}};
}

}  // namespace

FigurePicture::FigurePicture(const Figure& figure, const Pose& pose, double width, double height)
    : BitmapData(width, height, true, 0) {
    rt::Shape art;
    figure.paint(art.graphics, pose);
    const rt::Rectangle bounds = art.getBounds(&art);
    if (bounds.isEmpty()) return;
    // A small margin so that the outline is not cut.
    const double scale = std::min((width - 4) / bounds.width, (height - 4) / bounds.height);
    draw(art, {scale, 0, 0, scale, width / 2 - (bounds.x + bounds.width / 2) * scale, height - 2 - bounds.bottom() * scale},
         std::nullopt, rt::BlendMode::Normal, std::nullopt, true);
}

Pose FigurePicture::named(std::string_view name, const Poses& own) {
    if (auto it = own.find(name); it != own.end()) return it->second;
    if (name == "win") return win();
    if (name == "lose") return lose();
    return Pose::guard();
}

}  // namespace kit
