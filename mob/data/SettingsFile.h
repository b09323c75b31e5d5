#pragma once
// The phone's settings file "qarnsave.sav" in the app's private storage: the engine's save
// object as one JSON text, written whole on every save. The platform layer's saveGame and
// loadGame are these two operations.
//
//   SettingsFile::save(saveObject);
//   rt::Value saved = SettingsFile::load();     // null when there is nothing usable
#include <string>

#include "rt/Object.h"
#include "rt/Value.h"

namespace qarn {

class SettingsFile {
public:
    static constexpr const char* FILE_NAME = "qarnsave.sav";

    // The file's native path in the private storage folder.
    static std::string url();
    // Writes the JSON text of `data` and traces "saveData" with it; a failed write leaves
    // the previous file.
    static void save(const rt::ObjectPtr& data);
    // The parsed file; null when it is missing, unreadable, empty or not JSON. What a save
    // cut short by the end of the process left beside the file goes first.
    static rt::Value load();
};

}  // namespace qarn
