// The movie files the build ships: stripped of their symbol table and debug information
// outside debug builds (a fighter's file is then a few megabytes, read and hashed at each
// load), kept whole in a debug build.
#include <elf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// The names of the file's ELF sections (none when it is no 64-bit ELF file).
std::set<std::string> sectionsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::set<std::string> names;
    if (bytes.size() < sizeof(Elf64_Ehdr)) return names;
    const auto* head = reinterpret_cast<const Elf64_Ehdr*>(bytes.data());
    const auto sectionAt = [&](size_t i) {
        return reinterpret_cast<const Elf64_Shdr*>(bytes.data() + head->e_shoff + i * sizeof(Elf64_Shdr));
    };
    if (head->e_shoff + static_cast<size_t>(head->e_shnum) * sizeof(Elf64_Shdr) > bytes.size() ||
        head->e_shstrndx >= head->e_shnum)
        return names;
    const Elf64_Shdr* strings = sectionAt(head->e_shstrndx);
    for (size_t i = 0; i < head->e_shnum; ++i)
        if (const size_t at = strings->sh_offset + sectionAt(i)->sh_name; at < bytes.size())
            names.insert(bytes.data() + at);
    return names;
}

TEST(ShippedMovieFile, GoesWithoutSymbolsOutsideADebugBuild) {
    int movies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QARN_APP_DIR "/assets/fighter")) {
        if (entry.path().extension() != ".movie") continue;
        ++movies;
        const auto sections = sectionsOf(entry.path());
        ASSERT_TRUE(sections.contains(".dynsym")) << entry.path() << " keeps what loading it needs";
#ifdef NDEBUG
        EXPECT_FALSE(sections.contains(".symtab")) << entry.path();
        EXPECT_FALSE(sections.contains(".debug_info")) << entry.path();
#else
        EXPECT_TRUE(sections.contains(".symtab")) << entry.path();
#endif
    }
    EXPECT_GT(movies, 0);
}

}  // namespace
