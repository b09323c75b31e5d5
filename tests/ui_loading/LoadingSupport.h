#pragma once
// Shared pieces of the start-up screen tests: one headless runtime over the built game's
// folder (silent audio), the UI movies loaded once, and an asset loader the test drives by
// hand.
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "ctrl/AssetManager.h"
#include "interfaces/IAssetLoader.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/File.h"
#include "rt/HeadlessBackend.h"
#include "rt/Sound.h"
#include "rt/Stage.h"
#include "utils/ResUtils.h"
#include "support/HeadlessApp.h"

inline rt::HeadlessBackend& app() { return testsupport::headlessApp(); }

inline void loadUIMovies() {
    app();
    bool ready = false;
    qarn::ResUtils::I()->initalize([&] { ready = true; });
    for (int i = 0; i < 10 && !ready; ++i) app().step();
    ASSERT_TRUE(ready);
}

// Runs frames until `done` answers true, at most `frames`; answers `done()`.
inline bool runUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) app().step();
    return done();
}

// An asset loader that answers in the call: XML from texts by path (a missing one fails),
// sounds and pictures always, the effect library never. With `holdSwf` the effect
// library's load is kept for the test to answer. With `preload` set it asks for a
// preparation step, which answers `preload` (true: done, false: failed) in the call, or
// with `holdPreload` is kept for the test to answer.
struct HandLoader : qarn::IAssetLoader {
    std::map<std::string, std::string, std::less<>> xml;
    std::set<std::string, std::less<>> asked;
    std::optional<bool> preload;
    bool holdPreload = false;
    Back heldPreloadBack;
    Process heldPreloadProcess;
    bool holdSwf = false;
    Fail heldSwfFail;
    Process heldSwfProcess;
    // The success callback of the XML file of that path, kept when it is asked for.
    std::string keepBackOf;
    std::function<void()> keptBack;

    // The shipped chain's five files with empty catalogues, the preload list and a font.
    static std::shared_ptr<HandLoader> withConfiguration() {
        auto l = std::make_shared<HandLoader>();
        for (const char* f : {"fighter", "assist", "select", "map", "mission"})
            l->xml[std::string("assets/config/") + f + ".xml"] = "<config/>";
        l->xml[qarn::AssetManager::PRELOAD_PATH] = "<preload/>";
        l->xml[qarn::AssetManager::FONT_PATH] =
            R"(<font><info face="hand"/><pages><page id="0" file="hand.png"/></pages><chars/></font>)";
        return l;
    }

    void loadXML(std::string_view url, XmlBack back, Fail fail) override {
        asked.emplace(url);
        auto it = xml.find(url);
        auto doc = std::make_shared<pugi::xml_document>();
        if (it == xml.end() || !doc->load_string(it->second.c_str())) return fail ? fail() : void();
        if (url == keepBackOf) keptBack = [back, doc] { back(doc); };
        back(doc);
    }
    void loadSwf(std::string_view url, SwfBack, Fail fail, Process process) override {
        asked.emplace(url);
        if (holdSwf) {
            heldSwfFail = std::move(fail);
            heldSwfProcess = std::move(process);
            return;
        }
        if (fail) fail();
    }
    void loadSound(std::string_view url, SoundBack back, Fail, Process) override {
        asked.emplace(url);
        back(rt::make<rt::Sound>());
    }
    void loadBitmap(std::string_view url, BitmapBack back, Fail, Process) override {
        asked.emplace(url);
        back(rt::make<rt::Bitmap>(rt::BitmapData::make(4, 2)));
    }
    void dispose(std::string_view) override {}
    bool needPreLoad() override { return preload.has_value(); }
    void loadPreLoad(Back back, Fail fail, Process process) override {
        if (holdPreload) {
            heldPreloadBack = std::move(back);
            heldPreloadProcess = std::move(process);
            return;
        }
        if (*preload) back();
        else fail();
    }
};

// Puts a loader in place for a scope, then the previous one back.
struct LoaderSwap {
    qarn::AssetLoaderPtr previous = qarn::AssetManager::I()->assetLoader();
    explicit LoaderSwap(qarn::AssetLoaderPtr loader) { qarn::AssetManager::I()->setAssetLoader(std::move(loader)); }
    ~LoaderSwap() { qarn::AssetManager::I()->setAssetLoader(previous); }
};
