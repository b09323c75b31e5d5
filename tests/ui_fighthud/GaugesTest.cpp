/*
 * Checks the super gauge, the assist gauge and the hit counters by reading what a real HUD has put
 * in its display tree. Tests of a level set `qi` or `fzqi` on a fighter and run `frames`, because
 * the HUD picks the value up in its render and the super gauge then eases towards it. The hit
 * counter tests call the HUD directly, without the holder's render. Tests of the assist's picture
 * use `AssistHud`, which adds an assist once the base fixture has built the HUD and then
 * initialises the HUD again.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "fighter/Assister.h"
#include "rt/BitmapData.h"

using namespace qarn;
using hud_test::HudTest;

namespace {

// What one super gauge draws at one moment, copied out of the clips. `scale` has three entries
// against four in `shown`, because the fourth bar is read only as on or off.
struct GaugeView {
    bool shown[4];
    double scale[3];
    int digitFrame;
    std::string text;
};

// Finds the parts by name: bar1 to bar4 inside `bar`, with `txtmc` and `qi_txt` beside that group.
// The lookups are used unchecked, so these names must match the movie.
GaugeView view(const QiBar& gauge) {
    auto barmc = gauge.bar().ui();
    auto group = barmc->child<rt::DisplayObjectContainer>("bar");
    GaugeView v{};
    for (int i = 0; i < 4; ++i) {
        auto b = group->getChildByName("bar" + std::to_string(i + 1));
        v.shown[i] = b->visible;
        if (i < 3) v.scale[i] = b->scaleX;
    }
    v.digitFrame = barmc->child<rt::MovieClip>("txtmc")->currentFrame();
    v.text = hud_test::textOf(barmc->getChildByName("qi_txt"));
    return v;
}

}  // namespace

// A level is 100 qi, and the digit clip stands on the frame one above the number of full levels.
// At 250 two levels are full and a third has begun, so bars 1 to 3 show and the digit is on frame
// 3. The fourth bar comes on only at 300, and 420 is drawn just as 300 is.
TEST_F(HudTest, SuperGaugeShowsLevelsDigitAndNumber) {
    struct Case {
        double qi;
        bool shown[4];
        int digitFrame;
        const char* text;
    };
    for (const Case& c :
         {Case{0, {false, false, false, false}, 1, "0"}, Case{100, {true, false, false, false}, 2, "100"},
          Case{250, {true, true, true, false}, 3, "250"}, Case{300, {true, true, true, true}, 4, "300"},
          Case{420, {true, true, true, true}, 4, "300"}}) {
        SCOPED_TRACE(c.qi);
        f1->qi = c.qi;
        // Forty frames let the easing settle before exact text is compared. The cases share one
        // HUD, so each starts from the level the one before it left.
        frames(40);
        const GaugeView v = view(hud->qiBar(1));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(v.shown[i], c.shown[i]) << "bar" << i + 1;
        EXPECT_EQ(v.digitFrame, c.digitFrame);
        EXPECT_EQ(v.text, c.text);
    }
    // Still the state of the last case, 420: the third bar is at full width and not stretched past
    // it.
    EXPECT_DOUBLE_EQ(view(hud->qiBar(1)).scale[2], 1);
}

TEST_F(HudTest, SpentQiEasesDownFortyPercentAFrame) {
    f1->qi = 100;
    frames(40);
    f1->qi = 0;
    // `progress` counts in levels, so 100 qi is 1. Each frame takes 40 % off what is left: 1
    // becomes 0.6, then 0.36, which the number shows as 36.
    frames(1);
    EXPECT_NEAR(hud->qiBar(1).bar().progress(), 0.6, 1e-9);
    frames(1);
    EXPECT_NEAR(hud->qiBar(1).bar().progress(), 0.36, 1e-9);
    EXPECT_EQ(view(hud->qiBar(1)).text, "36");
    // Easing alone would leave about 0.6^22, or 0.000013, after 22 frames. The exact 0 below holds
    // only if the gauge snaps to its target once it is close.
    frames(20);
    EXPECT_EQ(hud->qiBar(1).bar().progress(), 0);
    EXPECT_EQ(view(hud->qiBar(1)).text, "0");
}

TEST_F(HudTest, GaugeNumberReadsHundredthsOfTheDrawnBars) {
    // A value with two decimals shows that the text is not rounded to whole points: 1.5678 levels
    // must read 156.78.
    f1->qi = 156.78;
    frames(60);
    EXPECT_EQ(view(hud->qiBar(1)).text, "156.78");
    // Player 2's mirrored block turns its number back.
    EXPECT_EQ(hud->qiBar(2).ui()->scaleX, -1);
    EXPECT_EQ(hud->qiBar(2).bar().ui()->getChildByName("qi_txt")->scaleX, -1);
    EXPECT_EQ(hud->qiBar(1).bar().ui()->getChildByName("qi_txt")->scaleX, 1);
}

TEST_F(HudTest, ReadyMarkFollowsAFullAssistGauge) {
    auto ready = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(hud->qiBar(1).ui()->getChildByName("readymc"));
    auto mc = ready->child<rt::MovieClip>("mc");
    auto fzbar = hud->qiBar(1).ui()->child<rt::MovieClip>("fzqibar")->getChildByName("barmc");
    // The fixture starts `fzqi` at 100, so it is lowered before the first frame to see the mark
    // hidden and stopped on frame 1.
    f1->fzqi = 40;
    frames(1);
    EXPECT_FALSE(ready->visible);
    EXPECT_FALSE(mc->isPlaying());
    EXPECT_EQ(mc->currentFrame(), 1);
    ASSERT_TRUE(fzbar->scrollRect);
    // The fill is cut by a scroll rectangle in proportion to the gauge: 40 of 100 leaves 17.6 of
    // the 44 units of height.
    EXPECT_NEAR(fzbar->scrollRect->height, 0.4 * 44, 1e-9);
    f1->fzqi = 100;
    frames(3);
    EXPECT_TRUE(ready->visible);
    EXPECT_TRUE(mc->isPlaying());
    EXPECT_GT(mc->currentFrame(), 1);
}

TEST_F(HudTest, TopModePlacesTheGaugesUnderTheStripKeepingPlayerTwosMirror) {
    // Set after the HUD was built but before the fade-in, which is early enough for the new places
    // to apply. The mode is static and outlives the test; the fixture's SetUp puts it back to
    // auto.
    FightUI::QI_BAR_MODE = FightUI::QI_BAR_TOP;
    hud->fadIn(true);
    EXPECT_TRUE(hud->qiBar(1).ui()->visible);
    EXPECT_EQ(hud->qiBar(1).ui()->x, 120);
    EXPECT_EQ(hud->qiBar(2).ui()->x, 675);
    EXPECT_EQ(hud->qiBar(1).ui()->scaleX, 0.8);
    // Scaling must multiply the existing -1 and not overwrite it, or player 2's gauge would face
    // the wrong way.
    EXPECT_EQ(hud->qiBar(2).ui()->scaleX, -0.8);
    EXPECT_EQ(hud->qiBar(2).ui()->y, 60);
}

TEST_F(HudTest, AutoModeKeepsTheMoviesPlaces) {
    const double x = hud->qiBar(2).ui()->x, y = hud->qiBar(2).ui()->y;
    hud->fadIn(true);
    EXPECT_TRUE(hud->qiBar(2).ui()->visible);
    EXPECT_EQ(hud->qiBar(2).ui()->x, x);
    EXPECT_EQ(hud->qiBar(2).ui()->y, y);
    hud->fadOut(true);
    EXPECT_FALSE(hud->qiBar(2).ui()->visible) << "bitmap mode fades at once";
}

TEST_F(HudTest, HitCounterPopsInOnceThenUpdatesAndFadesOutOnce) {
    auto clip = hud->hitsUI(2).ui();
    hud->showHits(2, 2);
    EXPECT_EQ(clip->currentLabel(), "fadin");
    // Steps the stage alone: the counter's clip plays on its own timeline and needs no HUD render.
    app().step(12);
    EXPECT_TRUE(clip->visible);
    // The counter is already up, so a new count plays the short update and does not pop in again.
    hud->showHits(3, 2);
    EXPECT_EQ(clip->currentLabel(), "update");
    hud->hideHits(2);
    EXPECT_EQ(clip->currentLabel(), "fadout");
    app().step(3);
    const int fading = clip->currentFrame();
    // Were the fade started over here, the clip would jump back to the start of its label and the
    // frame would differ from `fading`.
    hud->hideHits(2);
    EXPECT_EQ(clip->currentFrame(), fading) << "a second hide does nothing";
    app().step(30);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->visible);
}

TEST_F(HudTest, PlayerOnesCounterKeepsItsFirstDigitInPlace) {
    auto one = hud->hitsUI(1).ui();
    const double home = one->x;
    hud->showHits(5, 1);
    // The shift is 45 less 35 for each digit. One digit moves the clip 10 to the left of home;
    // three digits give 45 - 105 = -60, so 60 to the right. Both are measured from home, so shifts
    // must not add up from one call to the next.
    EXPECT_DOUBLE_EQ(one->x, home - (45 - 35));
    hud->showHits(123, 1);
    EXPECT_DOUBLE_EQ(one->x, home - (45 - 3 * 35));
    auto two = hud->hitsUI(2).ui();
    const double home2 = two->x;
    hud->showHits(123, 2);
    EXPECT_DOUBLE_EQ(two->x, home2) << "player 2's grows to the left";
}

// An assist's root clip that takes its controller and does nothing.
struct QuietAssistRoot : rt::MovieClip {
    QuietAssistRoot() {
        method("setAssistCtrler", [](const rt::Value&) {});
    }
};

// The HUD with an assist (without a movie of its own) on player 1's side.
class AssistHud : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        assist = rt::make<Assister>(rt::make<QuietAssistRoot>());
        assist->data = rt::make<FighterVO>();
        run->p1FighterGroup->fuzhu = assist;
        // The base SetUp initialised the HUD while the group had no assist, so it has to be done
        // again for the gauge block to take up the face.
        hud->initlize(run->p1FighterGroup, run->p2FighterGroup);
    }
    void TearDown() override {
        // The run data belongs to the fight controller and outlives the test, so the group lets go
        // of the assist before it is destroyed.
        run->p1FighterGroup->fuzhu = nullptr;
        assist->destory(true);
        HudTest::TearDown();
    }
    AssisterPtr assist;
};

TEST_F(AssistHud, TheAssistsFaceIsDrawnIntoTheBlockUnderTheReadyMark) {
    auto block = hud->qiBar(1).ui();
    const auto first = hud->qiBar(1).faceSnapshot();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent(), block);
    EXPECT_FALSE(block->getChildByName("facemc")) << "the face clip leaves the block";
    EXPECT_EQ(block->getChildIndex(block->getChildByName("readymc")), block->numChildren() - 1);
    // The next round's picture replaces it.
    hud->initlize(run->p1FighterGroup, run->p2FighterGroup);
    // Only the newest snapshot may stay in the block, or pictures would pile up round after round.
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(hud->qiBar(1).faceSnapshot()->parent(), block);
}

// The phone's HUD puts both gauges under the strip: neither gauge's panel reaches the
// energy row above it, label and bar.
TEST_F(HudTest, InTopModeTheEnergyRowsStandClearOfTheGauges) {
    FightUI::QI_BAR_MODE = FightUI::QI_BAR_TOP;
    hud->fadIn(true);
    frames(2);
    for (int side : {1, 2}) {
        SCOPED_TRACE(side);
        const auto energy = hud->fightBar().energyBar(side).ui();
        const auto label = energy->getChildByName("txtmc");
        const auto panel = hud->qiBar(side).ui()->getChildByName("panel");
        ASSERT_TRUE(label && panel);
        // Both sides of each comparison are measured in the HUD clip's space, since the gauge
        // block has its own scale and, for player 2, its own mirroring.
        const rt::Rectangle panelBounds = panel->getBounds(hud->ui.get());
        EXPECT_FALSE(label->getBounds(hud->ui.get()).intersects(panelBounds)) << "the panel's edge crosses ENERGY";
        EXPECT_FALSE(energy->getBounds(hud->ui.get()).intersects(panelBounds)) << "the panel's edge crosses the bar";
    }
}

// The ready mark over the bottom of the assist's face reads alike whatever the face: what
// shows in its place does not change with the picture beneath.
TEST_F(AssistHud, TheReadyMarkReadsTheSameOverADarkOrALightFace) {
    auto block = hud->qiBar(1).ui();
    f1->fzqi = 100;
    frames(5);
    const auto ready = block->getChildByName("readymc");
    const auto face = hud->qiBar(1).faceSnapshot();
    ASSERT_TRUE(ready && ready->visible && face && face->bitmapData);
    const rt::Rectangle mark = ready->getBounds(block.get());
    const rt::Rectangle whole = block->getBounds(block.get());
    // Paints the face one flat colour and draws the whole block into a new bitmap. No frame is
    // stepped between the two calls, so the mark's animation stands still and the face is the only
    // thing that changes.
    auto drawOver = [&](uint32_t faceColour) {
        face->bitmapData->fillRect({0, 0, double(face->bitmapData->width()), double(face->bitmapData->height())},
                                   faceColour);
        auto picture = rt::BitmapData::make(int(whole.right()) + 1, int(whole.bottom()) + 1, true, 0);
        picture->draw(*block);
        return picture;
    };
    const auto light = drawOver(0xFFFFFFFF), dark = drawOver(0xFF000000);
    int differ = 0;
    // The bounds are in the block's own space, the same as the picture's pixels. The loop stays a
    // pixel inside them, because a pixel on the edge may be only partly covered by the mark.
    for (int y = int(mark.y) + 1; y < int(mark.bottom()) - 1; ++y)
        for (int x = int(mark.x) + 1; x < int(mark.right()) - 1; ++x)
            if (light->getPixel32(x, y) != dark->getPixel32(x, y)) ++differ;
    EXPECT_EQ(differ, 0) << "the face shows through the ready mark";
}
