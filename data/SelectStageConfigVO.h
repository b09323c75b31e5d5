#pragma once
// The select screen's layout: the grid area on the 800 × 600 screen, its margins, the
// fighter and the assist grids, and where each cell of a grid stands. Read from
// "assets/config/select.xml" at start-up into the settings; never saved.
//
//   <select_config>
//     <stage_setting><layout x="0" y="0" width="800" height="2320" left="40" right="40"/></stage_setting>
//     <char_list><row><item>kaze</item>…</row>…</char_list>
//     <assist_list>…</assist_list>
//   </select_config>
#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "data/SelectCharListConfigVO.h"
#include "lumo/utils/IRecord.h"
#include "rt/Object.h"
#include "rt/Point.h"

namespace qarn {

class SelectStageConfigVO : public rt::Object, public lumo::IRecord {
public:
    RT_CLASS("net.korrin.game.qarn.data::SelectStageConfigVO")

    double x = 0;
    double y = 0;
    double width = 800;
    double height = 600;
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
    SelectCharListConfigPtr charList;
    SelectCharListConfigPtr assistList;
    // The size of one cell; the file does not set it.
    const rt::Point unitSize{50, 50};

    // Reads the layout's attributes (a missing one reads 0) and both grids (a missing
    // grid element reads as a grid without rows), replacing what the record held.
    void setByXML(const pugi::xml_node& xml);

    // Distance between neighbouring columns and rows of the grid; 0 for a grid of one
    // column or row.
    double columnStep(const SelectCharListConfigVO& grid) const;
    double rowStep(const SelectCharListConfigVO& grid) const;
    // Where a cell of the grid stands on the screen, its offset included.
    rt::Point cellPosition(const SelectCharListConfigVO& grid, const SelectCharListItemVO& cell) const;

    // The layout's numbers and the two grids by name.
    std::vector<lumo::RecordField> recordFields() override;
};

using SelectStageConfigPtr = std::shared_ptr<SelectStageConfigVO>;

}  // namespace qarn
