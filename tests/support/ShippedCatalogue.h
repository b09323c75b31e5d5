#pragma once
// Reads the shipped fighter and assist lists (assets/config/fighter.xml, assist.xml of the
// application folder) into the engine's catalogue, as start-up does, and the shipped
// fighter grid's first row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The fighter ids of the shipped select grid's first row (assets/config/select.xml), left
// to right, holes left out: where the cursors start and team picks hop along.
inline std::vector<std::string> shippedFighterRow() {
    std::vector<std::string> ids;
    pugi::xml_document doc;
    if (!doc.load_file(QARN_APP_DIR "/assets/config/select.xml")) return ids;
    for (const auto& cell : doc.document_element().child("char_list").child("row").children("item"))
        if (*cell.text().get()) ids.emplace_back(cell.text().get());
    return ids;
}

}  // namespace testsupport
