/*
 * Turns the save object into JSON text and back, on one file in private storage. An object that
 * cannot become JSON is traced and dropped, and an unusable file loads as null.
 */
#include "mob/data/SettingsFile.h"

#include "mob/utils/FileUtils.h"
#include "rt/File.h"
#include "rt/Json.h"
#include "rt/Log.h"
#include "rt/ScriptError.h"

namespace qarn {

std::string SettingsFile::url() { return (rt::File::storageFolder() / FILE_NAME).string(); }

void SettingsFile::save(const rt::ObjectPtr& data) {
    std::string text;
    try {
        // The text is complete before the file is touched, so an object that fails here leaves the
        // last save in place.
        text = rt::Json::stringify(rt::Value(data));
    } catch (const rt::ScriptError& e) {
        rt::Log::trace(std::string("saveData : not saved, ") + e.what());
        return;
    }
    FileUtils::writeFile(url(), text);
    rt::Log::trace("saveData " + text);
}

rt::Value SettingsFile::load() {
    rt::File::discardUnfinishedWrite(url());
    auto text = FileUtils::readTextFile(url());
    if (!text || text->empty()) return nullptr;
    rt::Value parsed = rt::Json::parse(*text);
    if (parsed.isUndefined()) {
        rt::Log::trace("loadGame : " + std::string(FILE_NAME) + " is not JSON, ignored");
        return nullptr;
    }
    return parsed;
}

}  // namespace qarn
