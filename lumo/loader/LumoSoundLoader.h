#pragma once
// A store of loaded sounds by path, which also finds a sound by its stem: the text after
// the path's last "/" and before its last "." ("assets/bgm/op.wav" → "op"; a path without
// "." has an empty stem). It can load a list of sound files itself, one after another.
//
//   sounds->addSound("assets/bgm/op.wav", sound);
//   sounds->getSound("op");                       // the same sound
//   sounds->loadSounds({"assets/sounds/step1.wav"}, [] { ready(); });
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rt/Object.h"
#include "rt/Sound.h"

namespace lumo {

class LumoSoundLoader : public rt::Object {
public:
    RT_CLASS("net.korrin.lumo.loader::LumoSoundLoader")
    using Back = std::function<void()>;
    using Process = std::function<void(double fraction)>;

    static std::string stemOf(std::string_view path);

    void addSound(const std::string& url, rt::SoundPtr sound);
    // The sound stored under exactly that path, else the first (in path order) whose stem
    // is `pathOrName`, else none.
    rt::SoundPtr getSound(std::string_view pathOrName) const;
    // Closes every stored sound and empties the store.
    void unload();

    // Loads the files in turn, storing each under its path; one that fails is logged and
    // skipped. process(fraction of the whole list); back() once after the last.
    void loadSounds(std::vector<std::string> urls, Back back, Process process = {});
    // Reads the XML file `path`/`listXML` and loads the files its root's children name,
    // from the folder `path`.
    void loadPath(const std::string& path, const std::string& listXML, Back back);

private:
    void loadNext();

    std::map<std::string, rt::SoundPtr, std::less<>> sounds_;
    std::deque<std::string> queue_;
    std::string current_;
    size_t total_ = 0;
    Back back_;
    Process process_;
};

using LumoSoundLoaderPtr = std::shared_ptr<LumoSoundLoader>;

}  // namespace lumo
