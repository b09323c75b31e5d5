/*
 * Computes each curve directly from the fraction t, without state. The piecewise curves are built
 * so that neighbouring pieces meet at the same value.
 */
#include "rt/Ease.h"

#include <cmath>
#include <numbers>

namespace rt {

double Ease::linear(double t) { return t; }
double Ease::quadIn(double t) { return t * t; }
double Ease::quadOut(double t) { return t * (2 - t); }
// Both halves give 0.5 at t = 0.5, so there is no jump.
double Ease::quadInOut(double t) { return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t; }
double Ease::cubicIn(double t) { return t * t * t; }

double Ease::cubicOut(double t) {
    double u = t - 1;
    return u * u * u + 1;
}

double Ease::cubicInOut(double t) {
    if (t < 0.5) return 4 * t * t * t;
    // u runs from -1 to 0 over the second half: t = 0.75 gives u = -0.5 and 0.9375.
    double u = 2 * t - 2;
    return 0.5 * u * u * u + 1;
}

double Ease::backOut(double t) {
    constexpr double s = 1.70158;
    double u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

double Ease::elasticOut(double t) {
    if (t <= 0) return 0;
    // The formula alone would end at about 1.0005, so the end is pinned to 1.
    if (t >= 1) return 1;
    constexpr double period = 0.3;
    return std::pow(2, -10 * t) * std::sin((t - period / 4) * (2 * std::numbers::pi) / period) + 1;
}

double Ease::bounceOut(double t) {
    // k is 2.75 squared, which makes each arc reach exactly 1 at its edges; the first does so at t
    // = 1 / 2.75.
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) return k * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

}  // namespace rt
