/*
 * Loads the embedded movies listed in MOVIES once, then hands out classes, display objects and
 * bitmaps by item name from win_ui. initalize starts one loader per movie; each completion reaches
 * loaderReady, which runs the stored callback when the last movie is ready. The create methods all
 * go through getItemClass, which throws until then.
 */
#include "mob/utils/UIAssetUtil.h"

#include <algorithm>

#include "rt/EmbeddedMovies.h"
#include "rt/Event.h"
#include "rt/Log.h"
#include "rt/ScriptError.h"
#include "utils/ResUtils.h"

namespace qarn {

namespace {

// Every movie field of the utility.
constexpr std::string_view MOVIES[] = {UIAssetUtil::win_ui};

}  // namespace

UIAssetUtil* UIAssetUtil::I() {
    static const std::shared_ptr<UIAssetUtil> instance = rt::make<UIAssetUtil>();
    return instance.get();
}

void UIAssetUtil::initalize(std::function<void()> back) {
    // A second call while loading would replace the pool and the waiting callback, so it is
    // refused. Once loading is over, a call just runs its callback at once.
    if (loading_) throw rt::ScriptError("正在初始化过程中，不能再次初始化！");
    if (started_) {
        if (back) back();
        return;
    }
    // Checked before any state changes, so a throw here leaves initalize free to be called again.
    for (auto name : MOVIES)
        if (!rt::EmbeddedMovies::find(name))
            throw rt::ScriptError("UIAssetUtil : " + std::string(name) + " has no embedded movie data");

    started_ = loading_ = true;
    pool_.clear();
    back_ = std::move(back);
    // This object owns the loaders through pool_, so their listeners hold it weakly to avoid a
    // cycle.
    std::weak_ptr<UIAssetUtil> weak = self<UIAssetUtil>();
    for (auto name : MOVIES) {
        auto loader = rt::make<rt::MovieLoader>();
        loader->addEventListener(rt::Event::COMPLETE, [weak, name] {
            if (auto u = weak.lock()) u->loaderReady(name);
        });
        // The start-up waits for this movie; a failure leaves it waiting, said in the log.
        loader->addEventListener(rt::Event::IO_ERROR, [loader = loader.get(), name] {
            // The loader is captured as a raw pointer, since a shared one in its own listener
            // would keep it alive forever.
            rt::Log::trace("UIAssetUtil : " + std::string(name) + " failed to load: " + loader->error());
        });
        // Entered before loading starts, because loaderReady finds the movie through pool_.
        pool_[std::string(name)] = Loader{loader, nullptr, false};
        loader->loadEmbedded(std::string(name));
    }
}

void UIAssetUtil::loaderReady(std::string_view name) {
    auto it = pool_.find(name);
    // A repeated completion stops here, so the callback cannot run twice.
    if (it == pool_.end() || it->second.ready) return;
    it->second.space = it->second.loader->space();
    it->second.ready = true;
    if (!std::all_of(pool_.begin(), pool_.end(), [](const auto& p) { return p.second.ready; })) return;
    loading_ = false;
    // Moved out, with loading_ already cleared, before it runs: the callback may itself call
    // initalize and take the already-started path.
    auto back = std::move(back_);
    back_ = nullptr;
    if (back) back();
}

rt::ClassPtr UIAssetUtil::getItemClass(std::string_view itemName) {
    if (!started_) throw rt::ScriptError("未进行初始化！");
    auto it = pool_.find(win_ui);
    if (it == pool_.end()) throw rt::ScriptError("UIAssetUtil : " + std::string(win_ui) + " is undefined!");
    if (!it->second.ready) throw rt::ScriptError("未进行初始化！");
    return it->second.space->getDefinition(itemName);
}

rt::DisplayObjectPtr UIAssetUtil::createDisplayObject(std::string_view itemName) {
    auto cls = getItemClass(itemName);
    // Null when there is no such class or its instance is not a display object; a movie that is
    // not ready throws instead.
    return cls ? std::dynamic_pointer_cast<rt::DisplayObject>(cls->newInstance()) : nullptr;
}

rt::MovieClipPtr UIAssetUtil::createMovieClip(std::string_view itemName) {
    return std::dynamic_pointer_cast<rt::MovieClip>(createDisplayObject(itemName));
}

std::shared_ptr<rt::BitmapData> UIAssetUtil::createBitmapData(std::string_view itemName, double width,
                                                              double height) {
    return ResUtils::newPicture(getItemClass(itemName), width, height);
}

}  // namespace qarn
