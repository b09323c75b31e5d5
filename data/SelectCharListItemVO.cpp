/*
 * Builds one grid cell, taking over its id text without a copy.
 */
#include "data/SelectCharListItemVO.h"

namespace qarn {

SelectCharListItemVO::SelectCharListItemVO(int column, int row, std::string id, std::optional<rt::Point> nudge)
    : x(column), y(row), fighterID(std::move(id)), offset(nudge) {}

}  // namespace qarn
