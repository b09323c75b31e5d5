// Each form of the three-form fighter as the player sees it in a fight: drawn on the screen
// at the camera's zoom, and drawn differently from the other two. The frames are written to
// kit_sheets/ in the build tree to look at (threeForm_form2.png to threeForm_form4.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fighter/ctrler/FighterCtrler.h"
#include "rt/Random.h"
#include "rt/Renderer.h"
#include "support/ShippedCatalogue.h"
#include "support/WholeFight.h"

namespace {

// The pixels the fighter covers: the screen drawn with it against the screen drawn without.
std::vector<bool> cover(rt::Renderer& renderer, rt::DisplayObject& display) {
    const auto shot = [&renderer] {
        auto frame = renderer.renderStage();
        std::vector<uint32_t> out;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) out.push_back(renderer.pixel(x, y));
        return out;
    };
    const auto with = shot();
    display.visible = false;
    const auto without = shot();
    display.visible = true;
    std::vector<bool> covered(with.size());
    for (size_t i = 0; i < with.size(); ++i) covered[i] = with[i] != without[i];
    return covered;
}

int count(const std::vector<bool>& v) { return static_cast<int>(std::count(v.begin(), v.end(), true)); }

TEST(ThreeFormPictures, EachFormIsDrawnWithAShapeOfItsOwn) {
    rt::seedRandom(5);
    testsupport::WholeFight fight;
    ASSERT_NO_FATAL_FAILURE(testsupport::readShippedCatalogue());
    ASSERT_TRUE(fight.load(qarn::GameMode::TRAINING, {"threeFormFighter"}, {"dodgeFighter"}, "stoneGripAssist"));
    ASSERT_EQ(fight.start(), "");
    ASSERT_TRUE(fight.untilFightersAct());
    fight.frames(40);  // the screen's curtain lifts
    auto& renderer = fight.app.runtime().service<rt::Renderer>();
    std::filesystem::create_directories("../kit_sheets");
    std::vector<std::vector<bool>> shapes;
    for (int form : {2, 3, 4}) {
        auto me = fight.p1();
        if (form != 2) me->getCtrler()->doWanKai(form);
        fight.frames(200);  // the form's intro plays out, and it stands
        auto root = std::dynamic_pointer_cast<rt::MovieClip>(me->mc());
        ASSERT_EQ(root->currentFrame(), form);
        shapes.push_back(cover(renderer, *me->mc()));
        EXPECT_GT(count(shapes.back()), 2500) << "form " << form;
        renderer.writePng("../kit_sheets/threeForm_form" + std::to_string(form) + ".png");
    }
    // Standing on one spot, any two forms differ in a good share of the pixels they cover.
    for (size_t a = 0; a < shapes.size(); ++a)
        for (size_t b = a + 1; b < shapes.size(); ++b) {
            int differ = 0;
            for (size_t i = 0; i < shapes[a].size(); ++i) differ += shapes[a][i] != shapes[b][i];
            EXPECT_GT(differ, count(shapes[a]) / 4) << "forms " << a + 2 << " and " << b + 2 << " look alike";
        }
}

}  // namespace
