/*
 * Covers the screen with black and, on request, holds a portrait panel above it. The panel is made
 * by the first showBishaFace and shared by later faces until fadOut or destory removes it; fadOut
 * keeps the black picture, while destory releases it.
 */
#include "views/effects/BlackBackView.h"

#include "core/GameConfig.h"
#include "rt/BitmapData.h"
#include "rt/ClassSpace.h"
#include "state/GameState.h"

namespace qarn {

RT_REGISTER_CLASS(BlackBackView);

void BlackBackView::init() {
    // A tenth of the screen is enough for one flat colour: 80 x 60 pixels, scaled up by 10.
    const double w = GameConfig::GAME_SIZE.x / 10;
    const double h = GameConfig::GAME_SIZE.y / 10;
    picture_ = rt::make<rt::Bitmap>(rt::make<rt::BitmapData>(w, h, false, 0xFF000000));
    picture_->scaleX = GameConfig::GAME_SIZE.x / w;
    picture_->scaleY = GameConfig::GAME_SIZE.y / h;
    addChild(picture_);
}

void BlackBackView::fadOut() {
    removeFaceView();
    if (auto p = parent()) p->removeChild(self<rt::DisplayObject>());
}

double BlackBackView::cameraZoom() const {
    // The zoom is found through the parent, so the view must already be in the fight screen when
    // the first face is shown; otherwise 1 is used.
    auto screen = std::dynamic_pointer_cast<GameState>(parent());
    return screen && screen->camera ? screen->camera->getZoom(true) : 1;
}

void BlackBackView::showBishaFace(int faceid, const rt::DisplayObjectPtr& face) {
    if (!faceView_) {
        faceView_ = rt::make<BishaFaceEffectView>();
        if (faceView_->mc) {
            faceView_->mc->x = 0;
            // Zoom 1 puts the panel at y 200, zoom 2 at y 150.
            faceView_->mc->y = 100 + 100 / cameraZoom();
            addChild(faceView_->mc);
        }
    }
    faceView_->setFace(faceid, face);
    faceView_->fadIn();
}

void BlackBackView::removeFaceView() {
    if (!faceView_) return;
    faceView_->destory();
    faceView_.reset();
}

void BlackBackView::destory() {
    if (picture_) {
        removeChild(picture_);
        if (picture_->bitmapData) picture_->bitmapData->dispose();
        picture_.reset();
    }
    removeFaceView();
}

}  // namespace qarn
