/*
 * Replaces a file's whole content with the given bytes, reporting failure by exception.
 */
#include "tools/AssetFile.h"

#include <fstream>
#include <stdexcept>

namespace tools {

void AssetFile::write(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::error_code ec;
    // A failure here is not lost: the open below then fails too, and the flush check throws.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace tools
