/*
 * Loads the embedded movies once and then makes instances of their symbols by class name.
 * initalize starts one loader per movie; each reports to loaded or failed, and the last movie to
 * become ready ends the loading and runs the callback. createDisplayObject, createMovieClip and
 * createBitmapData reach their symbol through getItemClass, which refuses a movie that is not
 * ready, so initalize has to come first.
 */
#include "utils/ResUtils.h"

#include <algorithm>

#include "data/GameData.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/EmbeddedMovies.h"
#include "rt/Event.h"
#include "rt/ScriptError.h"

namespace qarn {

ResUtils* ResUtils::I() {
    static const std::shared_ptr<ResUtils> instance = rt::make<ResUtils>();
    return instance.get();
}

void ResUtils::initalize(std::function<void()> back, std::function<void()> error) {
    // Tested before started_ because both flags are set during a load; the other way round, a
    // second call would run its callback before the movies are ready.
    if (loading_) throw rt::ScriptError("正在初始化过程中，不能再次初始化！");
    if (started_) {
        if (back) back();
        return;
    }
    // Every movie must be linked in before any load starts.
    for (auto name : MOVIES)
        if (!rt::EmbeddedMovies::find(name)) throw rt::ScriptError("未发现swf的movieClipData!");

    started_ = loading_ = true;
    pool_.clear();
    back_ = std::move(back);
    error_ = std::move(error);
    // The loaders sit in pool_, which this object owns, so listeners with a strong pointer back to
    // it would form a cycle that is never freed.
    std::weak_ptr<ResUtils> weak = self<ResUtils>();
    for (auto name : MOVIES) {
        auto loader = rt::make<rt::MovieLoader>();
        loader->addEventListener(rt::Event::COMPLETE, [weak, name] {
            if (auto r = weak.lock()) r->loaded(name);
        });
        loader->addEventListener(rt::Event::IO_ERROR, [weak] {
            if (auto r = weak.lock()) r->failed();
        });
        pool_[std::string(name)] = Record{loader, nullptr, false};
        loader->loadEmbedded(std::string(name));
    }
}

void ResUtils::loaded(std::string_view name) {
    auto it = pool_.find(name);
    if (it == pool_.end() || !loading_) return;
    it->second.space = it->second.loader->space();
    it->second.ready = true;
    if (!std::all_of(pool_.begin(), pool_.end(), [](const auto& p) { return p.second.ready; })) return;
    // The state is settled and the callback moved out before it runs, so it may call initalize
    // again: started_ is still set, and that call runs its own callback at once.
    loading_ = false;
    auto back = std::move(back_);
    back_ = nullptr;
    error_ = nullptr;
    if (back) back();
}

void ResUtils::failed() {
    if (!loading_) return;
    // Start-up stops here; a later initalize may try again.
    started_ = loading_ = false;
    auto error = std::move(error_);
    error_ = nullptr;
    back_ = nullptr;
    if (error) error();
}

rt::ClassPtr ResUtils::getItemClass(std::string_view embedSwf, std::string_view itemName) {
    if (!started_) throw rt::ScriptError("未进行初始化！");
    auto it = pool_.find(embedSwf);
    if (it == pool_.end()) throw rt::ScriptError("swf is undefined!");
    // Readiness is kept per movie, so one that has arrived can be used while others are still
    // loading.
    if (!it->second.ready) throw rt::ScriptError("未进行初始化！");
    return it->second.space->getDefinition(itemName);
}

rt::DisplayObjectPtr ResUtils::createDisplayObject(std::string_view embedSwf, std::string_view itemName) {
    auto cls = getItemClass(embedSwf, itemName);
    auto d = std::dynamic_pointer_cast<rt::DisplayObject>(cls->newInstance());
    if (!d) return nullptr;
    if (std::dynamic_pointer_cast<rt::DisplayObjectContainer>(d))
        d->soundTransform.volume = GameData::I()->config->soundVolume;
    return d;
}

rt::MovieClipPtr ResUtils::createMovieClip(std::string_view embedSwf, std::string_view itemName,
                                           std::string_view user) {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(createDisplayObject(embedSwf, itemName));
    if (!clip) throw rt::ScriptError(std::string(user) + ": " + std::string(itemName) + " is not a clip");
    return clip;
}

std::shared_ptr<rt::BitmapData> ResUtils::createBitmapData(std::string_view embedSwf, std::string_view itemName,
                                                           double width, double height) {
    return newPicture(getItemClass(embedSwf, itemName), width, height);
}

std::shared_ptr<rt::BitmapData> ResUtils::newPicture(const rt::ClassPtr& cls, double width, double height) {
    auto picture = cls ? std::dynamic_pointer_cast<rt::BitmapData>(cls->newInstance()) : nullptr;
    if (!picture) return nullptr;
    // Sizes are compared as whole pixels, so a width of 100.7 matches a picture 100 wide.
    // Otherwise the picture is copied unscaled to the top left corner: 50 × 50 put into 80 × 60
    // leaves 30 transparent columns on the right and 10 rows below.
    if (picture->width() == int(width) && picture->height() == int(height)) return picture;
    auto sized = rt::BitmapData::make(width, height, true, 0);
    sized->copyPixels(*picture, picture->rect(), {0, 0});
    return sized;
}

}  // namespace qarn
