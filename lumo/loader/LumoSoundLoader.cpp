/*
 * Keeps sounds by path, finds them by path or stem, and loads lists one file at a time. loadPath
 * turns an XML list into paths for loadSounds, which fills the queue; loadNext takes one path from
 * it, and the sound's COMPLETE or IO_ERROR listener calls loadNext again. The queue, total and
 * callbacks are members shared by these steps and serve one list at a time.
 */
#include "lumo/loader/LumoSoundLoader.h"

#include <pugixml.hpp>

#include "lumo/loader/LoadProgress.h"
#include "lumo/loader/LumoURLoader.h"
#include "rt/Log.h"

namespace lumo {

std::string LumoSoundLoader::stemOf(std::string_view path) {
    auto dot = path.rfind('.');
    if (dot == std::string_view::npos) return {};
    // The search runs backwards from the dot, so a slash after it does not count. In
    // "assets/bgm/op.wav" the dot is at 13 and the slash at 10, which leaves the two characters
    // from 11, "op".
    auto slash = path.rfind('/', dot);
    size_t from = slash == std::string_view::npos ? 0 : slash + 1;
    return std::string(path.substr(from, dot - from));
}

void LumoSoundLoader::addSound(const std::string& url, rt::SoundPtr sound) { sounds_[url] = std::move(sound); }

rt::SoundPtr LumoSoundLoader::getSound(std::string_view pathOrName) const {
    if (auto it = sounds_.find(pathOrName); it != sounds_.end()) return it->second;
    for (const auto& [path, sound] : sounds_)
        if (stemOf(path) == pathOrName) return sound;
    return nullptr;
}

void LumoSoundLoader::unload() {
    for (auto& [path, sound] : sounds_)
        if (sound) sound->close();
    sounds_.clear();
}

void LumoSoundLoader::loadSounds(std::vector<std::string> urls, Back back, Process process) {
    queue_.assign(urls.begin(), urls.end());
    total_ = urls.size();
    back_ = std::move(back);
    process_ = std::move(process);
    loadNext();
}

void LumoSoundLoader::loadNext() {
    if (queue_.empty()) {
        // Moved out before the call, so back() may start another list without losing its new
        // callback. An empty list calls back() before loadSounds returns.
        auto back = std::move(back_);
        process_ = nullptr;
        if (back) back();
        return;
    }
    current_ = queue_.front();
    queue_.pop_front();
    auto self = std::static_pointer_cast<LumoSoundLoader>(shared_from_this());
    auto sound = rt::make<rt::Sound>();
    // The listeners live in the sound, so they refer to it weakly to keep it from holding itself.
    std::weak_ptr<rt::Sound> weak = sound;
    const std::string path = current_;
    // A stored sound keeps no listener: they hold this store.
    sound->addEventListener(rt::Event::COMPLETE, [self, weak, path] {
        if (auto s = weak.lock()) {
            s->removeAllListeners();
            self->addSound(path, s);
        }
        self->loadNext();
    });
    sound->addEventListener(rt::Event::IO_ERROR, [self, weak, path] {
        if (auto s = weak.lock()) s->removeAllListeners();
        rt::Log::trace("LumoSoundLoader.loadErr :: 加载声音失败 : " + path);
        self->loadNext();
    });
    sound->addEventListener(rt::Event::PROGRESS, [self](rt::Event& e) {
        if (!self->process_ || self->total_ == 0) return;
        // The current file has already left the queue and counts as started. With four files and
        // the second half loaded, this gives (2 - 1 + 0.5) / 4 = 0.375.
        double started = double(self->total_ - self->queue_.size());
        self->process_((started - 1 + LoadProgress::fraction(e)) / double(self->total_));
    });
    sound->load(path);
}

void LumoSoundLoader::loadPath(const std::string& path, const std::string& listXML, Back back) {
    auto self = std::static_pointer_cast<LumoSoundLoader>(shared_from_this());
    const std::string file = path + "/" + listXML;
    LumoURLoader::load(
        file,
        [self, path, file, back](const rt::Value& data) {
            pugi::xml_document doc;
            if (!doc.load_string(data.toString().c_str())) {
                rt::Log::trace("LumoSoundLoader.loadPath :: " + file + " is no XML");
                return;
            }
            std::vector<std::string> urls;
            // The children's element names do not matter; only their text is joined to the folder.
            for (auto item : doc.document_element().children()) urls.push_back(path + "/" + item.text().get());
            self->loadSounds(std::move(urls), back);
        },
        [file] { rt::Log::trace("LumoSoundLoader.loadPath :: " + file); });
}

}  // namespace lumo
