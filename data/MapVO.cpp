/*
 * Reads a stage's texts from its element; pugixml yields empty text for an absent child or
 * attribute.
 */
#include "data/MapVO.h"

namespace qarn {

void MapVO::initByXML(const pugi::xml_node& xml) {
    id = xml.attribute("id").value();
    name = xml.attribute("name").value();
    fileUrl = xml.child("file").attribute("url").value();
    picUrl = xml.child("img").attribute("url").value();
    bgm = xml.child("bgm").attribute("url").value();
}

}  // namespace qarn
