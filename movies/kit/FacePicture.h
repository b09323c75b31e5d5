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
#include "Figure.h"
#include "rt/BitmapData.h"

namespace kit {

class FacePicture : public rt::BitmapData {
public:
    FacePicture(const Figure& figure, bool superFace, double width = 254, double height = 180);
};

}  // namespace kit
