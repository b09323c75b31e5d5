#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "rt/File.h"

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
    // A folder where the temporary file would go makes the write fail before the swap.
    fs::create_directories(dir / "storage/qarnsave.sav.tmp");
    EXPECT_FALSE(rt::File::writeStorage("qarnsave.sav", "new"));
    EXPECT_EQ(rt::File::readStorage("qarnsave.sav"), "old");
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
