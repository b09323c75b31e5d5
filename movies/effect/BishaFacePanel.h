#pragma once
// "bisha_face_mc", the portrait panel of the super-move screen: a band across the screen
// with the slots "facemc1" (side 1, left) and "facemc2" (side 2, right) for portraits of
// 254 x 180 pixels. Frame 1 waits; frame 2 begins the show animation, which slides the
// band in and stops on its last frame.
#include "rt/MovieClip.h"

namespace fx {

class BishaFacePanel : public rt::MovieClip {
public:
    RT_CLASS("bisha_face_mc")
    BishaFacePanel();

private:
    void paint(int frame);
};

}  // namespace fx
