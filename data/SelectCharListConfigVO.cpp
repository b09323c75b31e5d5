/*
 * Turns the nested rows and cells of the select-screen layout into a flat list of items, each with
 * its column, row and optional offset. Offsets are parsed leniently: a bad one is traced and
 * treated as absent, and the item is still added.
 */
#include "data/SelectCharListConfigVO.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "data/XmlText.h"
#include "rt/Log.h"
#include "rt/Value.h"

namespace qarn {

namespace {

// "x,y" as a point; none for any other text.
std::optional<rt::Point> parseOffset(std::string_view text) {
    // A blank part becomes NaN, so "5," is refused by the finite check below.
    auto number = [](std::string_view part) {
        return part.find_first_not_of(" \t\r\n") == std::string_view::npos ? NAN : rt::Value::stringToNumber(part);
    };
    auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    double x = number(text.substr(0, comma));
    double y = number(text.substr(comma + 1));
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return rt::Point{x, y};
}

std::optional<rt::Point> offsetOf(const pugi::xml_node& element) {
    auto attribute = element.attribute("offset");
    // A missing attribute is normal and gives no trace, unlike a malformed one.
    if (!attribute) return std::nullopt;
    auto point = parseOffset(attribute.value());
    if (!point) rt::Log::trace(std::string("SelectCharListConfigVO : offset is not two numbers: ") + attribute.value());
    return point;
}

}  // namespace

void SelectCharListConfigVO::initByXML(const pugi::xml_node& xml) {
    HCount = 0;
    VCount = 0;
    list.clear();
    int r = 0;
    for (auto row : xml.children()) {
        // Text and comment nodes are skipped, so they do not shift the numbering.
        if (row.type() != pugi::node_element) continue;
        auto rowOffset = offsetOf(row);
        int c = 0;
        for (auto cell : row.children()) {
            if (cell.type() != pugi::node_element) continue;
            auto offset = rowOffset;
            // Offsets add up: row "10,0" with cell "0,5" gives 10,5. A cell without its own takes
            // the row's.
            if (auto own = offsetOf(cell)) offset = offset ? *offset + *own : *own;
            list.push_back(rt::make<SelectCharListItemVO>(c, r, XmlText::of(cell), offset));
            ++c;
        }
        // The widest row sets the width: rows of 3 and 5 cells give 5. An empty row still counts
        // towards the height.
        HCount = std::max(HCount, c);
        ++r;
    }
    VCount = r;
}

}  // namespace qarn
