/*
 * Manages the fighters of one side through three slots plus currentFighter, which normally refers
 * to the same object as one of the slots. Removal goes through destoryFighter(), which keeps the
 * two in step: a destroyed current fighter is cleared from both places. The assist is destroyed
 * separately.
 */
#include "data/GameRunFighterGroup.h"

namespace qarn {

std::vector<std::shared_ptr<FighterVO>> GameRunFighterGroup::getFighterDatas() const {
    std::vector<std::shared_ptr<FighterVO>> datas;
    for (const FighterMainPtr* slot : {&fighter1, &fighter2, &fighter3})
        if (*slot && (*slot)->data) datas.push_back((*slot)->data);
    return datas;
}

rt::Ref<FighterMain> GameRunFighterGroup::getNextFighter() const {
    if (currentFighter == fighter1) return fighter2;
    if (currentFighter == fighter2) return fighter3;
    return nullptr;
}

// The spared fighter keeps its slot and, if it was current, stays current. The assist goes even
// when a fighter is spared.
void GameRunFighterGroup::destoryFighters(const FighterMainPtr& expect) {
    for (FighterMainPtr* slot : {&fighter1, &fighter2, &fighter3})
        if (*slot && *slot != expect) destoryFighter(*slot);
    if (fuzhu) {
        // The member is emptied before the destroy call, so code reached from there finds no
        // assist in the group.
        auto assist = std::move(fuzhu);
        fuzhu = nullptr;
        assist->destory(true);
    }
}

void GameRunFighterGroup::removeCurrentFighter() {
    auto current = currentFighter;
    if (!current) return;
    for (FighterMainPtr* slot : {&fighter1, &fighter2, &fighter3})
        if (*slot == current) {
            destoryFighter(*slot);
            return;
        }
    // A current fighter outside the slots is destroyed all the same.
    destoryFighter(currentFighter);
}

std::vector<lumo::RecordField> GameRunFighterGroup::recordFields() {
    using lumo::RecordField;
    return {RecordField::object("fighter1", &fighter1), RecordField::object("fighter2", &fighter2),
            RecordField::object("fighter3", &fighter3), RecordField::object("fuzhu", &fuzhu),
            RecordField::object("currentFighter", &currentFighter)};
}

// The slot must not be empty, since the fighter is dereferenced. The local copy keeps the object
// alive while the references are dropped, and is needed because slot may be currentFighter itself.
void GameRunFighterGroup::destoryFighter(FighterMainPtr& slot) {
    auto fighter = slot;
    if (fighter == currentFighter) currentFighter = nullptr;
    slot = nullptr;
    fighter->destory(true);
}

}  // namespace qarn
