#pragma once
// Makes every sound file the game ships from the recipe table, plus the sound folder's
// list "sounds/sound.xml" (root `sound_list`, one `sound` element per file of the folder).
//
//   soundgen::SoundGenerator().writeTo("build/app/assets");
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

struct GeneratedFile {
    std::string path;  // below the assets folder
    std::vector<std::uint8_t> bytes;
};

class SoundGenerator {
public:
    // Every file in memory: the sounds, the music, then the sound list. The same table
    // always gives the same bytes.
    std::vector<GeneratedFile> generate() const;
    // Writes every file below `assetsDir`, making folders as needed; throws
    // std::runtime_error when a file cannot be written.
    void writeTo(const std::filesystem::path& assetsDir) const;
};

}  // namespace soundgen
