#pragma once
// The dodge fighter's super-move face (`bsface`), drawn from its figure.
#include "FacePicture.h"

namespace dodgeFighter {

struct DodgeFace : kit::FacePicture {
    RT_CLASS("dodgeFighter::DodgeFace")
    DodgeFace();
};

}  // namespace dodgeFighter
