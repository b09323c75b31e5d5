#pragma once
// The portrait panel of a super-move screen: the effect library's "bisha_face_mc" clip,
// whose slots "facemc1" (left) and "facemc2" (right) take a fighter's portrait each, and
// whose frame 2 begins its show animation.
//
//   auto panel = rt::make<BishaFaceEffectView>();
//   blackBack->addChild(panel->mc);
//   panel->setFace(2, portrait);
//   panel->fadIn();
#include <map>

#include "rt/DisplayObject.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"

namespace qarn {

class BishaFaceEffectView : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.views.effects::BishaFaceEffectView")

    static constexpr double FACE_WIDTH = 254;
    static constexpr double FACE_HEIGHT = 180;

    // Builds the panel clip from the effect library.
    BishaFaceEffectView();

    const rt::MovieClipPtr mc;

    // Puts the face, resized to the slot, into the slot of that side; a side without a
    // slot shows nothing.
    void setFace(int faceId, const rt::DisplayObjectPtr& face);
    // Plays the show animation from frame 2.
    void fadIn();
    // Releases the pictures of the portraits that are bitmaps and takes the clip off its parent.
    void destory();

    const std::map<int, rt::DisplayObjectPtr>& faces() const { return faces_; }

private:
    std::map<int, rt::DisplayObjectPtr> faces_;
};

using BishaFaceEffectViewPtr = std::shared_ptr<BishaFaceEffectView>;

}  // namespace qarn
