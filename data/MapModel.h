#pragma once
// The catalogue of stages read from the configuration: by id, and all in file order.
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "data/MapVO.h"
#include "rt/Object.h"

namespace qarn {

class MapModel : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.data::MapModel")

    static MapModel* I();

    // Replaces the catalogue with the `map` children of the root.
    void initByXML(const pugi::xml_node& xml);
    MapPtr getMap(const std::string& id) const;
    // In file order: the stage-select widget offers them so.
    const std::vector<MapPtr>& getAllMaps() const { return list_; }

private:
    std::map<std::string, MapPtr> byId_;
    std::vector<MapPtr> list_;
};

}  // namespace qarn
