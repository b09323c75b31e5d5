#pragma once
// Files. Paths of content are relative to the application folder (they begin with
// "assets/"); the app's private storage folder holds the save file. Everything here is
// synchronous and runs on the frame thread.
//
//   auto xml = rt::File::readText("assets/config/fighter.xml");   // none on failure
//   rt::File::writeStorage("qarnsave.sav", json);                 // all or nothing
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class File {
public:
    // Reads take regular files only (a FIFO or a device in a file's place fails at once)
    // and refuse files larger than these: the storage holds small records, content files
    // are never near the second.
    static constexpr size_t kMaxStorageBytes = size_t{16} << 20;
    static constexpr size_t kMaxContentBytes = size_t{1} << 30;

    // The folder that holds assets/: QARN_APP_DIR in the environment, else the folder of
    // the running program.
    static std::filesystem::path appFolder();
    static void setAppFolder(std::filesystem::path folder);
    // A path relative to the application folder, with any query ("?isBoss=true") cut off.
    // Paths that climb out of the folder ("..", absolute paths) give none.
    static std::optional<std::filesystem::path> resolve(std::string_view relative);

    // The whole file as text (UTF-8, a byte-order mark dropped) or bytes (of at most
    // `limit`); none on any failure, with the reason in lastError().
    static std::optional<std::string> readText(std::string_view relative);
    static std::optional<std::vector<uint8_t>> readBytes(std::string_view relative,
                                                         size_t limit = kMaxContentBytes);
    static const std::string& lastError();

    // The app's private storage folder: QARN_STORAGE in the environment, else
    // $XDG_DATA_HOME/qarn or ~/.local/share/qarn. Made on first use.
    static std::filesystem::path storageFolder();
    static void setStorageFolder(std::filesystem::path folder);
    // A file name inside the storage folder: no folders, no "..".
    static std::optional<std::string> readStorage(std::string_view name);
    // Writes the whole file as UTF-8 without a byte-order mark, replacing what was there.
    // A write that fails half-way leaves the previous file as it was. Returns success.
    static bool writeStorage(std::string_view name, std::string_view text);
    static bool deleteStorage(std::string_view name);

    // The same reading and all-or-nothing writing for a file at a native path (the
    // storage folder's files used by their native path, files the platform layer names,
    // files named on the command line), read up to `limit` bytes. Failures give none or
    // false with the reason in lastError().
    static std::optional<std::string> readNative(const std::filesystem::path& path,
                                                 size_t limit = kMaxStorageBytes);
    // The text goes first into a new temporary file of a unique name beside the target:
    // nothing already in the folder is followed, truncated or in the way.
    static bool writeNative(const std::filesystem::path& path, std::string_view text);
    // A write that the end of the process cut short leaves its temporary file beside the
    // file it was writing; this removes such files (not folders). Called at start, before
    // the file is written.
    static void discardUnfinishedWrite(const std::filesystem::path& path);
};

}  // namespace rt
