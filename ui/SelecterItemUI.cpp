/*
 * Drives one player's cursor on the select screen. goOnto() takes the fighter of a cell and shows
 * it in the preview stack; select() writes its id into the pick record, plays the clip's animation
 * and blocks input until COMPLETE brings pickEnded(). On a random cell startRandom() builds a
 * pool, and repeated renderRandom() calls keep changing the current fighter until it is picked or
 * the cursor moves.
 */
#include "ui/SelecterItemUI.h"

#include <algorithm>
#include <cmath>

#include "ctrl/GameLogic.h"
#include "data/AssisterModel.h"
#include "data/FighterModel.h"
#include "rt/Event.h"
#include "rt/Random.h"

namespace qarn {

namespace {

bool isRandomId(const std::string& id) {
    return id.find("random") != std::string::npos;
}

}  // namespace

SelecterItemUI::SelecterItemUI(rt::MovieClipPtr clip, int playerType, SelectPtr record,
                               SelectedFighterGroupPtr previews)
    : ui(std::move(clip)),
      inputType(playerType == 1 ? "P1" : "P2"),
      group(std::move(previews)),
      selectVO(std::move(record)) {}

void SelecterItemUI::init() {
    ui->mouseEnabled = false;
    ui->mouseChildren = false;
    std::weak_ptr<SelecterItemUI> weak = self<SelecterItemUI>();
    complete_ = [weak](rt::Event&) {
        if (auto c = weak.lock()) c->pickEnded();
    };
    ui->addEventListener(rt::Event::COMPLETE, complete_);
}

std::vector<std::optional<std::string>> SelecterItemUI::getCurrentSelectes() const {
    if (isSelectAssist) return {selectVO->fuzhu};
    return {selectVO->fighter1, selectVO->fighter2, selectVO->fighter3};
}

// Fills the record without animation or callback and marks the picking as done. Missing or empty
// entries become none: {"a", "", "c"} sets fighter1 and fighter3 only. The first fighter goes into
// the card already there, later ones add their own.
void SelecterItemUI::setCurrentSelect(const std::vector<std::string>& v) {
    auto at = [&v](size_t i) {
        return i < v.size() && !v[i].empty() ? std::optional<std::string>(v[i]) : std::nullopt;
    };
    if (isSelectAssist) {
        selectVO->fuzhu = at(0);
        if (selectVO->fuzhu) group->updateFighter(AssisterModel::I()->getAssister(*selectVO->fuzhu));
    } else {
        selectVO->fighter1 = at(0);
        selectVO->fighter2 = at(1);
        selectVO->fighter3 = at(2);
        if (selectVO->fighter1) group->updateFighter(FighterModel::I()->getFighter(*selectVO->fighter1));
        for (const auto& f : {selectVO->fighter2, selectVO->fighter3})
            if (f) group->addFighter(FighterModel::I()->getFighter(*f));
    }
    selectTimes = selectTimesCount;
    enabled = false;
}

bool SelecterItemUI::isSelected(const std::string& id) const {
    if (!selectVO) return false;
    if (isSelectAssist) return selectVO->fuzhu == id;
    return selectVO->fighter1 == id || selectVO->fighter2 == id || selectVO->fighter3 == id;
}

bool SelecterItemUI::select(Back back) {
    if (!currentFighter) return false;
    // Refused while the pool is empty or the random entry itself is still current, so a random id
    // is not recorded from a random cell.
    if (randoms && (randoms->empty() || isRandomId(currentFighter->id))) return false;
    if (!isSelectAssist && isSelected(currentFighter->id)) return false;
    if (isSelectAssist) {
        selectVO->fuzhu = currentFighter->id;
    } else {
        // selectTimes is the slot index here, so it must be raised only after the id is stored.
        auto* slot = selectTimes == 0   ? &selectVO->fighter1
                     : selectTimes == 1 ? &selectVO->fighter2
                                        : &selectVO->fighter3;
        *slot = currentFighter->id;
    }
    ++selectTimes;
    if (!selectFinish()) group->addFighter(currentFighter);
    enabled = false;
    back_ = std::move(back);
    ui->gotoAndPlay("select");
    if (randoms) {
        // The pick leaves the pool so it is not drawn again; randFrame 0 makes the next
        // renderRandom() draw at once.
        std::erase_if(*randoms, [this](const FighterPtr& f) { return isSelected(f->id); });
        randFrame = 0;
    }
    return true;
}

void SelecterItemUI::pickEnded() {
    if (!selectFinish()) enabled = true;
    // Moved to a local first, so the callback may call select() and store a new back_ while it
    // runs.
    if (auto back = std::move(back_)) back(*this);
}

// The cell must carry a fighter, as its id is read here. Dropping the old pool first stops the
// draws of a random cell just left.
void SelecterItemUI::goOnto(const SelectFighterItem& cell) {
    randoms.reset();
    x = cell.selectData->x;
    y = cell.selectData->y;
    moveTo(cell.place.x, cell.place.y);
    currentFighter = cell.fighterData;
    group->updateFighter(currentFighter);
    if (isRandomId(currentFighter->id)) startRandom();
}

void SelecterItemUI::startRandom() {
    const int type = currentFighter->comicType;
    std::vector<FighterPtr> pool =
        isSelectAssist ? AssisterModel::I()->getAssisters(type) : FighterModel::I()->getFighters(type);
    // Leaves out random entries and whatever GameLogic refuses, and for fighters also those
    // already picked. If nothing remains, the random entry stays current and select() refuses it.
    std::erase_if(pool, [this](const FighterPtr& f) {
        if (isRandomId(f->id)) return true;
        if (isSelectAssist) return !GameLogic::canSelectAssist(f->id);
        return !GameLogic::canSelectFighter(f->id) || isSelected(f->id);
    });
    randoms = std::move(pool);
    randFrame = 0;
    renderRandom();
}

void SelecterItemUI::renderRandom() {
    if (!randoms) return;
    // Draws on every second call: randFrame goes from 0 to 1 with a draw, then back to 0 without
    // one.
    if (randFrame == 1) {
        randFrame = 0;
        return;
    }
    if (randoms->empty()) return;
    const auto pick = std::min(randoms->size() - 1, static_cast<size_t>(std::floor(rt::random() * randoms->size())));
    randFrame = 1;
    currentFighter = (*randoms)[pick];
    group->updateFighter(currentFighter);
}

void SelecterItemUI::moveTo(double px, double py) {
    ui->x = px;
    ui->y = py;
}

void SelecterItemUI::removeSelecter() {
    if (auto p = ui->parent()) p->removeChild(ui);
}

void SelecterItemUI::removeGroup() {
    if (auto p = group->parent()) p->removeChild(group);
    group->destory();
}

void SelecterItemUI::destory() {
    enabled = false;
    // Cleared so that a pick whose animation is still running is no longer reported.
    back_ = nullptr;
    ui->removeEventListener(rt::Event::COMPLETE, complete_);
    removeSelecter();
    removeGroup();
}

}  // namespace qarn
