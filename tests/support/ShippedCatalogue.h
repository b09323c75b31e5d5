#pragma once
// Reads the shipped fighter and assist lists (assets/config/fighter.xml, assist.xml of the
// application folder) into the engine's catalogue, as start-up does.
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "data/AssisterModel.h"
#include "data/FighterModel.h"
#include "rt/File.h"

namespace testsupport {

inline void readShippedCatalogue() {
    auto read = [](const char* file, auto into) {
        auto text = rt::File::readText(std::string("assets/config/") + file);
        pugi::xml_document doc;
        ASSERT_TRUE(text && doc.load_string(text->c_str())) << file;
        into(doc.document_element());
    };
    read("fighter.xml", [](const pugi::xml_node& x) { qarn::FighterModel::I()->initByXML(x); });
    read("assist.xml", [](const pugi::xml_node& x) { qarn::AssisterModel::I()->initByXML(x); });
}

}  // namespace testsupport
