#include "ctrl/AssetLoader.h"

#include <memory>
#include <string>

#include "lumo/loader/BitmapLoader.h"
#include "lumo/loader/LoadProgress.h"
#include "lumo/loader/LumoURLoader.h"
#include "rt/Log.h"

namespace qarn {

namespace {

// Listens on `source` (which the platform holds until it reports), then hands it to back
// or calls fail. The listeners hold the source only weakly and nothing holds them but the
// source: when the load ends they are taken off it, so that a handle kept by the caller
// holds none of them, and a load still under way when the platform goes away (the
// application quits) is released with its source. The source is new here, so the only
// listeners on it are these.
template <class Source, class BackFn>
void listen(const std::shared_ptr<Source>& source, BackFn back, IAssetLoader::Fail fail,
            IAssetLoader::Process process) {
    std::weak_ptr<Source> weak = source;
    auto end = [weak] {
        auto s = weak.lock();
        if (s) s->removeAllListeners();
        return s;
    };
    source->addEventListener(rt::Event::COMPLETE, [end, back = std::move(back)] {
        if (auto s = end(); s && back) back(s);
    });
    source->addEventListener(rt::Event::IO_ERROR, [end, fail = std::move(fail)] {
        end();
        if (fail) fail();
    });
    source->addEventListener(rt::Event::PROGRESS, [process = std::move(process)](rt::Event& e) {
        if (process) process(lumo::LoadProgress::fraction(e));
    });
}

}  // namespace

void AssetLoader::loadXML(std::string_view url, XmlBack back, Fail fail) {
    lumo::LumoURLoader::load(
        url,
        [url = std::string(url), back = std::move(back), fail](const rt::Value& data) {
            auto doc = std::make_shared<pugi::xml_document>();
            auto parsed = doc->load_string(data.toString().c_str());
            if (!parsed || !doc->document_element()) {
                rt::Log::trace("AssetLoader.loadXML :: " + url + " : " + parsed.description());
                if (fail) fail();
                return;
            }
            if (back) back(doc);
        },
        fail);
}

void AssetLoader::loadSwf(std::string_view url, SwfBack back, Fail fail, Process process) {
    auto handle = rt::make<rt::MovieLoader>();
    listen(handle, std::move(back), std::move(fail), std::move(process));
    handle->load(std::string(url));
}

void AssetLoader::loadSound(std::string_view url, SoundBack back, Fail fail, Process process) {
    auto sound = rt::make<rt::Sound>();
    listen(sound, std::move(back), std::move(fail), std::move(process));
    sound->load(url);
}

void AssetLoader::loadBitmap(std::string_view url, BitmapBack back, Fail fail, Process process) {
    auto loader = std::make_shared<lumo::BitmapLoader>();
    loader->load(
        url,
        [back = std::move(back), process = std::move(process)](const rt::BitmapPtr& bitmap) {
            if (process) process(1);
            if (back) back(bitmap);
        },
        std::move(fail));
}

}  // namespace qarn
