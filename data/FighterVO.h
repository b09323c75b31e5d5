#pragma once
// One fighter or assist of the configuration: id, name, comic type, movie path and start
// frame, face pictures, friends, enemies, win quotes and own music with its chance.
// Records are shared by every screen and the fight and must not be changed.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "rt/Object.h"

namespace qarn {

class FighterVO : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.data::FighterVO")

    std::string id;
    std::string name;
    int comicType = 0;
    std::string fileUrl;
    int startFrame = 0;
    std::string faceUrl;
    std::string faceBigUrl;
    std::string faceBarUrl;
    std::string faceWinUrl;
    std::vector<std::string> contactFriends;
    std::vector<std::string> contactEnemys;
    std::vector<std::string> says;
    std::string bgm;
    double bgmRate = 1;

    // Reads one `fighter` element; every value is read as text and converted.
    void initByXML(const pugi::xml_node& xml);
    // One win quote at random, none when there are none.
    std::optional<std::string> getRandSay() const;
    // A copy sharing the lists' contents; faceWinUrl is not copied.
    std::shared_ptr<FighterVO> clone() const;
};

using FighterPtr = std::shared_ptr<FighterVO>;

}  // namespace qarn
