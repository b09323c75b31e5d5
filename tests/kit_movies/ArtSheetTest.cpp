// Every shipped assist draws a figure on each frame of its call and nothing at rest; the
// frames are laid out on a contact sheet (kit_sheets/<id>.png beside the app folder) to
// look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "KitRuntime.h"
#include "data/AssisterModel.h"
#include "rt/BitmapData.h"
#include "rt/Matrix.h"
#include "support/AssistRig.h"

namespace {

class ArtSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        kitRuntime();
        ASSERT_TRUE(testsupport::AssistRig::readCatalogue());
    }
};

TEST_F(ArtSheetTest, EveryAssistIsDrawnOnItsCallFramesAndBlankAtRest) {
    std::filesystem::create_directories("../kit_sheets");
    for (const auto& [id, record] : qarn::AssisterModel::I()->getAllAssisters()) {
        testsupport::AssistRig rig(kitRuntime(), id);
        ASSERT_TRUE(rig.root) << id;
        EXPECT_TRUE(rig.root->graphics.empty()) << id << " draws at rest";
        const int cell = 200, columns = 10;
        int shown = rig.root->totalFrames() - 2;
        int rows = (shown + 2) / 3 / columns + 1;
        rt::BitmapData sheet(cell * columns, cell * rows, false, 0xFF6A7A8A);
        rig.root->gotoAndStop(2);
        for (int f = 2; f < rig.root->totalFrames(); ++f) {
            if (f > 2) rig.root->nextFrame();
            if (rig.ctrler->endedOn) break;  // the movie ended its call itself
            auto bounds = rig.root->getBounds(rig.root.get());
            EXPECT_GT(bounds.width * bounds.height, 400) << id << " frame " << f << " shows nothing";
            EXPECT_LT(bounds.width, 800) << id << " frame " << f;
            int n = (f - 2) / 3;
            if ((f - 2) % 3 == 0)
                sheet.draw(*rig.root, rt::Matrix::translation(n % columns * cell + cell * 0.35, n / columns * cell + cell * 0.8));
        }
        sheet.writePng("../kit_sheets/" + id + ".png");
    }
}

}  // namespace
