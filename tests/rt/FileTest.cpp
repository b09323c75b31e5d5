#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
