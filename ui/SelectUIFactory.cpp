/*
 * Builds a player's cursor from its clip, pick record and preview stack; any playerType other than
 * 1 gets the second side's assets and position.
 */
#include "ui/SelectUIFactory.h"

#include "data/GameData.h"
#include "utils/ResUtils.h"

namespace qarn {

SelecterItemUIPtr SelectUIFactory::createSelecter(int playerType) {
    const bool p1 = playerType == 1;
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(
        ResUtils::I()->createDisplayObject(ResUtils::select, "select_item_mc"));
    if (!clip) clip = rt::make<rt::MovieClip>();
    clip->gotoAndStop(1);
    if (auto mark = clip->child<rt::MovieClip>("mc")) mark->gotoAndStop(p1 ? 1 : 2);
    auto group = rt::make<SelectedFighterGroup>(p1 ? "selected_item_p1_mc" : "selected_item_p2_mc", p1);
    group->x = p1 ? P1_PREVIEW_X : P2_PREVIEW_X;
    group->y = PREVIEW_Y;
    // updateFighter() does nothing without a current card, so this empty one must exist before the
    // cursor shows its first fighter.
    group->addFighter(nullptr);
    return rt::make<SelecterItemUI>(clip, playerType, p1 ? GameData::I()->p1Select : GameData::I()->p2Select, group);
}

}  // namespace qarn
