// The movie files the build ships: stripped of their symbol table and debug information
// outside debug builds (a fighter's file is then a few megabytes, read and hashed at each
// load), kept whole in a debug build.
#include <elf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// The names of the file's ELF sections (none when it is no 64-bit ELF file), read from
// its section table alone.
std::set<std::string> sectionsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const auto readAt = [&in](uint64_t at, void* to, size_t bytes) {
        in.seekg(static_cast<std::streamoff>(at));
        return static_cast<bool>(in.read(static_cast<char*>(to), static_cast<std::streamsize>(bytes)));
    };
    std::set<std::string> names;
    Elf64_Ehdr head{};
    if (!readAt(0, &head, sizeof head) || head.e_shentsize != sizeof(Elf64_Shdr) || head.e_shstrndx >= head.e_shnum)
        return names;
    std::vector<Elf64_Shdr> table(head.e_shnum);
    if (!readAt(head.e_shoff, table.data(), table.size() * sizeof(Elf64_Shdr))) return names;
    std::vector<char> strings(table[head.e_shstrndx].sh_size + 1, '\0');
    if (!readAt(table[head.e_shstrndx].sh_offset, strings.data(), strings.size() - 1)) return names;
    for (const auto& section : table)
        if (section.sh_name < strings.size()) names.insert(strings.data() + section.sh_name);
    return names;
}

TEST(ShippedMovieFile, GoesWithoutSymbolsOutsideADebugBuild) {
    int movies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QARN_APP_DIR "/assets/fighter")) {
        if (entry.path().extension() != ".movie") continue;
        ++movies;
        const auto sections = sectionsOf(entry.path());
        ASSERT_TRUE(sections.contains(".dynsym")) << entry.path() << " keeps what loading it needs";
#ifdef QARN_STRIPPED_MOVIES
        EXPECT_FALSE(sections.contains(".symtab")) << entry.path();
        EXPECT_FALSE(sections.contains(".debug_info")) << entry.path();
#else
        EXPECT_TRUE(sections.contains(".symtab")) << entry.path();
#endif
    }
    EXPECT_GT(movies, 0);
}

}  // namespace
