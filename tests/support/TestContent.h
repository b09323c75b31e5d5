#pragma once
// The test content: the test fighter "test_fighter", the test assist "test_assist" and a
// fighter movie without hooks, "test_broken"
// (movies built from tests/movies into the application's assets/test/), listed by the
// test catalogue in tests/config. Loading the catalogue replaces the fighter and assist
// catalogues, so the engine's own loaders find the test movies by id.
//
//   testsupport::loadTestCatalogue();
//   qarn::GameLoader::loadFighter(testsupport::TEST_FIGHTER, back, fail);
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "data/AssisterModel.h"
#include "data/FighterModel.h"

namespace testsupport {

inline constexpr const char* TEST_FIGHTER = "test_fighter";
inline constexpr const char* TEST_ASSIST = "test_assist";
inline constexpr const char* TEST_BROKEN_FIGHTER = "test_broken";

inline void loadTestCatalogue() {
    pugi::xml_document fighters, assists;
    const std::string folder = std::string(QARN_SOURCE_DIR) + "/tests/config/";
    ASSERT_TRUE(fighters.load_file((folder + "fighter.xml").c_str()));
    ASSERT_TRUE(assists.load_file((folder + "assist.xml").c_str()));
    qarn::FighterModel::I()->initByXML(fighters.document_element());
    qarn::AssisterModel::I()->initByXML(assists.document_element());
}

}  // namespace testsupport
