/*
 * Posts a job to the load queue that reads the whole file in one go and reports through events. A
 * counter raised by `load` and `close` makes older jobs stale: after two quick loads on a new
 * loader, the first job carries 1, finds 2 and returns silently.
 */
#include "rt/URLLoader.h"

#include <memory>

#include "rt/ByteArray.h"
#include "rt/File.h"
#include "rt/IOErrorEvent.h"
#include "rt/LoadQueue.h"
#include "rt/Log.h"
#include "rt/ProgressEvent.h"

namespace rt {

void URLLoader::load(std::string_view path) {
    auto* runtime = Runtime::current();
    if (!runtime) {
        Log::trace("URLLoader.load: no runtime");
        return;
    }
    unsigned generation = ++generation_;
    // The job's reference keeps the loader alive until it has run, so the loader must be owned by
    // a shared_ptr.
    auto self = std::static_pointer_cast<URLLoader>(shared_from_this());
    runtime->service<LoadQueue>().post([self, generation, path = std::string(path)] {
        if (self->generation_ != generation) return;
        Value result;
        size_t size = 0;
        if (self->dataFormat == DataFormat::Binary) {
            if (auto bytes = File::readBytes(path)) {
                size = bytes->size();
                result = std::make_shared<ByteArray>(std::move(*bytes));
            }
        } else if (auto text = File::readText(path)) {
            size = text->size();
            result = std::move(*text);
        }
        // An empty file gives an empty text, not undefined, and so completes. A failed read leaves
        // `data` as it was.
        if (result.isUndefined()) {
            self->dispatchEvent(std::make_shared<IOErrorEvent>(IOErrorEvent::IO_ERROR, File::lastError()));
            return;
        }
        self->data = std::move(result);
        self->dispatchEvent(std::make_shared<ProgressEvent>(ProgressEvent::PROGRESS, size, size));
        // A progress listener may have called `close` or `load`; this load then no longer
        // completes.
        if (self->generation_ == generation) self->dispatchEvent(Event::COMPLETE);
    });
}

}  // namespace rt
