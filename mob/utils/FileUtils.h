#pragma once
// Files by native path, for the phone's settings file and the app's own folder. Every
// failure is written to the trace log and swallowed: a write that fails leaves what was
// there, a read that fails gives none.
//
//   FileUtils::writeFile(url, json);             // whole file, all or nothing
//   auto text = FileUtils::readTextFile(url);    // none when missing or unreadable
#include <optional>
#include <string>
#include <string_view>

namespace qarn {

class FileUtils {
public:
    // File modes: "write" creates or replaces the whole file (never left half-written),
    // "append" adds at the end, "update" overwrites from the start and keeps the rest.
    static constexpr const char* WRITE = "write";
    static constexpr const char* APPEND = "append";
    static constexpr const char* UPDATE = "update";

    // Writes `content` as UTF-8 bytes without a byte-order mark.
    static void writeFile(const std::string& url, std::string_view content, std::string_view fileMode = WRITE);
    // The whole file as UTF-8 text (a byte-order mark dropped).
    static std::optional<std::string> readTextFile(const std::string& url);

    // The native path of the app's installation folder, "/", then `nativeUrl`.
    static std::string getAppFloderFileUrl(std::string_view nativeUrl);
    static void writeAppFloderFile(std::string_view nativeUrl, std::string_view content,
                                   std::string_view fileMode = WRITE);
    // Creates the folder and any missing parents.
    static void createFloder(const std::string& url);
    // Deletes a file (not a folder).
    static void del(const std::string& url);
};

}  // namespace qarn
