/*
 * Fills the slots of a portrait clip, plays it, and keeps the placed faces in a map so that their
 * pixels can be released when the panel is taken down.
 */
#include "views/effects/BishaFaceEffectView.h"

#include <string>

#include "ctrl/AssetManager.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/DisplayObjectContainer.h"

namespace qarn {

BishaFaceEffectView::BishaFaceEffectView()
    : mc(std::dynamic_pointer_cast<rt::MovieClip>(AssetManager::I()->getEffect("bisha_face_mc"))) {}

void BishaFaceEffectView::setFace(int faceId, const rt::DisplayObjectPtr& face) {
    if (!mc || !face) return;
    auto slot = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(mc->getChildByName("facemc" + std::to_string(faceId)));
    if (!slot) return;
    // Recorded only after the slot was found, so a face that was never placed is not disposed with
    // the panel.
    faces_[faceId] = face;
    face->setWidth(FACE_WIDTH);
    face->setHeight(FACE_HEIGHT);
    slot->addChild(face);
}

void BishaFaceEffectView::fadIn() {
    if (mc) mc->gotoAndPlay(2);
}

void BishaFaceEffectView::destory() {
    // A face that is not a bitmap is only let go here; its pixels are left alone.
    for (auto& [id, face] : faces_)
        if (auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(face); bitmap && bitmap->bitmapData)
            bitmap->bitmapData->dispose();
    faces_.clear();
    if (!mc) return;
    if (auto p = mc->parent()) p->removeChild(mc);
}

}  // namespace qarn
