/*
 * Stores class spaces by key, looks classes up in them and runs a queue of movie loads one at a
 * time. loadNext starts a movie, and its COMPLETE or IO_ERROR listener leads to the next, until
 * the empty queue ends the run. Between start and outcome, pending_ maps the handle's address to
 * its path.
 */
#include "lumo/loader/LumoClassLoader.h"

#include "rt/Log.h"
#include "rt/ScriptError.h"

namespace lumo {

namespace {

// A copy of a platform event to send on, with its dynamic fields (a movie load's byte
// counts travel in them).
rt::EventPtr passOn(const rt::Event& e) {
    auto copy = e.clone();
    for (const auto& [key, value] : e.fields()) copy->set(key, value);
    return copy;
}

}  // namespace

void LumoClassLoader::addSwf(const std::string& id, const rt::MovieLoaderPtr& handle) {
    spaces_[id] = handle->space();
    handle->unloadAndStop();
}

rt::ClassPtr LumoClassLoader::getClass(std::string_view className, std::string_view swf) const {
    // addSwf leaves the default key alone; only a movie finished by `load` sets it.
    const std::string key(swf.empty() ? std::string_view(defaultKey_) : swf);
    auto it = spaces_.find(key);
    if (it == spaces_.end() || !it->second) throw rt::ScriptError(key + "未加载!");
    auto cls = it->second->find(className);
    if (!cls) throw rt::ScriptError("在 " + key + " 中找不到 " + std::string(className) + " 的定义!");
    return cls;
}

void LumoClassLoader::load(std::string url) { load(std::vector<std::string>{std::move(url)}); }

void LumoClassLoader::load(std::vector<std::string> urls) {
    // Raised before anything is changed, so the running queue goes on undisturbed.
    if (loading_) throw rt::ScriptError("不可以在没完成加载时继续调用此方法!");
    queue_ = std::move(urls);
    loadedAmount_ = 0;
    loading_ = true;
    loadNext();
}

void LumoClassLoader::loadNext() {
    if (queue_.empty()) {
        // Cleared before the event goes out, so a COMPLETE listener may call `load` again.
        loading_ = false;
        dispatchEvent(rt::Event::COMPLETE);
        return;
    }
    std::string path = queue_.front();
    queue_.erase(queue_.begin());
    ++loadedAmount_;
    auto handle = rt::make<rt::MovieLoader>();
    pending_[handle.get()] = path;
    auto self = std::static_pointer_cast<LumoClassLoader>(shared_from_this());
    // The handle owns its listeners; a strong pointer inside them would make it hold itself.
    std::weak_ptr<rt::MovieLoader> weak = handle;
    handle->addEventListener(rt::Event::COMPLETE, [self, weak] {
        if (auto h = weak.lock()) self->loaded(h);
    });
    handle->addEventListener(rt::Event::PROGRESS, [self](rt::Event& e) { self->dispatchEvent(passOn(e)); });
    handle->addEventListener(rt::Event::IO_ERROR, [self, weak](rt::Event& e) {
        rt::Log::trace("loadError");
        // A failed movie is forgotten and reported, then the queue goes on.
        if (auto h = weak.lock()) self->pending_.erase(h.get());
        self->dispatchEvent(passOn(e));
        self->loadNext();
    });
    handle->load(path);
}

void LumoClassLoader::loaded(const rt::MovieLoaderPtr& handle) {
    auto it = pending_.find(handle.get());
    // A handle no longer pending is ignored, so a repeated COMPLETE cannot advance the queue
    // twice.
    if (it == pending_.end()) return;
    std::string path = it->second;
    pending_.erase(it);
    spaces_[path] = handle->space();
    if (defaultKey_.empty()) defaultKey_ = path;
    handle->unloadAndStop();
    loadNext();
}

}  // namespace lumo
