#pragma once
// The black screen of the super-move and skill screens: an opaque black picture over the
// whole 800 x 600 screen, put at the bottom of the fight screen so that the stage is
// hidden and the fighters stay in front of it, with the portrait panel on top of it while
// a super move shows portraits. Content movies recognise a running screen by this class's
// qualified name on the fight screen's first child.
//
//   blackBack->showBishaFace(2, portrait);  // the panel, made on the first portrait
//   blackBack->fadOut();                    // panel gone, out of the fight screen
#include <memory>

#include "rt/Bitmap.h"
#include "rt/DisplayObject.h"
#include "rt/Sprite.h"
#include "views/effects/BishaFaceEffectView.h"

namespace qarn {

class BlackBackView : public rt::Sprite {
public:
    RT_CLASS("net.korrin.game.qarn.views.effects::BlackBackView")

    // Puts the black picture in; run by rt::make once the view is owned.
    void init();

    // The screen shows at once: nothing to do.
    void fadIn() {}
    // Removes the portrait panel and leaves the parent, if any.
    void fadOut();
    // Called on every effect tick; the screen does not move.
    void renderAnimate() {}
    // Shows the face on side `faceid` (1 left, 2 right) of the portrait panel, made on
    // the first face at a height that follows the fight camera's zoom of that moment.
    void showBishaFace(int faceid, const rt::DisplayObjectPtr& face);
    void destory();

    const BishaFaceEffectViewPtr& faceView() const { return faceView_; }

private:
    void removeFaceView();
    double cameraZoom() const;

    rt::BitmapPtr picture_;
    BishaFaceEffectViewPtr faceView_;
};

using BlackBackViewPtr = std::shared_ptr<BlackBackView>;

}  // namespace qarn
