#pragma once
// One select grid (fighters or assists): its rows of cells as the layout file lists them.
// Rows may differ in length; HCount is the longest row's length.
//
//   <char_list>
//     <row offset="-5,20"><item>kaze</item><item/><item offset="10,0">rin</item></row>
//   </char_list>
#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "data/SelectCharListItemVO.h"
#include "rt/Object.h"

namespace qarn {

class SelectCharListConfigVO : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.data::SelectCharListConfigVO")

    int HCount = 0;
    int VCount = 0;
    // Row by row, left to right.
    std::vector<SelectCharListItemPtr> list;

    // Reads every child element of the grid element as a row and every child element of a
    // row as a cell. An `offset` that is not two numbers is traced and ignored.
    void initByXML(const pugi::xml_node& xml);
};

using SelectCharListConfigPtr = std::shared_ptr<SelectCharListConfigVO>;

}  // namespace qarn
