#pragma once
// One cell of the select grid: its layout record, the fighter (or assist) record of its
// id and its "slt_item_mc" clip with the small face in `ct` (the name where the fighter
// has no face picture). The clip shows as a button and reports its pointer input (taps in
// touch mode, else pointer-over and clicks) to at most one listener per event type, which
// gets the type and the cell.
//
//   auto cell = rt::make<SelectFighterItem>(layoutCell, fighter);
//   cell->addEventListener(rt::MouseEvent::CLICK, [](const std::string&, SelectFighterItem& c) { ... });
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/FighterVO.h"
#include "data/SelectCharListItemVO.h"
#include "rt/Listener.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"
#include "rt/Point.h"

namespace qarn {

class SelectFighterItem : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ui.select::SelectFighterItem")
    using Handler = std::function<void(const std::string& type, SelectFighterItem& cell)>;

    SelectFighterItem(SelectCharListItemPtr selectData, FighterPtr fighterData);

    const SelectCharListItemPtr selectData;
    const FighterPtr fighterData;
    const rt::MovieClipPtr ui;
    // Where the cell stands once its entry animation has ended.
    rt::Point place;

    // A second listener for a type replaces nothing: the first stays.
    void addEventListener(const std::string& type, Handler handler);
    void removeAllEventListener();
    // Drops the listeners and takes the clip off its parent.
    void destory();

private:
    std::map<std::string, rt::Listener> listeners_;
};

using SelectFighterItemPtr = std::shared_ptr<SelectFighterItem>;

}  // namespace qarn
