#pragma once
// One cell of a select grid: its column and row, the fighter or assist id it shows (empty
// text for an empty cell) and its nudge in pixels, if any.
#include <memory>
#include <optional>
#include <string>

#include "rt/Object.h"
#include "rt/Point.h"

namespace qarn {

class SelectCharListItemVO : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.data::SelectCharListItemVO")

    SelectCharListItemVO(int column, int row, std::string id, std::optional<rt::Point> nudge);

    int x;
    int y;
    std::string fighterID;
    std::optional<rt::Point> offset;
};

using SelectCharListItemPtr = std::shared_ptr<SelectCharListItemVO>;

}  // namespace qarn
