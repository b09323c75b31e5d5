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

void FacePicture::offer(rt::Object& root, std::function<Figure()> figure) {
    root.method(kHook, [figure = std::move(figure)](double width, double height) {
        return std::make_shared<FacePicture>(figure(), false, width, height);
    });
}

}  // namespace kit
