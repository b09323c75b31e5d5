#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

#include <iterator>

#include "rt/File.h"
#include "support/FileSizeLimit.h"

namespace fs = std::filesystem;

class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("qarn-file-" + std::to_string(::getpid()));
        fs::create_directories(dir / "app/assets");
        rt::File::setAppFolder(dir / "app");
        rt::File::setStorageFolder(dir / "storage");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(FileTest, ReadsContentRelativeToTheAppFolderOnly) {
    std::ofstream(dir / "app/assets/a.xml") << "\xEF\xBB\xBF<x/>";
    EXPECT_EQ(rt::File::readText("assets/a.xml?isBoss=true"), "<x/>");
    EXPECT_FALSE(rt::File::readText("assets/missing.xml"));
    EXPECT_NE(rt::File::lastError().find("missing.xml"), std::string::npos);
    EXPECT_FALSE(rt::File::readText("../storage/x"));
    EXPECT_FALSE(rt::File::readText("/etc/passwd"));
}

TEST_F(FileTest, StorageWritesReplaceWholeFilesAndRefuseOtherFolders) {
    EXPECT_TRUE(rt::File::writeStorage("qarnsave.sav", "{\"id\":1}"));
    EXPECT_TRUE(rt::File::writeStorage("qarnsave.sav", "{\"id\":2}"));
    EXPECT_EQ(rt::File::readStorage("qarnsave.sav"), "{\"id\":2}");
    EXPECT_FALSE(fs::exists(dir / "storage/qarnsave.sav.tmp"));
    EXPECT_FALSE(rt::File::writeStorage("../evil", "x"));
    EXPECT_FALSE(rt::File::readStorage("../app/assets/a.xml"));
}

TEST_F(FileTest, AnInterruptedWriteLeavesThePreviousFile) {
    ASSERT_TRUE(rt::File::writeStorage("qarnsave.sav", "old"));
    // The file size limit stops the write part-way, before the swap.
    {
        testsupport::FileSizeLimit full(4);
        EXPECT_FALSE(rt::File::writeStorage("qarnsave.sav", "newer and longer"));
    }
    EXPECT_EQ(rt::File::readStorage("qarnsave.sav"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "storage"), fs::directory_iterator()), 1)
        << "the temporary file is left behind";
}

// Whatever stands where the temporary file of a save was once put is neither followed,
// truncated nor in the way: a link to another file (which stays as it was) or a folder
// with a file in it. At the next start what a cut write left is removed, but no folder
// and no file of another name.
TEST_F(FileTest, AWriteNeverFollowsALinkNorTruncatesAFileItDidNotCreate) {
    const fs::path storage = dir / "storage", temp = storage / "qarnsave.sav.tmp";
    std::ofstream(dir / "elsewhere") << "not the save's";
    const std::pair<const char*, std::function<void()>> inPlace[] = {
        {"a link", [&] { fs::create_symlink(dir / "elsewhere", temp); }},
        {"a folder",
         [&] {
             fs::create_directories(temp);
             std::ofstream(temp / "kept") << "kept";
         }},
    };
    for (const auto& [what, put] : inPlace) {
        SCOPED_TRACE(what);
        fs::remove_all(storage);
        fs::create_directories(storage);
        put();
        for (const char* text : {"{\"id\":1}", "{\"id\":2}"}) {
            EXPECT_TRUE(rt::File::writeStorage("qarnsave.sav", text)) << rt::File::lastError();
            EXPECT_EQ(rt::File::readStorage("qarnsave.sav"), text);
        }
        EXPECT_EQ(rt::File::readNative(dir / "elsewhere"), "not the save's");
    }

    std::ofstream(storage / "qarnsave.sav.tmp.a1B2c3") << "{\"id\":";
    std::ofstream(storage / "qarnsave.sav.tmpx") << "another file";
    rt::File::discardUnfinishedWrite(storage / "qarnsave.sav");
    EXPECT_FALSE(fs::exists(storage / "qarnsave.sav.tmp.a1B2c3"));
    EXPECT_TRUE(fs::exists(temp / "kept"));
    EXPECT_TRUE(fs::exists(storage / "qarnsave.sav.tmpx"));
    EXPECT_EQ(rt::File::readStorage("qarnsave.sav"), "{\"id\":2}");
}

TEST_F(FileTest, StorageReadsOnlyRegularFilesOfASaneSize) {
    fs::create_directories(dir / "storage");
    ASSERT_EQ(::mkfifo((dir / "storage/qarnsave.sav").c_str(), 0600), 0);
    EXPECT_FALSE(rt::File::readStorage("qarnsave.sav"));  // refused at once, not waited on
    EXPECT_NE(rt::File::lastError().find("not a regular file"), std::string::npos);
    EXPECT_FALSE(rt::File::readNative(dir / "storage/qarnsave.sav"));
    fs::create_directories(dir / "storage/folder.sav");
    EXPECT_FALSE(rt::File::readStorage("folder.sav"));

    // A huge file is refused by its size, without reading it (sparse: no disk is used).
    fs::path big = dir / "storage/big.sav";
    std::ofstream(big) << "x";
    fs::resize_file(big, uintmax_t{1} << 30);
    EXPECT_FALSE(rt::File::readStorage("big.sav"));
    EXPECT_NE(rt::File::lastError().find("too large"), std::string::npos);
    fs::resize_file(big, rt::File::kMaxStorageBytes);
    EXPECT_EQ(rt::File::readStorage("big.sav")->size(), rt::File::kMaxStorageBytes);
}
