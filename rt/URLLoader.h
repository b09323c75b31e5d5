#pragma once
// Loads a whole file by its path relative to the application folder (through rt::File),
// as text or as bytes. The result arrives on a later frame: "complete" with `data` set
// (a text, or a ByteArray for binary loads), or "ioError" (an IOErrorEvent with the
// error's text). The loader is held until then.
//
//   auto loader = std::make_shared<rt::URLLoader>();
//   loader->addEventListener(rt::Event::COMPLETE, [loader] { use(loader->data.toString()); });
//   loader->load("assets/config/stage.json");
#include <string>
#include <string_view>

#include "rt/EventDispatcher.h"

namespace rt {

class URLLoader : public EventDispatcher {
public:
    RT_CLASS("rt::URLLoader")
    enum class DataFormat { Text, Binary };

    DataFormat dataFormat = DataFormat::Text;
    // The loaded text or ByteArray; undefined until a load completes.
    Value data;

    // Starts loading, replacing any load still under way.
    void load(std::string_view path);
    // Drops a load still under way: it reports nothing.
    void close() { ++generation_; }

private:
    unsigned generation_ = 0;
};

}  // namespace rt
