/*
 * Fills three face slots from a fighter group, finding the current fighter's place in the team to
 * choose who comes next.
 */
#include "ui/fight/FightFaceGroup.h"

#include "rt/ScriptError.h"

namespace qarn {

FightFaceGroup::FightFaceGroup(rt::MovieClipPtr mc) : mc_(std::move(mc)) {
    const char* names[] = {"face", "face2", "face3"};
    for (size_t i = 0; i < slots_.size(); ++i) {
        auto slot = mc_->child<rt::MovieClip>(names[i]);
        if (!slot) throw rt::ScriptError(std::string("FightFaceGroup: the face group has no ") + names[i]);
        slots_[i] = std::make_unique<FightFaceUI>(slot);
    }
    mc_->cacheAsBitmap = true;
}

void FightFaceGroup::setFighter(const GameRunFighterGroup& group) {
    // Caching is off while the slots change and comes back on once all three are set.
    mc_->cacheAsBitmap = false;
    const auto& current = group.currentFighter;
    if (current) slots_[0]->setData(current->data);
    // The members after the current one, in team order.
    const FighterMainPtr team[] = {group.fighter1, group.fighter2, group.fighter3};
    size_t next = 0;
    for (size_t i = 0; i < 3; ++i)
        if (current && team[i] == current) next = i + 1;
    for (size_t slot = 1; slot < 3; ++slot) {
        // With fighter2 current, next is 2: slot 1 takes fighter3, and slot 2 asks for member 3,
        // past the team's end, and is hidden.
        const size_t member = next + slot - 1;
        const auto& f = member < 3 ? team[member] : nullptr;
        slots_[slot]->setData(f ? f->data : nullptr);
    }
    mc_->cacheAsBitmap = true;
}

}  // namespace qarn
