#pragma once
// The drawing API of shapes and sprites: a list of drawing commands kept as plain data.
// The renderer rasterises the list into a cached picture, again only after it changed
// (`version` counts the changes).
//
//   g.beginFill(0xFF0000, 0.5);
//   g.drawRect(-20, -80, 40, 80);
//   g.endFill();
//   g.lineStyle(2, 0x00FFFF);
//   g.drawEllipse(0, 0, 30, 20);
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "rt/Matrix.h"
#include "rt/Rectangle.h"

namespace rt {

class BitmapData;

enum class GradientType { Linear, Radial };

struct GradientFill {
    // Half the side of the gradient box that `matrix` maps from.
    static constexpr double kHalf = 819.2;
    GradientType type = GradientType::Linear;
    std::vector<uint32_t> colors;
    std::vector<double> alphas;
    std::vector<double> ratios;  // 0..255
    Matrix matrix;               // maps the gradient box (−kHalf..kHalf) into shape space

    // A colour stop as drawn: its place along the gradient (0..1), its colour channels and
    // alpha (0..1); a missing ratio spreads the stops evenly, a missing alpha is opaque.
    struct Stop {
        double offset, red, green, blue, alpha;
        bool operator==(const Stop&) const = default;
    };
    Stop stop(size_t i) const;
};

struct Fill {
    enum class Kind { None, Solid, Gradient, Bitmap } kind = Kind::None;
    uint32_t color = 0;
    double alpha = 1;
    GradientFill gradient;
    std::shared_ptr<BitmapData> bitmap;
    Matrix bitmapMatrix;
    bool repeat = true;
    bool smooth = false;
};

struct LineStyle {
    double thickness = -1;  // negative: no line
    uint32_t color = 0;
    double alpha = 1;
};

struct PathCommand {
    enum class Op { MoveTo, LineTo, CurveTo, CubicTo, Close } op;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x = 0, y = 0;
};

// One filled and/or stroked path.
struct GraphicsPath {
    Fill fill;
    LineStyle line;
    std::vector<PathCommand> commands;
};

class Graphics {
public:
    void clear();
    void beginFill(uint32_t rgb, double alpha = 1);
    void beginGradientFill(GradientType type, std::vector<uint32_t> colors, std::vector<double> alphas,
                           std::vector<double> ratios, const Matrix& matrix = {});
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix = {}, bool repeat = true,
                         bool smooth = false);
    void endFill();
    // A negative thickness ends the line style.
    void lineStyle(double thickness = -1, uint32_t rgb = 0, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH);
    void drawCircle(double x, double y, double r);
    void drawEllipse(double x, double y, double w, double h);

    const std::vector<GraphicsPath>& paths() const { return paths_; }
    bool empty() const { return paths_.empty(); }
    // Whether none of it shows: every fill clear and no line (an invisible hit area).
    bool drawsNothing() const;
    // Bounds of everything drawn, strokes included.
    Rectangle bounds() const;
    uint64_t version() const { return version_; }

    // A matrix for a gradient box, as gradient fills expect it.
    static Matrix gradientBox(double width, double height, double rotation = 0, double tx = 0, double ty = 0);

private:
    GraphicsPath& current();
    void startPath();
    void touched() { ++version_; }

    std::vector<GraphicsPath> paths_;
    Fill fill_;
    LineStyle line_;
    bool open_ = false;
    uint64_t version_ = 0;
    // The bounds as of a version: asked for by drawing and hit tests every frame.
    mutable uint64_t boundsVersion_ = ~uint64_t{0};
    mutable Rectangle bounds_;
};

}  // namespace rt
