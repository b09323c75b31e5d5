/*
 * Exercises the text/binary loader and the picture loader against real asset files and missing
 * ones. A load only starts the work; its callbacks are seen after the shared runtime has been
 * stepped, so each result is checked after step(). The text loader keeps its error text and debug
 * switch in static members, which carry over from one load to the next.
 */
#include <gtest/gtest.h>

#include "LumoTestSupport.h"
#include "lumo/loader/BitmapLoader.h"
#include "lumo/loader/LumoURLoader.h"
#include "rt/ByteArray.h"

using lumo::LumoURLoader;

TEST(LumoURLoader, ReadsTextOrBytesOnALaterFrame) {
    auto& runtime = lumoRuntime();
    rt::Value text, bytes;
    LumoURLoader::load("assets/font/font1.xml", [&](const rt::Value& d) { text = d; });
    auto binary = rt::make<rt::Object>();
    binary->set("dataFormat", "binary");
    LumoURLoader::load("assets/font/font1.png", [&](const rt::Value& d) { bytes = d; }, {}, binary);
    // Still undefined here, because no callback may run inside load() itself.
    EXPECT_TRUE(text.isUndefined());
    runtime.step();
    EXPECT_NE(text.toString().find("face=\"font1\""), std::string::npos);
    auto png = bytes.as<rt::ByteArray>();
    ASSERT_NE(png, nullptr);
    // A PNG signature has the letter P as its second byte, so this shows raw bytes arrived. at()
    // would throw on a shorter array.
    EXPECT_EQ(png->bytes().at(1), 'P');
}

TEST(LumoURLoader, AFailureLeavesItsTextUntilTheNextLoad) {
    auto& runtime = lumoRuntime();
    LogCapture log;
    int fails = 0;
    LumoURLoader::load("assets/none.xml", [](const rt::Value&) { FAIL() << "no such file"; }, [&] { ++fails; });
    runtime.step();
    EXPECT_EQ(fails, 1);
    // A copy, since the static string is emptied when the next load begins.
    const std::string error = LumoURLoader::errorStr;
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(log.has("LumoURLoader.load: " + error));

    LumoURLoader::load("assets/font/font1.xml", {});
    // Checked before any step: starting a load clears the old error, without waiting for the
    // result.
    EXPECT_EQ(LumoURLoader::errorStr, "");

    // The switch silences only the log; the error text and the fail callback still come. It is
    // static, so it is set back to true for later tests.
    LumoURLoader::showDebug = false;
    log.lines.clear();
    LumoURLoader::load("assets/none.xml", {}, [&] { ++fails; });
    runtime.step();
    LumoURLoader::showDebug = true;
    EXPECT_EQ(fails, 2);
    EXPECT_FALSE(LumoURLoader::errorStr.empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST(LumoURLoader, FileTypeComesFromTheByteOrderMark) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* type;
    };
    const Case cases[] = {
        {{0xFF, 0xFE, 0x41}, "Unicode"},
        {{0xFE, 0xFF, 0x00}, "Unicode big endian"},
        {{0xEF, 0xBB, 0x00}, "UTF-8"},  // the third byte of the mark is not looked at
        {{0x3C, 0x3F, 0x78}, "ANSI"},
        {{0xFF}, "ANSI"},
        {{}, "ANSI"},
    };
    for (const auto& c : cases) {
        rt::ByteArray block(c.bytes);
        // Moved off the start so that the position check below proves getFileType() rewinds the
        // block, even an empty one.
        block.setPosition(1);
        EXPECT_EQ(LumoURLoader::getFileType(block), c.type);
        EXPECT_EQ(block.position(), 0u);
    }
}

TEST(BitmapLoader, LoadsAPictureOrFailsWithoutAnArgument) {
    auto& runtime = lumoRuntime();
    LogCapture log;
    auto loader = std::make_shared<lumo::BitmapLoader>();
    rt::BitmapPtr got;
    int fails = 0;
    loader->load("assets/font/font1.png", [&](const rt::BitmapPtr& b) { got = b; }, [&] { ++fails; });
    EXPECT_EQ(loader->url, "assets/font/font1.png");
    runtime.step();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(loader->bitmap, got);
    EXPECT_EQ(got->bitmapData->width(), 512);

    loader->load("assets/font/none.png", [&](const rt::BitmapPtr&) { FAIL() << "no such picture"; }, [&] { ++fails; });
    runtime.step();
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(loader->url, "assets/font/none.png");
    EXPECT_EQ(loader->bitmap, got);  // the last completed load
}

TEST(BitmapLoader, ANewLoadReplacesOneUnderWay) {
    auto& runtime = lumoRuntime();
    auto loader = std::make_shared<lumo::BitmapLoader>();
    int first = 0, second = 0;
    loader->load("assets/font/font1.png", [&](const rt::BitmapPtr&) { ++first; });
    // Issued before any step, so the first load is still pending and its callback must be dropped.
    loader->load("assets/font/font1.png", [&](const rt::BitmapPtr&) { ++second; });
    runtime.step();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}
