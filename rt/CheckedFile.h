#pragma once
// A content file kept by its path, to be read again when it is used, rather than held in
// memory meanwhile (a game reads hundreds of pictures and sounds it may never show or
// play). It reads again only as it was when first read: a digest of its bytes (16 bytes
// of BLAKE2b) tells any other file, even one made to pass a check sum.
//
//   rt::CheckedFile file(path, bytes);      // the bytes just read from path
//   std::string why;
//   auto again = file.read(why);            // none when it is gone or changed, and why
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rt {

class CheckedFile {
public:
    using Digest = std::array<uint8_t, 16>;

    CheckedFile() = default;
    // The file at `path` (relative to the application folder) that `bytes` were read from.
    CheckedFile(std::string path, std::span<const uint8_t> bytes);

    bool empty() const { return path_.empty(); }
    const std::string& path() const { return path_; }
    // The file's bytes again; none with the reason in `error` when it cannot be read or no
    // longer holds them ("the file changed after it was loaded").
    std::optional<std::vector<uint8_t>> read(std::string& error) const;

    static Digest digestOf(std::span<const uint8_t> bytes);

private:
    std::string path_;
    Digest digest_{};
};

}  // namespace rt
