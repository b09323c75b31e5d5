#include "FacePicture.h"

#include <string>
#include <utility>

#include "rt/Shape.h"

namespace kit {

FacePicture::FacePicture(const Figure& figure, bool superFace, double width, double height)
    : BitmapData(width, height, true, 0) {
    // The bust runs past the frame below; the picture cuts it at its edge.
    rt::Shape face;
    figure.paintPortrait(face.graphics, width, height, superFace);
    draw(face);
}

void FacePicture::offer(rt::Object& root, std::function<Figure()> figure, FigurePicture::Poses poses) {
    root.method(kHook, [figure](double width, double height) {
        return std::make_shared<FacePicture>(figure(), false, width, height);
    });
    root.method(FigurePicture::kHook,
                [figure, poses = std::move(poses)](double width, double height, std::string pose) {
                    return std::make_shared<FigurePicture>(figure(), FigurePicture::named(pose, poses), width, height);
                });
}

}  // namespace kit
