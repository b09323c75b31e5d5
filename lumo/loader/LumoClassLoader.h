#pragma once
// A store of the class spaces of loaded movies, by key (the movie's path), from which
// library symbols are built by class name. The asset manager keeps the effect library in
// one: the movie is loaded, its space stored and its handle unloaded at once.
//
// It can also load movies itself, one after another (`load`); it then sends the platform
// loads' "progress" and "ioError" events on as its own and "complete" when the list is used
// up. The first movie it loads so becomes the default key.
//
//   classes->addSwf("assets/effect.movie", handle);
//   auto spark = classes->getClass("XG_bs", "assets/effect.movie")->newInstance();
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rt/ClassSpace.h"
#include "rt/EventDispatcher.h"
#include "rt/MovieLoader.h"

namespace lumo {

class LumoClassLoader : public rt::EventDispatcher {
public:
    RT_CLASS("net.korrin.lumo.loader::LumoClassLoader")

    // Stores the handle's class space under `id`, then unloads the handle: its display
    // content is not needed, the classes stay usable through the stored space.
    void addSwf(const std::string& id, const rt::MovieLoaderPtr& handle);
    // The class of that name in the space under `swf` (the default key when empty); the
    // application's classes are found through the space's parent. Raises rt::ScriptError
    // "<key>未加载!" when no space is stored under the key, and "在 <key> 中找不到 <name> 的定义!"
    // when no space defines the name.
    rt::ClassPtr getClass(std::string_view className, std::string_view swf = {}) const;

    // Loads the movies in turn (see above). Raises rt::ScriptError while a load runs.
    void load(std::string url);
    void load(std::vector<std::string> urls);

    // The loads started by the current `load`.
    int loadedAmount() const { return loadedAmount_; }
    const std::string& defaultKey() const { return defaultKey_; }

private:
    void loadNext();
    void loaded(const rt::MovieLoaderPtr& handle);

    std::map<std::string, rt::ClassSpacePtr, std::less<>> spaces_;
    std::string defaultKey_;
    std::vector<std::string> queue_;
    int loadedAmount_ = 0;
    bool loading_ = false;
    // The platform load under way and the path it holds.
    std::map<const rt::MovieLoader*, std::string> pending_;
};

using LumoClassLoaderPtr = std::shared_ptr<LumoClassLoader>;

}  // namespace lumo
