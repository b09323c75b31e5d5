// A fight as the player sees it, at the camera's zoom: both dodge fighters are drawn on
// the screen. The frames are written to kit_sheets/ in the build tree to look at
// (fight_start.png, fight_close.png, fight_later.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "rt/Random.h"
#include "rt/Renderer.h"
#include "support/ShippedCatalogue.h"
#include "support/WholeFight.h"

namespace {

std::vector<uint32_t> screen(rt::Renderer& renderer) {
    auto frame = renderer.renderStage();
    std::vector<uint32_t> out;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) out.push_back(renderer.pixel(x, y));
    return out;
}

// The pixels of the screen that a display covers: the frame drawn with it against the
// frame drawn without.
int coveredPixels(rt::Renderer& renderer, rt::DisplayObject& display) {
    const auto with = screen(renderer);
    display.visible = false;
    const auto without = screen(renderer);
    display.visible = true;
    int changed = 0;
    for (size_t i = 0; i < with.size(); ++i) changed += with[i] != without[i];
    return changed;
}

TEST(FightPictures, BothFightersAreDrawnAtTheFightsZoom) {
    rt::seedRandom(5);
    testsupport::WholeFight fight;
    ASSERT_NO_FATAL_FAILURE(testsupport::readShippedCatalogue());
    ASSERT_TRUE(fight.load(qarn::GameMode::TRAINING, {"dodgeFighter"}, {"dodgeFighter"}, "stoneGripAssist"));
    ASSERT_EQ(fight.start(), "");
    ASSERT_TRUE(fight.untilFightersAct());
    fight.frames(40);  // the screen's curtain lifts
    auto& renderer = fight.app.runtime().service<rt::Renderer>();
    // A fighter of 112 pixels, at the camera's zoom of 1 or more, covers thousands.
    for (const auto& f : {fight.p1(), fight.p2()}) EXPECT_GT(coveredPixels(renderer, *f->mc()), 2500);
    std::filesystem::create_directories("../kit_sheets");
    renderer.writePng("../kit_sheets/fight_start.png");
    // A move of player 1's at the camera's closer zoom.
    fight.keyDown("right");
    fight.frames(50);
    fight.keyUp("right");
    fight.press("attack", 3);
    fight.frames(6);
    renderer.writePng("../kit_sheets/fight_close.png");
    fight.frames(400);
    renderer.writePng("../kit_sheets/fight_later.png");
}

}  // namespace
