#pragma once
// Pixel checks and shapes shared by the drawing tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "rt/Shape.h"

namespace pixels {

// Every channel of two 0xAARRGGBB colours differs by at most `tol`.
inline ::testing::AssertionResult near(uint32_t got, uint32_t want, int tol) {
    for (int s = 0; s < 32; s += 8) {
        int a = (got >> s) & 0xFF, b = (want >> s) & 0xFF;
        if (std::abs(a - b) > tol) {
            char text[64];
            std::snprintf(text, sizeof text, "got 0x%08X, want 0x%08X", got, want);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

// A shape filled with one colour over x, y, w, h.
inline std::shared_ptr<rt::Shape> rect(double x, double y, double w, double h, uint32_t rgb, double alpha = 1) {
    auto s = rt::make<rt::Shape>();
    s->graphics.beginFill(rgb, alpha);
    s->graphics.drawRect(x, y, w, h);
    s->graphics.endFill();
    return s;
}

}  // namespace pixels
