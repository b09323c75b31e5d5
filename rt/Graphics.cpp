/*
 * Records drawing calls as a list of paths, each holding a copy of the fill and line style it was
 * begun with. Setting a fill only remembers it: the first drawing command after it begins the
 * path, and further commands join that path until the fill ends or the line style changes.
 * Rectangles, ellipses and circles are broken down into the same few commands. Changes raise the
 * version, which tells when the kept bounds must be worked out again.
 */
#include "rt/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

void Graphics::clear() {
    paths_.clear();
    fill_ = Fill{};
    line_ = LineStyle{};
    open_ = false;
    // The version is raised, not set back to 0, so that bounds kept for an earlier drawing are not
    // taken for those of the empty one.
    touched();
}

void Graphics::startPath() {
    paths_.push_back(GraphicsPath{fill_, line_, {}});
    open_ = true;
}

GraphicsPath& Graphics::current() {
    // A path is begun only when a command needs it, so a fill with nothing drawn in it adds no
    // path. The reference returned holds until the next path is added.
    if (!open_) startPath();
    return paths_.back();
}

void Graphics::beginFill(uint32_t rgb, double alpha) {
    // Ends the fill before first, which also resets the remembered fill; the new one must
    // therefore be set after this call.
    endFill();
    fill_ = Fill{};
    fill_.kind = Fill::Kind::Solid;
    fill_.color = rgb & 0xFFFFFF;
    fill_.alpha = alpha;
}

void Graphics::beginGradientFill(GradientType type, std::vector<uint32_t> colors, std::vector<double> alphas,
                                 std::vector<double> ratios, const Matrix& matrix) {
    endFill();
    fill_ = Fill{};
    fill_.kind = Fill::Kind::Gradient;
    fill_.gradient = GradientFill{type, std::move(colors), std::move(alphas), std::move(ratios), matrix};
}

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix& matrix, bool repeat, bool smooth) {
    endFill();
    fill_ = Fill{};
    fill_.kind = Fill::Kind::Bitmap;
    fill_.bitmap = std::move(bitmap);
    fill_.bitmapMatrix = matrix;
    fill_.repeat = repeat;
    fill_.smooth = smooth;
}

void Graphics::endFill() {
    // Only a filled path gets a closing edge, which its line then strokes too; a line drawn
    // without a fill stays open. The line style outlives the fill.
    if (open_ && paths_.back().fill.kind != Fill::Kind::None) paths_.back().commands.push_back({PathCommand::Op::Close});
    open_ = false;
    fill_ = Fill{};
    touched();
}

void Graphics::lineStyle(double thickness, uint32_t rgb, double alpha) {
    line_ = LineStyle{thickness, rgb & 0xFFFFFF, alpha};
    // A new style starts a new path, continuing from the pen position.
    if (open_) {
        double px = 0, py = 0;
        auto& cmds = paths_.back().commands;
        // Commands keep their end point in x and y whatever their kind, so the last one gives the
        // pen position.
        if (!cmds.empty()) {
            px = cmds.back().x;
            py = cmds.back().y;
        }
        startPath();
        paths_.back().commands.push_back({PathCommand::Op::MoveTo, 0, 0, 0, 0, px, py});
    }
    touched();
}

void Graphics::moveTo(double x, double y) {
    current().commands.push_back({PathCommand::Op::MoveTo, 0, 0, 0, 0, x, y});
    touched();
}

void Graphics::lineTo(double x, double y) {
    current().commands.push_back({PathCommand::Op::LineTo, 0, 0, 0, 0, x, y});
    touched();
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    current().commands.push_back({PathCommand::Op::CurveTo, cx, cy, 0, 0, x, y});
    touched();
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    current().commands.push_back({PathCommand::Op::CubicTo, c1x, c1y, c2x, c2y, x, y});
    touched();
}

void Graphics::drawRect(double x, double y, double w, double h) {
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    // The edge back to the start is drawn outright, since a path without a fill is never closed.
    lineTo(x, y);
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    // The corner sizes are whole widths and heights, halved to radii and held to half the side; a
    // height of 0 or less takes the width's value. A 100 by 20 box with corners of 30 and 0 gets
    // rx 15 and ry 10.
    double rx = std::min(ew / 2, w / 2), ry = std::min((eh > 0 ? eh : ew) / 2, h / 2);
    if (rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
    constexpr double k = 0.5522847498;
    moveTo(x + rx, y);
    lineTo(x + w - rx, y);
    cubicCurveTo(x + w - rx + rx * k, y, x + w, y + ry - ry * k, x + w, y + ry);
    lineTo(x + w, y + h - ry);
    cubicCurveTo(x + w, y + h - ry + ry * k, x + w - rx + rx * k, y + h, x + w - rx, y + h);
    lineTo(x + rx, y + h);
    cubicCurveTo(x + rx - rx * k, y + h, x, y + h - ry + ry * k, x, y + h - ry);
    lineTo(x, y + ry);
    cubicCurveTo(x, y + ry - ry * k, x + rx - rx * k, y, x + rx, y);
}

void Graphics::drawCircle(double x, double y, double r) { drawEllipse(x - r, y - r, 2 * r, 2 * r); }

void Graphics::drawEllipse(double x, double y, double w, double h) {
    // Each quarter is one cubic whose handles are k times the radius, close to a true arc. For
    // radius 10 about the origin the first runs from (10, 0) to (0, 10) by way of (10, 5.52) and
    // (5.52, 10).
    constexpr double k = 0.5522847498;
    double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    moveTo(cx + rx, cy);
    cubicCurveTo(cx + rx, cy + ry * k, cx + rx * k, cy + ry, cx, cy + ry);
    cubicCurveTo(cx - rx * k, cy + ry, cx - rx, cy + ry * k, cx - rx, cy);
    cubicCurveTo(cx - rx, cy - ry * k, cx - rx * k, cy - ry, cx, cy - ry);
    cubicCurveTo(cx + rx * k, cy - ry, cx + rx, cy - ry * k, cx + rx, cy);
}

bool Graphics::drawsNothing() const {
    const auto shows = [](const GraphicsPath& p) {
        const Fill& f = p.fill;
        // A thickness of 0 is still a line; only a negative one means none.
        if (p.line.thickness >= 0 && p.line.alpha > 0) return true;
        if (f.kind == Fill::Kind::Solid) return f.alpha > 0;
        if (f.kind == Fill::Kind::Bitmap) return true;
        if (f.kind == Fill::Kind::Gradient)
            for (size_t i = 0; i < f.gradient.colors.size(); ++i)
                if (f.gradient.stop(i).alpha > 0) return true;
        return false;
    };
    return std::none_of(paths_.begin(), paths_.end(), shows);
}

Rectangle Graphics::bounds() const {
    // The kept version starts at the largest value, which a new drawing's 0 does not match, so the
    // first call works the bounds out.
    if (boundsVersion_ == version_) return bounds_;
    boundsVersion_ = version_;
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    for (auto& p : paths_) {
        // Half the line's width is added on each side, counting thin lines as 1 wide.
        double half = p.line.thickness >= 0 ? std::max(p.line.thickness, 1.0) / 2 : 0;
        auto add = [&](double x, double y) {
            if (!any) {
                l = x - half, t = y - half, r = x + half, b = y + half;
                any = true;
                return;
            }
            l = std::min(l, x - half), t = std::min(t, y - half);
            r = std::max(r, x + half), b = std::max(b, y + half);
        };
        for (auto& c : p.commands) {
            if (c.op == PathCommand::Op::Close) continue;
            // Control points are taken in as they are: a curve never leaves the hull of its
            // points, so the box may be larger than the curve but not smaller.
            if (c.op == PathCommand::Op::CurveTo) add(c.x1, c.y1);
            if (c.op == PathCommand::Op::CubicTo) {
                add(c.x1, c.y1);
                add(c.x2, c.y2);
            }
            add(c.x, c.y);
        }
    }
    bounds_ = any ? Rectangle{l, t, r - l, b - t} : Rectangle{};
    return bounds_;
}

GradientFill::Stop GradientFill::stop(size_t i) const {
    const size_t n = colors.size();
    // Falls back stop by stop: the middle one of three colours gets 127.5, an offset of 0.5. A
    // single colour is placed at 0, which avoids dividing by zero. The index must be below the
    // number of colours.
    const double ratio = i < ratios.size() ? ratios[i] : (n == 1 ? 0 : 255.0 * static_cast<double>(i) / static_cast<double>(n - 1));
    const double alpha = i < alphas.size() ? alphas[i] : 1;
    const uint32_t c = colors[i];
    auto channel = [c](int shift) { return ((c >> shift) & 0xFF) / 255.0; };
    return {std::clamp(ratio / 255, 0.0, 1.0), channel(16), channel(8), channel(0), std::clamp(alpha, 0.0, 1.0)};
}

// The gradient is turned first and then stretched to the box, about the box's centre. For a 200 by
// 100 box turned a quarter, the gradient's end at 819.2 lands 50 below the centre, so it spans the
// full height. A width or height of 0 gives a flat matrix, which the fills refuse.
Matrix Graphics::gradientBox(double width, double height, double rotation, double tx, double ty) {
    double sx = width / (2 * GradientFill::kHalf), sy = height / (2 * GradientFill::kHalf);
    double cs = std::cos(rotation), sn = std::sin(rotation);
    return {sx * cs, sy * sn, -sx * sn, sy * cs, tx + width / 2, ty + height / 2};
}

}  // namespace rt
