#pragma once
// The asset manager's picture queue and picture cache: loads a list of pictures one after
// another through the asset manager and keeps each picture's pixels under its path for the
// app's life. Every getBitmap gives a new display object over the shared pixels.
//
//   pictures->loadQueue({"assets/face/kaze.png"}, [] { done(); }, [](double f) { bar(f); });
//   auto face = pictures->getBitmap("assets/face/kaze.png");
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Object.h"

namespace qarn {

class BitmapAssetLoader : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl::BitmapAssetLoader")
    using Back = std::function<void()>;
    using Process = std::function<void(double fraction)>;

    // success() once after the last path; process(fraction of the whole queue). A picture
    // that fails is logged and skipped.
    void loadQueue(const std::vector<std::string>& urls, Back success, Process process = {});
    // A new bitmap over the cached pixels of that path, or none.
    rt::BitmapPtr getBitmap(std::string_view path) const;

private:
    void loadNext();
    void cacheBitmap(const std::string& path, const rt::DisplayObjectPtr& content);

    std::map<std::string, std::shared_ptr<rt::BitmapData>, std::less<>> cache_;
    std::deque<std::string> queue_;
    int total_ = 0;
    Back success_;
    Process process_;
};

using BitmapAssetLoaderPtr = std::shared_ptr<BitmapAssetLoader>;

}  // namespace qarn
