#pragma once
// A picture of a character's face drawn from its figure: the portrait, or with
// `superFace` the face the super screen shows. A movie's face symbol is a class built
// without arguments, so it derives and passes its figure:
//
//   struct DodgeFace : kit::FacePicture {
//       RT_CLASS("dodgeFighter::DodgeFace")
//       DodgeFace() : FacePicture(dodgeFigure(), true) {}
//   };
//   fighter.call("defineBishaFace", {"bs", space->getDefinition("dodgeFighter::DodgeFace")});
//
// A root offers its portrait through the hook `facePicture(width, height)`, and its whole
// figure in its named poses through `figurePicture(width, height, pose)` (FigurePicture),
// which the build's face generator calls on the loaded movie to draw the catalogue's
// pictures:
//
//   kit::FacePicture::offer(*this, [] { return dodgeFigure(); }, {{"win", raise()}});
#include <functional>
#include <string_view>

#include "Figure.h"
#include "FigurePicture.h"
#include "rt/BitmapData.h"
#include "rt/Object.h"

namespace kit {

class FacePicture : public rt::BitmapData {
public:
    static constexpr std::string_view kHook = "facePicture";

    FacePicture(const Figure& figure, bool superFace, double width = 254, double height = 180);

    // Defines both hooks on `root`: a new portrait, or a new figure picture in the pose of
    // the asked name (the character's own `poses`, else the kit's), of the figure `figure`
    // gives at the time of the call, at the asked size.
    static void offer(rt::Object& root, std::function<Figure()> figure, FigurePicture::Poses poses = {});
};

}  // namespace kit
