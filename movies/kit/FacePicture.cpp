#include "FacePicture.h"

#include "rt/Shape.h"

namespace kit {

FacePicture::FacePicture(const Figure& figure, bool superFace, double width, double height)
    : BitmapData(width, height, true, 0) {
    // The bust runs past the frame below; the picture cuts it at its edge.
    rt::Shape face;
    figure.paintPortrait(face.graphics, width, height, superFace);
    draw(face);
}

}  // namespace kit
