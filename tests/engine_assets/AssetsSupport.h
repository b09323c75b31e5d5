#pragma once
// Shared pieces of the asset-layer tests: one runtime (silent audio) with the built game's
// folder as the application folder, a trace-log capture, frames run until a condition
// holds, a catalogue set from XML text, and a scripted asset loader.
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "ctrl/AssetManager.h"
#include "data/AssisterModel.h"
#include "data/FighterModel.h"
#include "data/MapModel.h"
#include "interfaces/IAssetLoader.h"
#include "rt/BitmapData.h"
#include "rt/File.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "support/TraceCapture.h"

inline rt::Runtime& assetsRuntime() {
    static rt::Runtime* runtime = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        rt::File::setAppFolder(QARN_APP_DIR);
        return new rt::Runtime({.width = 800, .height = 600, .frameRate = 30});
    }();
    return *runtime;
}

// Runs frames until `done` answers true, at most `frames`; answers `done()`.
inline bool runUntil(const std::function<bool()>& done, int frames = 200) {
    for (int i = 0; i < frames && !done(); ++i) assetsRuntime().step();
    return done();
}

using LogCapture = testsupport::TraceCapture;

// Replaces the three catalogues with the entries of the given XML texts.
inline void setCatalogue(const char* fighters, const char* assists, const char* maps) {
    auto read = [](const char* text, auto&& init) {
        pugi::xml_document doc;
        doc.load_string(text);
        init(doc.document_element());
    };
    read(fighters, [](const pugi::xml_node& n) { qarn::FighterModel::I()->initByXML(n); });
    read(assists, [](const pugi::xml_node& n) { qarn::AssisterModel::I()->initByXML(n); });
    read(maps, [](const pugi::xml_node& n) { qarn::MapModel::I()->initByXML(n); });
}

// The shipped configuration's catalogue: the one stage map0, no fighters, no assists.
inline void shippedCatalogue() {
    setCatalogue("<fighter_config/>", "<assist_config/>",
                 R"(<map_config><map id="map0" name="map0"><file url="assets/map/map0.movie"/></map></map_config>)");
}

// The basic assets of the shipped files, loaded once for the whole test program.
inline void basicAssets() {
    static bool loaded = [] {
        assetsRuntime();
        shippedCatalogue();
        bool done = false;
        qarn::AssetManager::I()->loadBasic([&] { done = true; });
        return runUntil([&] { return done; }, 400);
    }();
    ASSERT_TRUE(loaded);
}

// An asset loader that answers every load inside the call: XML from texts by path, sounds
// and pictures for every path not listed as missing, movies always failing. It records
// what was asked of it and reports a fraction of 0.5 before each success.
struct ScriptedLoader : qarn::IAssetLoader {
    std::map<std::string, std::string> xml;
    std::set<std::string> missing;
    std::vector<std::string> asked;
    std::vector<std::string> disposed;

    void loadXML(std::string_view url, XmlBack back, Fail fail) override {
        asked.emplace_back(url);
        auto it = xml.find(std::string(url));
        auto doc = std::make_shared<pugi::xml_document>();
        if (it == xml.end() || !doc->load_string(it->second.c_str())) return fail ? fail() : void();
        if (back) back(doc);
    }
    void loadSwf(std::string_view url, SwfBack, Fail fail, Process) override {
        asked.emplace_back(url);
        if (fail) fail();
    }
    void loadSound(std::string_view url, SoundBack back, Fail fail, Process process) override {
        asked.emplace_back(url);
        if (missing.count(std::string(url))) return fail ? fail() : void();
        if (process) process(0.5);
        if (back) back(rt::make<rt::Sound>());
    }
    void loadBitmap(std::string_view url, BitmapBack back, Fail fail, Process process) override {
        asked.emplace_back(url);
        if (url.empty() || missing.count(std::string(url))) return fail ? fail() : void();
        if (process) process(0.5);
        if (back) back(rt::make<rt::Bitmap>(rt::BitmapData::make(4, 2)));
    }
    void dispose(std::string_view url) override { disposed.emplace_back(url); }
    bool needPreLoad() override { return false; }
    void loadPreLoad(Back, Fail, Process) override {}

    size_t count(std::string_view url) const {
        size_t n = 0;
        for (const auto& a : asked) n += a == url;
        return n;
    }
};

// Puts a scripted loader in place for a scope, then the previous loader back.
struct LoaderSwap {
    std::shared_ptr<ScriptedLoader> loader = std::make_shared<ScriptedLoader>();
    qarn::AssetLoaderPtr previous = qarn::AssetManager::I()->assetLoader();
    LoaderSwap() { qarn::AssetManager::I()->setAssetLoader(loader); }
    ~LoaderSwap() { qarn::AssetManager::I()->setAssetLoader(previous); }
};
