#pragma once
// Fits a picture into an output area at the largest scale that keeps its aspect ratio,
// centred, with bars on the two free sides; maps output points back into the picture.
//
//   auto box = rt::Letterbox::fit(800, 600, 1920, 1080);   // scale 1.8, x offset 240
//   rt::Point p = box.toContent(960, 540);                 // (400, 300)
#include "rt/Point.h"

namespace rt {

struct Letterbox {
    double scale = 1;
    double x = 0;  // top-left of the picture in the output
    double y = 0;
    double width = 0;  // size of the picture in the output
    double height = 0;

    static Letterbox fit(int contentWidth, int contentHeight, int outputWidth, int outputHeight);
    Point toContent(double outputX, double outputY) const;
};

}  // namespace rt
