/*
 * Fills an id index and an ordered list in one pass, both sharing the same records.
 */
#include "data/MapModel.h"

namespace qarn {

MapModel* MapModel::I() {
    static const std::shared_ptr<MapModel> instance = rt::make<MapModel>();
    return instance.get();
}

void MapModel::initByXML(const pugi::xml_node& xml) {
    byId_.clear();
    list_.clear();
    for (auto entry : xml.children("map")) {
        auto vo = rt::make<MapVO>();
        vo->initByXML(entry);
        // With a repeated id the later stage wins the lookup, while the list keeps both.
        byId_[vo->id] = vo;
        list_.push_back(vo);
    }
}

MapPtr MapModel::getMap(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

}  // namespace qarn
