/*
 * Builds, combines and inverts affine transforms; concat applies the receiver first and its
 * argument second, so swapping them changes the result.
 */
#include "rt/Matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

Matrix Matrix::compose(double x, double y, double scaleX, double scaleY, double rotationDeg) {
    if (rotationDeg == 0) return {scaleX, 0, 0, scaleY, x, y};
    double r = rotationDeg * std::numbers::pi / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {scaleX * cs, scaleX * sn, -scaleY * sn, scaleY * cs, x, y};
}

Rectangle Matrix::applyRect(const Rectangle& r) const {
    Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}), apply({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    // Rotation or a negative scale can make any corner the extreme one: x from 0 to 10 scaled by
    // -1 gives l = -10 and width 10.
    for (auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

Matrix Matrix::concat(const Matrix& m) const {
    return {a * m.a + b * m.c,          a * m.b + b * m.d,          c * m.a + d * m.c,
            c * m.b + d * m.d,          tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
}

Matrix Matrix::inverted() const {
    double det = a * d - b * c;
    // A collapsed matrix (scale 0 on an axis) has no inverse; this result sends every point to
    // (-tx, -ty).
    if (det == 0) return {0, 0, 0, 0, -tx, -ty};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// Scaling comes last, so the offset scales too: tx 5 scaled by 2 becomes 10.
void Matrix::scale(double sx, double sy) { *this = concat(scaling(sx, sy)); }

}  // namespace rt
