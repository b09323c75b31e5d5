#pragma once
// A picture of a character drawn from its figure: one of its portraits (Figure::Portrait),
// or with `superFace` the face the super screen shows. A movie's face symbol is a class
// built without arguments, so it derives and passes its figure:
//
//   struct DodgeFace : kit::FacePicture {
//       RT_CLASS("dodgeFighter::DodgeFace")
//       DodgeFace() : FacePicture(dodgeFigure(), true) {}
//   };
//   fighter.call("defineBishaFace", {"bs", space->getDefinition("dodgeFighter::DodgeFace")});
//
// A root offers its portraits through the hook `facePicture(width, height, kind)`, and its
// whole figure in a named pose through `figurePicture(width, height, pose)`
// (FigurePicture), which the build's face generator calls on the loaded movie to draw the
// catalogue's pictures; the kind is the catalogue's name of the picture ("face", "big",
// "bar", "win"; left out, "face"), or "super" and "lose" for the other portraits; and its
// palette through `lookPalette()`, an object of the colours that tell characters apart
// (skin, hair, main, second, trim), which the art checks compare:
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
    static constexpr std::string_view kPaletteHook = "lookPalette";

    FacePicture(const Figure& figure, Figure::Portrait kind, double width, double height);
    FacePicture(const Figure& figure, bool superFace, double width = 254, double height = 180);

    // The portrait of a catalogue picture kind; raises rt::ScriptError for an unknown one.
    static Figure::Portrait kindOf(std::string_view catalogueKind);
    // Defines the hooks on `root`: a new portrait at the asked size and kind, a new figure
    // picture in the pose of the asked name (the character's own `poses`, else its stock
    // one), and the palette, of the figure `figure` gives at the time of the call.
    static void offer(rt::Object& root, std::function<Figure()> figure, FigurePicture::Poses poses = {});
};

}  // namespace kit
