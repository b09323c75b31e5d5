/*
 * Writes, reads, creates and deletes files by native path, turning a failure into one trace line
 * for the caller's operation. Whole-file writes and reads go through rt::File, whose lastError is
 * fetched right after the failed call. Appends and in-place updates use a standard stream, and
 * folder creation and deletion use the error_code forms of std::filesystem, which report a failure
 * instead of throwing it.
 */
#include "mob/utils/FileUtils.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "rt/File.h"
#include "rt/Log.h"

namespace fs = std::filesystem;

namespace qarn {

namespace {

void fail(std::string_view operation, const std::string& error) {
    rt::Log::trace(std::string(operation) + " : " + error);
}

// Appending, or overwriting from the start while keeping the rest (a missing file is
// created either way).
void writeInPlace(const std::string& url, std::string_view content, bool append, std::string& error) {
    std::error_code ec;
    // Opening for in and out fails on a missing file, so an update first creates an empty one;
    // append mode creates the file by itself.
    if (!append && !fs::exists(url, ec)) std::ofstream(url, std::ios::binary);
    // Out alone would truncate the file. With in added, updating "abcdef" with "XY" leaves
    // "XYcdef".
    std::fstream out(url, std::ios::binary | (append ? std::ios::out | std::ios::app : std::ios::in | std::ios::out));
    if (out) out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Flushed here so that a failed disk write shows in the stream state; the destructor would
    // drop it silently.
    if (out) out.flush();
    if (!out) error = "cannot write " + url + ": " + std::strerror(errno);
}

}  // namespace

void FileUtils::writeFile(const std::string& url, std::string_view content, std::string_view fileMode) {
    std::string error;
    if (fileMode == WRITE) {
        if (!rt::File::writeNative(url, content)) error = rt::File::lastError();
    } else if (fileMode == APPEND) {
        writeInPlace(url, content, true, error);
    } else if (fileMode == UPDATE) {
        writeInPlace(url, content, false, error);
    } else {
        error = "cannot write in file mode " + std::string(fileMode);
    }
    if (!error.empty()) fail("FileUtils.writeFile", error);
}

std::optional<std::string> FileUtils::readTextFile(const std::string& url) {
    auto text = rt::File::readNative(url);
    if (!text) fail("FileUtils.readTextFile", rt::File::lastError());
    return text;
}

std::string FileUtils::getAppFloderFileUrl(std::string_view nativeUrl) {
    return rt::File::appFolder().string() + "/" + std::string(nativeUrl);
}

void FileUtils::writeAppFloderFile(std::string_view nativeUrl, std::string_view content, std::string_view fileMode) {
    writeFile(getAppFloderFileUrl(nativeUrl), content, fileMode);
}

void FileUtils::createFloder(const std::string& url) {
    std::error_code ec;
    fs::create_directories(url, ec);
    // A folder that already exists makes create_directories return false without an error, so ec
    // is tested and not the result.
    if (ec) fail("FileUtils.createFloder", "cannot create " + url + ": " + ec.message());
}

void FileUtils::del(const std::string& url) {
    std::error_code ec;
    // fs::remove would also delete an empty folder, so folders are turned away first.
    if (fs::is_directory(url, ec)) {
        fail("FileUtils.del", "cannot delete " + url + ": it is a folder");
        return;
    }
    // When nothing was there, remove gives false with ec clear, hence the two messages.
    if (!fs::remove(url, ec)) fail("FileUtils.del", "cannot delete " + url + ": " + (ec ? ec.message() : "no such file"));
}

}  // namespace qarn
