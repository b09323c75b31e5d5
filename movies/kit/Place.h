#pragma once
// Where a figure is drawn in its clip: origin, size and facing (1 right, -1 left).
namespace kit {

struct Place {
    double x = 0;
    double y = 0;
    double scale = 1;
    double facing = 1;
};

}  // namespace kit
