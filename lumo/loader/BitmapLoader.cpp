/*
 * Posts the reading of a PNG to the runtime's load queue and reports through callbacks. Each load
 * takes a new generation number, and a queued job that finds a newer one ends without calling back
 * or fail.
 */
#include "lumo/loader/BitmapLoader.h"

#include "rt/BitmapData.h"
#include "rt/LoadQueue.h"
#include "rt/Log.h"
#include "rt/Runtime.h"

namespace lumo {

void BitmapLoader::load(std::string_view path, Back back, Fail fail) {
    url = path;
    const unsigned generation = ++generation_;
    auto* runtime = rt::Runtime::current();
    // Without a runtime there is no queue, so fail() runs before load returns.
    if (!runtime) {
        rt::Log::trace("BitmapLoader.load: no runtime for " + url);
        if (fail) fail();
        return;
    }
    auto self = std::static_pointer_cast<BitmapLoader>(shared_from_this());
    runtime->service<rt::LoadQueue>().post(
        [self, generation, path = url, back = std::move(back), fail = std::move(fail)] {
            if (self->generation_ != generation) return;
            auto pixels = rt::BitmapData::loadPng(path);
            if (!pixels) {
                if (fail) fail();
                return;
            }
            self->bitmap = rt::make<rt::Bitmap>(std::move(pixels));
            if (back) back(self->bitmap);
        });
}

}  // namespace lumo
