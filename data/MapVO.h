#pragma once
// One stage of the configuration: id, name, stage movie, select picture and music.
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "rt/Object.h"

namespace qarn {

class MapVO : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.data::MapVO")

    std::string id;
    std::string name;
    std::string fileUrl;
    std::string picUrl;
    std::string bgm;

    void initByXML(const pugi::xml_node& xml);
};

using MapPtr = std::shared_ptr<MapVO>;

}  // namespace qarn
