#pragma once
// A 2-D affine transform (a b c d tx ty): x' = a x + c y + tx, y' = b x + d y + ty.
#include "rt/Point.h"
#include "rt/Rectangle.h"

namespace rt {

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // The transform of a display object: scale, then rotate (degrees), then move.
    static Matrix compose(double x, double y, double scaleX, double scaleY, double rotationDeg);

    Point apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point applyDelta(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The bounds of a rectangle's four transformed corners.
    Rectangle applyRect(const Rectangle& r) const;
    // This transform followed by `then`.
    Matrix concat(const Matrix& then) const;
    Matrix inverted() const;
    void translate(double x, double y) {
        tx += x;
        ty += y;
    }
    void scale(double sx, double sy);
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    bool operator==(const Matrix&) const = default;
};

}  // namespace rt
