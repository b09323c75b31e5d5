/*
 * Loads a list of pictures strictly one at a time and keeps their pixels by path. loadQueue fills
 * the queue, and loadNext takes one path and is called again from either callback until the queue
 * is empty. The queue, total and callbacks exist once, so a new queue should start only after the
 * last one has ended.
 */
#include "ctrl/BitmapAssetLoader.h"

#include "ctrl/AssetManager.h"
#include "rt/Log.h"

namespace qarn {

void BitmapAssetLoader::loadQueue(const std::vector<std::string>& urls, Back success, Process process) {
    queue_.assign(urls.begin(), urls.end());
    total_ = static_cast<int>(urls.size());
    success_ = std::move(success);
    process_ = std::move(process);
    loadNext();
}

rt::BitmapPtr BitmapAssetLoader::getBitmap(std::string_view path) const {
    auto it = cache_.find(path);
    if (it == cache_.end()) return nullptr;
    return rt::make<rt::Bitmap>(it->second);
}

void BitmapAssetLoader::loadNext() {
    if (queue_.empty()) {
        // Both callbacks are released before success runs, so it may start another queue and keep
        // that queue's callbacks.
        auto success = std::move(success_);
        process_ = nullptr;
        if (success) success();
        return;
    }
    std::string path = queue_.front();
    queue_.pop_front();
    // The callbacks hold the loader itself, so it outlives the load in progress.
    auto self = std::static_pointer_cast<BitmapAssetLoader>(shared_from_this());
    // For the second of 4 paths this is 4 - 2 - 1 = 1.
    const double done = total_ - static_cast<int>(queue_.size()) - 1;
    AssetManager::I()->loadBitmap(
        path,
        [self, path](const rt::DisplayObjectPtr& content) {
            self->cacheBitmap(path, content);
            self->loadNext();
        },
        [self, path] {
            rt::Log::trace("BitmapAssetLoader.loadFail ::" + path);
            self->loadNext();
        },
        [self, done](double p) {
            if (self->process_) self->process_((done + p) / self->total_);
        });
}

void BitmapAssetLoader::cacheBitmap(const std::string& path, const rt::DisplayObjectPtr& content) {
    auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(content);
    if (!bitmap) {
        rt::Log::trace("BitmapAssetLoader.cacheBitmap Error");
        return;
    }
    if (bitmap->bitmapData)
        cache_[path] = bitmap->bitmapData;
    else
        rt::Log::trace("BitmapAssetLoader.cacheBitmap::" + path + " has no pixels");
    AssetManager::I()->disposeAsset(path);
}

}  // namespace qarn
