#pragma once
// The text of a configuration element as the catalogue reads it: its character data with
// surrounding white space trimmed; empty text for a missing element.
#include <string>

#include <pugixml.hpp>

#include "rt/Object.h"

namespace qarn {

class XmlText : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.data::XmlText")
    static std::string of(const pugi::xml_node& element);
};

}  // namespace qarn
