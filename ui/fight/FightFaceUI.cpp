/*
 * Swaps the picture inside a slot's ct container, or hides the slot when there is no data.
 */
#include "ui/fight/FightFaceUI.h"

#include "ctrl/AssetManager.h"
#include "lumo/utils/LumoUtils.h"
#include "rt/ScriptError.h"

namespace qarn {

FightFaceUI::FightFaceUI(rt::MovieClipPtr mc) : mc_(std::move(mc)), ct_(mc_->child<rt::DisplayObjectContainer>("ct")) {
    if (!ct_) throw rt::ScriptError("FightFaceUI: the face slot " + mc_->name + " has no ct");
}

void FightFaceUI::setData(const std::shared_ptr<FighterVO>& data) {
    if (!data) {
        mc_->visible = false;
        return;
    }
    mc_->visible = true;
    // Only the newest picture is wanted; the earlier ones go.
    lumo::LumoUtils::removeAllChildren(*ct_);
    // Without a picture the slot stays visible but empty, since the earlier one is already gone.
    if (auto face = AssetManager::I()->getFighterFaceBar(*data)) ct_->addChild(face);
}

}  // namespace qarn
