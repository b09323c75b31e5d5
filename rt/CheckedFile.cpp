/*
 * Remembers a file by its path and a digest of its bytes, and gives the bytes back later only if
 * they still have that digest.
 */
#include "rt/CheckedFile.h"

#include <sodium.h>

#include <utility>

#include "rt/File.h"

namespace rt {

CheckedFile::CheckedFile(std::string path, std::span<const uint8_t> bytes)
    : path_(std::move(path)), digest_(digestOf(bytes)) {}

std::optional<std::vector<uint8_t>> CheckedFile::read(std::string& error) const {
    auto bytes = File::readBytes(path_);
    if (!bytes) {
        error = File::lastError();
        return std::nullopt;
    }
    // A file replaced by one with identical bytes still passes, since only content is compared.
    if (digestOf(*bytes) != digest_) {
        error = "the file changed after it was loaded";
        return std::nullopt;
    }
    return bytes;
}

CheckedFile::Digest CheckedFile::digestOf(std::span<const uint8_t> bytes) {
    Digest d{};
    // The null key of length 0 asks for the unkeyed hash.
    crypto_generichash(d.data(), d.size(), bytes.data(), bytes.size(), nullptr, 0);
    return d;
}

}  // namespace rt
