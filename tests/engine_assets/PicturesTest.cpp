/*
 * Checks the bitmaps AssetManager makes from pictures cached by the basic load. The fixture loads
 * five small pictures through a scripted loader and keeps the catalogue's records; the tests then
 * ask for pictures by record and look at size and identity. The previous loader is back before a
 * test body runs, so what the tests get comes from the cache.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AssetsSupport.h"
#include "ctrl/AssetManager.h"

using qarn::AssetManager;

namespace {

// Caches the pictures of one fighter and one stage through the basic load.
class PicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        assetsRuntime();
        setCatalogue(R"(<fighter_config><fighter id="p">
                          <face url="faces/p.png" big_url="faces/p_big.png" bar_url="faces/p_bar.png" win_url="faces/p_win.png"/>
                        </fighter></fighter_config>)",
                     "<assist_config/>",
                     R"(<map_config><map id="pm"><img url="faces/pm.png"/></map></map_config>)");
        LoaderSwap swap;
        // A list and a font are needed even though no test uses them, because the load stops at a
        // list or font it can't read and would never reach the pictures.
        swap.loader->xml[AssetManager::PRELOAD_PATH] = "<preload/>";
        swap.loader->xml[AssetManager::FONT_PATH] =
            R"(<font><info face="pictures"/><pages><page file="p.png"/></pages></font>)";
        bool done = false;
        AssetManager::I()->loadBasic([&] { done = true; });
        // No frames are needed, as the scripted loader answers inside the call.
        ASSERT_TRUE(done);
        fighter = qarn::FighterModel::I()->getFighter("p");
        stage = qarn::MapModel::I()->getMap("pm");
    }
    LogCapture log;
    qarn::FighterPtr fighter;
    qarn::MapPtr stage;
};

}  // namespace

TEST_F(PicturesTest, EachOperationGivesANewBitmapAtItsDefaultOrGivenSize) {
    using Get = std::function<rt::BitmapPtr(std::optional<rt::Point>)>;
    auto* am = AssetManager::I();
    struct Case {
        const char* name;
        Get get;
        double width, height;
    };
    // The loader's pictures measure 4 by 2, so the sizes expected here are the manager's defaults
    // for each use, not the picture's own.
    const Case cases[] = {
        {"face", [&](auto s) { return am->getFighterFace(*fighter, s); }, 50, 50},
        {"big", [&](auto s) { return am->getFighterFaceBig(*fighter, s); }, 245, 62},
        {"bar", [&](auto s) { return am->getFighterFaceBar(*fighter, s); }, 102, 64},
        {"win", [&](auto s) { return am->getFighterFaceWin(*fighter, s); }, 300, 250},
        {"stage", [&](auto s) { return am->getMapPic(*stage, s); }, 450, 240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = c.get(std::nullopt);
        auto b = c.get(std::nullopt);
        ASSERT_TRUE(a && b);
        EXPECT_NE(a, b) << "a new display object every call";
        EXPECT_EQ(a->bitmapData, b->bitmapData) << "over the same pixels";
        EXPECT_DOUBLE_EQ(a->width(), c.width);
        EXPECT_DOUBLE_EQ(a->height(), c.height);
        // A given size replaces the default: x becomes the width and y the height.
        auto sized = c.get(rt::Point{20, 30});
        EXPECT_DOUBLE_EQ(sized->width(), 20);
        EXPECT_DOUBLE_EQ(sized->height(), 30);
    }
}

TEST_F(PicturesTest, MissingPicturesGiveNone) {
    qarn::FighterVO other;
    other.faceUrl = "faces/never_loaded.png";
    EXPECT_FALSE(AssetManager::I()->getFighterFace(other));
    EXPECT_FALSE(AssetManager::I()->getFighterFaceBig(other)) << "an empty path is not cached";
    // The win picture is optional: a record without one answers none.
    fighter->faceWinUrl.clear();
    EXPECT_FALSE(AssetManager::I()->getFighterFaceWin(*fighter));
}
