// Every stage the shipped catalogue lists, loaded and wrapped as a fight's stage: it has a
// shown name, a picture and music of its own, its layers, start points on its floor inside
// its limits, and platforms that are drawn where the fight stands them. Each is also drawn
// as the fight shows it, at both ends and in the middle, to stages/<id>_<view>.png beside
// the app folder, to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "map/MapMain.h"
#include "rt/BitmapData.h"
#include "rt/File.h"
#include "rt/Matrix.h"
#include "rt/Renderer.h"
#include "rt/Runtime.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "support/Map0.h"

using namespace qarn;

namespace {

class ShippedStages : public testing::Test {
protected:
    void SetUp() override {
        rt::File::setAppFolder(QARN_APP_DIR);
        auto text = rt::File::readText("assets/config/map.xml");
        ASSERT_TRUE(text);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(text->c_str()));
        for (auto node : doc.document_element().children("map")) ids.emplace_back(node.attribute("id").value());
    }

    // The map layer alone in fight coordinates, at the stage's own size, on a transparent
    // picture.
    static rt::BitmapDataPtr mapLayerPixels(const MapMain& map) {
        auto pixels = rt::BitmapData::make(map.getStageSize().x, 600, true, 0);
        pixels->draw(*map.mapLayer, rt::Matrix::translation(map.mapLayer->x, map.mapLayer->y));
        return pixels;
    }

    // Writes the fight's view of the stage with its left edge at viewX, the layers stacked
    // as the fight screen stacks them.
    void writeView(MapMain& map, double viewX, const std::string& file) {
        auto stage = runtime.stage();
        stage->removeChildren();
        stage->addChild(map.bgLayer);
        auto gameLayer = rt::make<rt::Sprite>();
        stage->addChild(gameLayer);
        for (const rt::DisplayObjectPtr& layer : {rt::DisplayObjectPtr(map.mapLayer),
                                                  rt::DisplayObjectPtr(map.frontFixLayer),
                                                  rt::DisplayObjectPtr(map.frontLayer)})
            gameLayer->addChild(layer);
        gameLayer->x = -viewX;
        map.render(-viewX, 0, 1);
        EXPECT_TRUE(runtime.service<rt::Renderer>().writePng(file)) << file;
        stage->removeChildren();
    }

    rt::Runtime runtime{{.width = 800, .height = 600, .frameRate = 30}};
    std::vector<std::string> ids;
};

}  // namespace

TEST_F(ShippedStages, EachIsAPlaceOfItsOwnThatTheFightCanStandOn) {
    ASSERT_GE(ids.size(), 5u) << "the stage chooser and the arcade course have a choice";
    const auto sheets = std::filesystem::path(QARN_APP_DIR).parent_path() / "stages";
    std::filesystem::create_directories(sheets);
    std::set<std::string> names, pictures, music;
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        auto loaded = testsupport::loadStage(runtime, id);
        ASSERT_TRUE(loaded.map);
        MapMain& map = *loaded.map;
        const auto& record = *loaded.record;
        EXPECT_FALSE(record.name.empty());
        EXPECT_NE(record.name, record.id) << "a shown name, not the id";
        for (const std::string* file : {&record.picUrl, &record.bgm})
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(QARN_APP_DIR) / *file)) << *file;
        names.insert(record.name);
        pictures.insert(record.picUrl);
        music.insert(record.bgm);

        ASSERT_TRUE(map.mapLayer && map.frontLayer && map.frontFixLayer && map.bgLayer);
        EXPECT_EQ(map.bgLayer->bitmapData->width(), 800);
        EXPECT_EQ(map.bgLayer->bitmapData->height(), 600);
        const double width = map.getStageSize().x;
        EXPECT_GE(width, 1200) << "wider than the screen";
        EXPECT_EQ(map.mapLayer->getBounds(map.mapLayer.get()).x, 0) << "the art starts at the stage's left edge";

        EXPECT_EQ(map.bottom, 600);
        ASSERT_TRUE(map.p1pos && map.p2pos);
        for (const auto& start : {*map.p1pos, *map.p2pos}) {
            EXPECT_EQ(start.y, map.playerBottom);
            EXPECT_GT(start.x, map.left + 100);
            EXPECT_LT(start.x, map.right - 100);
        }
        EXPECT_LT(map.p1pos->x, map.p2pos->x);
        EXPECT_GE(map.left, 0);
        EXPECT_LE(map.right, width);

        // The ground is drawn under the fighters' feet all along the stage, and each
        // platform's top under its span.
        auto pixels = mapLayerPixels(map);
        for (double x = 10; x < width; x += 100)
            EXPECT_GT(pixels->getPixel32(int(x), int(map.playerBottom) + 6) >> 24, 0xC0u) << "ground at " << x;
        auto floors = map.mapMc->getChildByName("floor");
        ASSERT_TRUE(floors);
        auto* platforms = dynamic_cast<rt::DisplayObjectContainer*>(floors.get());
        ASSERT_TRUE(platforms && platforms->numChildren() > 0) << "something to stand on";
        for (const auto& span : platforms->children()) {
            const double mid = floors->x + span->x + span->width() / 2;
            int top = -1;
            for (int y = 0; y < 600 && top < 0; ++y)
                if (map.getFloorHitTest(mid, y, 1)) top = y;
            ASSERT_GT(top, 0) << "the fight finds the platform at " << mid;
            EXPECT_LT(top, map.playerBottom - 100) << "a jump up";
            EXPECT_GT(pixels->getPixel32(int(mid), top + 4) >> 24, 0xC0u) << "the platform is drawn";
        }

        for (auto [view, x] : {std::pair{"left", 0.0}, {"middle", (width - 800) / 2}, {"right", width - 800}})
            writeView(map, x, (sheets / (id + "_" + view + ".png")).string());
        map.destory();
        loaded.loader->unloadAndStop();
    }
    EXPECT_EQ(names.size(), ids.size());
    EXPECT_EQ(pictures.size(), ids.size());
    EXPECT_EQ(music.size(), ids.size()) << "each stage has its own music";
}
