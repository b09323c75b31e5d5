// Every movie the shipped catalogue lists (assists, fighters, stages) loads from its path,
// is written with the kit, and passes the kit's check: each label a script jumps to exists
// and each child a script names is placed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "KitRuntime.h"
#include "data/AssisterModel.h"
#include "data/FighterModel.h"
#include "rt/Array.h"
#include "rt/File.h"
#include "rt/MovieLoader.h"

namespace {

std::vector<std::string> moviePaths(const char* config, const char* entryName = "fighter") {
    std::vector<std::string> out;
    auto text = rt::File::readText(std::string("assets/config/") + config);
    pugi::xml_document doc;
    if (!text || !doc.load_string(text->c_str())) {
        ADD_FAILURE() << config << " does not read";
        return out;
    }
    for (auto entry : doc.document_element().children(entryName)) out.push_back(entry.child("file").attribute("url").value());
    return out;
}

TEST(ShippedMoviesTest, EveryListedMovieLoadsAndPassesTheTimelineCheck) {
    kitRuntime();
    std::vector<std::string> paths = moviePaths("assist.xml");
    for (auto& p : moviePaths("fighter.xml")) paths.push_back(p);
    for (auto& p : moviePaths("map.xml", "map")) paths.push_back(p);
    EXPECT_FALSE(paths.empty());
    for (const auto& path : paths) {
        auto loader = rt::make<rt::MovieLoader>();
        bool ended = false;
        for (const char* type : {rt::Event::COMPLETE, rt::Event::IO_ERROR})
            loader->addEventListener(type, [&ended] { ended = true; });
        loader->load(path);
        for (int i = 0; i < 5 && !ended; ++i) kitRuntime().step();
        auto root = loader->content();
        ASSERT_TRUE(root) << path << " does not load: " << loader->error();
        ASSERT_TRUE(root->hasMethod("kitCheck")) << path << " is not written with the kit";
        auto problems = root->call("kitCheck").as<rt::Array>();
        ASSERT_TRUE(problems);
        for (const auto& line : problems->items) ADD_FAILURE() << path << ": " << line.toString();
        loader->unloadAndStop();
    }
}

}  // namespace
