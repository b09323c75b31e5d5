#pragma once
// Reads a file as text (or bytes) for the engine's loaders: every XML file of the game is
// read through it. Results arrive on a later frame through callbacks; a failure calls the
// failure callback with no argument and leaves the error's text in `errorStr`.
//
//   lumo::LumoURLoader::load("assets/config/fighter.xml",
//                            [](const rt::Value& data) { parse(data.toString()); },
//                            [] { rt::Log::trace(lumo::LumoURLoader::errorStr); });
#include <functional>
#include <string>
#include <string_view>

#include "rt/ByteArray.h"
#include "rt/Object.h"

namespace lumo {

class LumoURLoader : public rt::Object {
public:
    RT_CLASS("net.korrin.lumo.loader::LumoURLoader")
    using Back = std::function<void(const rt::Value& data)>;
    using FailBack = std::function<void()>;

    static constexpr const char* TYPE_UNICODE = "Unicode";
    static constexpr const char* TYPE_UNICODE_BIG_ENDIAN = "Unicode big endian";
    static constexpr const char* TYPE_UTF8 = "UTF-8";
    static constexpr const char* TYPE_ANSI = "ANSI";

    // The text of the last load error, shared by all loads; cleared when a load starts.
    static inline std::string errorStr;
    // Whether input/output failures are written to the trace log.
    static inline bool showDebug = true;

    // back(data) with the file's text, or its bytes (a ByteArray) when `param` sets
    // "dataFormat" to "binary". `param` is a plain object whose keys are copied onto the
    // platform loader before the request; keys it does not have are logged and skipped.
    static void load(std::string_view url, Back back, FailBack failBack = {}, const rt::ObjectPtr& param = nullptr);

    // The text encoding of a byte block by its byte-order mark (a block shorter than two
    // bytes has none: "ANSI"). The block's read position is 0 afterwards.
    static std::string getFileType(rt::ByteArray& fileData);
};

}  // namespace lumo
