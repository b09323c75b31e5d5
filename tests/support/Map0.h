#pragma once
// A shipped stage as the configuration names it (the first, map0, by default), loaded
// through the movie loader on the test's runtime and wrapped as a fight would wrap it.
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "data/MapModel.h"
#include "map/MapMain.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/File.h"
#include "rt/MovieLoader.h"
#include "rt/Runtime.h"

namespace testsupport {

struct LoadedStage {
    qarn::MapPtr record;
    rt::MovieLoaderPtr loader;  // keeps the movie loaded
    qarn::MapMainPtr map;       // none when any step failed (the failure is reported)
};

inline LoadedStage loadStage(rt::Runtime& runtime, const std::string& id) {
    LoadedStage stage;
    auto text = rt::File::readText("assets/config/map.xml");
    pugi::xml_document doc;
    if (!text || !doc.load_string(text->c_str())) {
        ADD_FAILURE() << "assets/config/map.xml does not read";
        return stage;
    }
    qarn::MapModel::I()->initByXML(doc.document_element());
    stage.record = qarn::MapModel::I()->getMap(id);
    if (!stage.record) {
        ADD_FAILURE() << "the configuration has no " << id;
        return stage;
    }
    stage.loader = rt::make<rt::MovieLoader>();
    bool ended = false;
    for (const char* type : {rt::Event::COMPLETE, rt::Event::IO_ERROR})
        stage.loader->addEventListener(type, [&ended] { ended = true; });
    stage.loader->load(stage.record->fileUrl);
    for (int i = 0; i < 5 && !ended; ++i) runtime.step();
    auto root = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(stage.loader->content());
    if (!root) {
        ADD_FAILURE() << id << " does not load: " << stage.loader->error();
        return stage;
    }
    stage.map = rt::make<qarn::MapMain>(root);
    stage.map->data = stage.record;
    stage.map->initlize();
    return stage;
}

inline LoadedStage loadMap0(rt::Runtime& runtime) { return loadStage(runtime, "map0"); }

}  // namespace testsupport
