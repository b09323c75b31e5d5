#pragma once
// Ranges, rounding and angles.
//
//   auto p = lumo::LumoMath::getPointByRadians({1, 0}, lumo::LumoMath::asRadians(90));   // (0, 1)
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "rt/Object.h"
#include "rt/Point.h"

namespace lumo {

class LumoMath : public rt::Object {
public:
    RT_CLASS("net.korrin.lumo.utils::LumoMath")

    static double asRadians(double degrees) { return degrees * std::numbers::pi / 180; }
    // (x cos r − y sin r × scale, x sin r + y cos r × scale).
    static rt::Point getPointByRadians(const rt::Point& point, double radious, double scale = 1);
    static double fixRange(double number, double min, double max) { return std::max(min, std::min(max, number)); }
    static bool inRange(double number, double min, double max) { return min <= number && number <= max; }
    // mathFun(num × 10^n) / 10^n; rounding halves toward positive infinity by default.
    static double decimal(double num, int n, const std::function<double(double)>& mathFun = {});
    static double sum(const std::vector<double>& values);
    // NaN for no values.
    static double average(const std::vector<double>& values);
    // Whole degrees (truncated) from A toward B; equal points give 0.
    static int getAngleByPoints(const rt::Point& a, const rt::Point& b);
    static double getDistanceByPoints(const rt::Point& a, const rt::Point& b) { return rt::Point::distance(a, b); }
    static rt::Point velocityFromAngle(double angle, double speed, bool isDegree = true);
};

}  // namespace lumo
