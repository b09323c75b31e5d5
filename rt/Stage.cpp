#include "rt/Stage.h"

namespace rt {

void Stage::setFrameRate(double fps) {
    if (fps > 0) frameRate_ = fps;
}

}  // namespace rt
