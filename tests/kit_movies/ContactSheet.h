#pragma once
// Lays figures out on a contact sheet: cells of a grid, each figure standing on its cell's
// floor line, written as a PNG into the build tree's kit_sheets/ folder to look at.
#include <filesystem>
#include <functional>
#include <string>

#include "Figure.h"
#include "rt/BitmapData.h"
#include "rt/Matrix.h"
#include "rt/Shape.h"

namespace testsupport {

class ContactSheet {
public:
    ContactSheet(int columns, int rows, int cellW, int cellH, uint32_t background = 0xFF6A7A8A)
        : pixels_(columns * cellW, rows * cellH, true, background), columns_(columns), cellW_(cellW), cellH_(cellH) {}

    // Draws into cell n whatever `paint` puts in a shape's graphics at the cell's origin
    // (top left), scaled by `scale`.
    void cell(int n, const std::function<void(rt::Graphics&)>& paint, double x = 0, double y = 0, double scale = 1) {
        rt::Shape shape;
        paint(shape.graphics);
        pixels_.draw(shape, rt::Matrix{scale, 0, 0, scale, n % columns_ * cellW_ + x, n / columns_ * cellH_ + y});
    }
    // A figure in a pose standing on the cell's floor, centred.
    void figure(int n, const kit::Figure& f, const kit::Pose& pose, double scale = 1) {
        cell(n, [&](rt::Graphics& g) { f.paint(g, pose, {cellW_ / 2.0, cellH_ * 0.9, scale, 1}); });
    }
    // Any display object at (x, y) of cell n.
    void object(int n, const rt::DisplayObject& o, double x, double y, double scale = 1) {
        pixels_.draw(o, rt::Matrix{scale, 0, 0, scale, n % columns_ * cellW_ + x, n / columns_ * cellH_ + y});
    }
    void write(const std::string& name) {
        std::filesystem::create_directories("../kit_sheets");
        pixels_.writePng("../kit_sheets/" + name);
    }
    const rt::BitmapData& pixels() const { return pixels_; }

private:
    rt::BitmapData pixels_;
    int columns_, cellW_, cellH_;
};

}  // namespace testsupport
