#pragma once
// A player's cursor on the select grid: its "select_item_mc" clip, the grid cell it stands
// on, the fighter under it (or the current candidate of a random cell), the picks it has
// taken in this step and the pick record it writes, and its preview stack. The select
// screen moves it and reads its keys; the cursor takes the picks and rolls random cells.
//
//   auto cursor = SelectUIFactory::createSelecter(1);
//   cursor->selectTimesCount = 3;
//   cursor->goOnto(*cell);
//   cursor->select([](SelecterItemUI& c) { ... });   // after the pick animation
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/FighterVO.h"
#include "data/SelectVO.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"
#include "ui/SelectFighterItem.h"
#include "ui/SelectedFighterGroup.h"

namespace qarn {

class SelecterItemUI : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ui.select::SelecterItemUI")
    using Back = std::function<void(SelecterItemUI& cursor)>;

    SelecterItemUI(rt::MovieClipPtr clip, int playerType, SelectPtr record, SelectedFighterGroupPtr previews);
    void init();

    const rt::MovieClipPtr ui;
    FighterPtr currentFighter;
    int selectTimes = 0;
    int selectTimesCount = 1;
    std::string inputType;
    const SelectedFighterGroupPtr group;
    const SelectPtr selectVO;
    bool isSelectAssist = false;
    int x = 0;
    int y = 0;
    bool enabled = true;
    std::optional<std::vector<FighterPtr>> randoms;
    int randFrame = 0;

    bool selectFinish() const { return selectTimes >= selectTimesCount; }
    // [fuzhu] for an assist cursor, else [fighter1, fighter2, fighter3].
    std::vector<std::optional<std::string>> getCurrentSelectes() const;
    // The other phone's picks: they fill the record and the preview, and the cursor is done.
    void setCurrentSelect(const std::vector<std::string>& v);
    bool isSelected(const std::string& id) const;
    // Takes the pick under the cursor and plays the pick animation; `back` runs at its end.
    // False (nothing taken) while a random cell has no candidate, and on a fighter this
    // side has already picked: a side's picks are different fighters.
    bool select(Back back);
    // Goes onto the cell: its column and row, its place (where the cell ends up), its fighter, the preview; a random
    // cell starts its roll.
    void goOnto(const SelectFighterItem& cell);
    // One frame of the random roll (nothing off a random cell).
    void renderRandom();
    // Places the clip.
    void moveTo(double px, double py);
    void removeSelecter();
    void removeGroup();
    void destory();

private:
    void startRandom();
    void pickEnded();

    rt::Listener complete_;
    Back back_;
};

using SelecterItemUIPtr = std::shared_ptr<SelecterItemUI>;

}  // namespace qarn
