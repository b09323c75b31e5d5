// The dodge fighter's movie on its own, loaded from its file with no engine around it: the
// set-up frame is inert without a fighter controller, the bone gauge follows the stock, and
// the character clip draws its figure on every label (kit_sheets/dodgeFighter.png beside
// the app folder, to look at).
#include <gtest/gtest.h>

#include <filesystem>

#include "rt/BitmapData.h"
#include "rt/File.h"
#include "rt/Matrix.h"
#include "rt/MovieClip.h"
#include "rt/MovieLoader.h"
#include "rt/Runtime.h"

namespace {

class DodgeMovieTest : public testing::Test {
protected:
    void SetUp() override {
        rt::File::setAppFolder(QARN_APP_DIR);
        loader = rt::make<rt::MovieLoader>();
        bool ended = false;
        for (const char* type : {rt::Event::COMPLETE, rt::Event::IO_ERROR})
            loader->addEventListener(type, [&ended] { ended = true; });
        loader->load("assets/fighter/dodgeFighter.movie");
        for (int i = 0; i < 5 && !ended; ++i) runtime.step();
        root = std::dynamic_pointer_cast<rt::MovieClip>(loader->content());
        ASSERT_TRUE(root) << loader->error();
    }
    void TearDown() override {
        if (loader) loader->unloadAndStop();
    }

    rt::Runtime runtime{{.width = 800, .height = 600, .frameRate = 60}};
    rt::MovieLoaderPtr loader;
    rt::MovieClipPtr root;
};

TEST_F(DodgeMovieTest, WithoutAFighterControllerTheSetUpFrameDoesNothing) {
    root->gotoAndStop(2);
    EXPECT_EQ(root->get("gutou").toNumber(), 0) << "no stock is set";
    EXPECT_TRUE(root->get("mc").as<rt::MovieClip>()) << "the character clip is placed";
    EXPECT_EQ(root->get("feixing").toNumber(), 0);
    EXPECT_EQ(root->get("yidongzhong").toNumber(), 0);
}

TEST_F(DodgeMovieTest, TheBoneGaugeSettlesOnTheLoopOfTheStockWithinTwoFrames) {
    root->gotoAndStop(2);
    auto gauge = root->child<rt::MovieClip>("boneGauge");
    ASSERT_TRUE(gauge);
    struct Case {
        double stock;
        int first;
    } cases[] = {{0, 1}, {1, 3}, {4, 9}, {7, 15}, {1000, 15}, {0, 1}};
    for (const auto& c : cases) {
        root->set("gutou", c.stock);
        gauge->nextFrame();
        gauge->nextFrame();
        for (int i = 0; i < 4; ++i) {
            gauge->nextFrame();
            EXPECT_GE(gauge->currentFrame(), c.first) << c.stock;
            EXPECT_LE(gauge->currentFrame(), c.first + 1) << c.stock;
        }
    }
}

TEST_F(DodgeMovieTest, EveryLabelOfTheCharacterClipShowsTheFigure) {
    root->gotoAndStop(2);
    auto mc = root->get("mc").as<rt::MovieClip>();
    ASSERT_TRUE(mc);
    std::filesystem::create_directories("../kit_sheets");
    const int cell = 160, columns = 10;
    const auto& labels = mc->labels();
    rt::BitmapData sheet(cell * columns, cell * (static_cast<int>(labels.size()) / columns + 1), false, 0xFF6A7A8A);
    int n = 0;
    for (const auto& l : labels) {
        // Without controllers the scripts end at their first call; the drawing comes first.
        mc->gotoAndStop(l.frame + (l.frame == 1 ? 0 : 2));
        auto bounds = mc->getBounds(mc.get());
        EXPECT_GT(bounds.width * bounds.height, 400) << l.name << " shows nothing";
        sheet.draw(*mc, rt::Matrix::translation(n % columns * cell + cell * 0.5, n / columns * cell + cell * 0.85));
        ++n;
    }
    sheet.writePng("../kit_sheets/dodgeFighter.png");
}

}  // namespace
