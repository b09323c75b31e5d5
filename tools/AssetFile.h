#pragma once
// Writes one generated asset file whole, making its folder first.
#include <cstddef>
#include <filesystem>

namespace tools {

class AssetFile {
public:
    // Throws std::runtime_error when the file cannot be written.
    static void write(const std::filesystem::path& path, const void* data, std::size_t size);
};

}  // namespace tools
