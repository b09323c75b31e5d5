/*
 * Turns the select screen's XML into numbers and two grids, then computes cell positions from
 * them. Reading goes through the same field table that gives access by name, so a number listed
 * there is also loaded. Positions are worked out afresh at each call from the current margins and
 * the grid's counts, so the XML has to be read first.
 */
#include "data/SelectStageConfigVO.h"

#include <cmath>

#include "rt/Log.h"

namespace qarn {

namespace {

SelectCharListConfigPtr gridOf(const pugi::xml_node& xml) {
    auto grid = rt::make<SelectCharListConfigVO>();
    grid->initByXML(xml);
    return grid;
}

}  // namespace

// The entries point at this record's own members, so setting a field writes the record and the
// list must not outlive it.
std::vector<lumo::RecordField> SelectStageConfigVO::recordFields() {
    return {
        {"x", &x},
        {"y", &y},
        {"width", &width},
        {"height", &height},
        {"top", &top},
        {"bottom", &bottom},
        {"left", &left},
        {"right", &right},
        lumo::RecordField::object("charList", &charList),
        lumo::RecordField::object("assistList", &assistList),
    };
}

void SelectStageConfigVO::setByXML(const pugi::xml_node& xml) {
    auto layout = xml.child("stage_setting").child("layout");
    // The number fields are the layout's attributes (a missing one reads as 0); an
    // attribute that is no number keeps the field's default, with a trace.
    for (auto& field : recordFields()) {
        // The two grids are objects and are built from their own elements below.
        if (field.kind() != lumo::RecordField::Kind::Number) continue;
        const char* text = layout.attribute(field.name().c_str()).value();
        if (std::isnan(rt::Value(text).toNumber())) {
            rt::Log::trace("SelectStageConfigVO.setByXML : layout " + field.name() + " \"" + text +
                           "\" is no number, kept " + field.get().toString());
            continue;
        }
        field.set(rt::Value(text));
    }
    charList = gridOf(xml.child("char_list"));
    assistList = gridOf(xml.child("assist_list"));
}

// The last cell ends at the right margin. With width 800, margins of 40 and 11 columns the step is
// (800 - 50 - 80) / 10 = 67, so column 10 starts at 40 + 670 = 710 and ends at 760.
double SelectStageConfigVO::columnStep(const SelectCharListConfigVO& grid) const {
    return grid.HCount > 1 ? (width - unitSize.x - left - right) / (grid.HCount - 1) : 0;
}

double SelectStageConfigVO::rowStep(const SelectCharListConfigVO& grid) const {
    return grid.VCount > 1 ? (height - unitSize.y - top - bottom) / (grid.VCount - 1) : 0;
}

rt::Point SelectStageConfigVO::cellPosition(const SelectCharListConfigVO& grid, const SelectCharListItemVO& cell) const {
    rt::Point nudge = cell.offset.value_or(rt::Point{});
    return {x + left + cell.x * columnStep(grid) + nudge.x, y + top + cell.y * rowStep(grid) + nudge.y};
}

}  // namespace qarn
