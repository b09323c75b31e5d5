/*
 * Loads one URL through the platform loader and hands its data to a callback, and tells text
 * encodings apart by their leading bytes. The error text is shared by all loads and cleared at the
 * start of each, so a failBack that needs it should read it at once.
 */
#include "lumo/loader/LumoURLoader.h"

#include <memory>

#include "rt/IOErrorEvent.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "rt/URLLoader.h"

namespace lumo {

namespace {

void copyParam(rt::URLLoader& loader, const rt::Object& param) {
    for (const auto& [key, value] : param.fields()) {
        if (key == "dataFormat" && value.toString() == "binary") {
            loader.dataFormat = rt::URLLoader::DataFormat::Binary;
        } else if (key == "dataFormat" && value.toString() == "text") {
            loader.dataFormat = rt::URLLoader::DataFormat::Text;
        } else {
            // Any other field or format is only logged and leaves the loader as it was.
            rt::Log::trace("LumoURLoader.load: cannot set " + key + " to " + value.toString());
        }
    }
}

}  // namespace

void LumoURLoader::load(std::string_view url, Back back, FailBack failBack, const rt::ObjectPtr& param) {
    errorStr.clear();
    if (!rt::Runtime::current()) {
        errorStr = "no runtime";
        if (failBack) failBack();
        return;
    }
    auto loader = std::make_shared<rt::URLLoader>();
    if (param) copyParam(*loader, *param);
    // The platform loader holds itself until it reports; the listeners must not hold it.
    std::weak_ptr<rt::URLLoader> weak = loader;
    loader->addEventListener(rt::Event::COMPLETE, [weak, back = std::move(back)] {
        auto self = weak.lock();
        if (self && back) back(self->data);
    });
    loader->addEventListener(rt::Event::IO_ERROR, [failBack = std::move(failBack)](rt::Event& e) {
        // Stored before failBack runs, so the callback can read it.
        errorStr = static_cast<rt::IOErrorEvent&>(e).text;
        if (failBack) failBack();
        if (showDebug) rt::Log::trace("LumoURLoader.load: " + errorStr);
    });
    loader->load(url);
}

// Recognises a byte order mark only: FF FE, FE FF, or the first two bytes of the UTF-8 mark, EF
// BB. Data shorter than two bytes or without a mark counts as ANSI. The read position ends at 0,
// before any mark.
std::string LumoURLoader::getFileType(rt::ByteArray& fileData) {
    const auto& bytes = fileData.bytes();
    fileData.setPosition(0);
    if (bytes.size() < 2) return TYPE_ANSI;
    if (bytes[0] == 0xFF && bytes[1] == 0xFE) return TYPE_UNICODE;
    if (bytes[0] == 0xFE && bytes[1] == 0xFF) return TYPE_UNICODE_BIG_ENDIAN;
    if (bytes[0] == 0xEF && bytes[1] == 0xBB) return TYPE_UTF8;
    return TYPE_ANSI;
}

}  // namespace lumo
