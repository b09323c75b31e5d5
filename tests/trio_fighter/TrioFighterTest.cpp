// The trio through the engine, from its three roster entries: each entry enters as its
// own fighter, and the switches turn one fighter into another on the same fighter object,
// adding attacks and replacing statistics while HP, gauges, position and facing carry
// over.
#include <filesystem>
#include <string>
#include <vector>

#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "rt/BitmapData.h"
#include "rt/Class.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "support/MovieRig.h"

namespace {

// Base of the other fixtures here. The tests tell which fighter is on by the root's frame, 2, 3 or
// 4, and by the class of the clip standing there.
class TrioFighterTest : public testsupport::MovieRig {
protected:
    // Goes through the fighter's controller on every call, so a check made after a switch reads
    // the table as it then stands.
    const qarn::FighterHitModel& hits() const { return *me()->getCtrler()->hitModel; }
    // Plays the switch move `label` until the root shows registration frame `rootFrame`.
    bool switchBy(const std::string& labelName, int rootFrame) {
        play(labelName);
        // Ends as soon as the root reports the frame, and gives false when the wait runs out. The
        // tests run one more frame before they look at the new clip or start another switch.
        return waitFor([&] { return root()->currentFrame() == rootFrame; }, 200);
    }
};

// What one roster entry must enter with. `foreignId` is an attack id that must be absent, which
// shows that no other fighter's table came along.
struct Entry {
    const char* id;
    int rootFrame;
    const char* clipClass;
    const char* ownId;
    const char* foreignId;
    double energy, speed, jumpPower;
};

class TrioEntryTest : public TrioFighterTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(TrioEntryTest, EachRosterEntryEntersAsItsOwnFighterInNeutral) {
    const Entry& e = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight(e.id));
    EXPECT_EQ(root()->currentFrame(), e.rootFrame);
    EXPECT_EQ(clip()->className(), e.clipClass);
    EXPECT_TRUE(hits().getHitVO(e.ownId));
    EXPECT_FALSE(hits().getHitVO(e.foreignId)) << "only the entry's own table is registered";
    EXPECT_EQ(me()->energyMax, e.energy);
    EXPECT_EQ(me()->speed, e.speed);
    EXPECT_EQ(me()->jumpPower, e.jumpPower);
    EXPECT_EQ(label(), "站立");
    noScriptErrors();
}

// The switch tests below expect the same figures for the same root frames: 3 brings jump power 13,
// 4 brings energy 250 and speed 5.
INSTANTIATE_TEST_SUITE_P(Records, TrioEntryTest,
                         ::testing::Values(Entry{"trioFighter", 2, "trioFighter::FirstClip", "thuong1", "ah", 120, 7, 15},
                                           Entry{"trioFighterRoqi", 3, "trioFighter::SecondClip", "sevu", "thuong1", 120, 7, 13},
                                           Entry{"trioFighterLixi", 4, "trioFighter::ThirdClip", "ulti2", "si2", 250, 5, 17}));

TEST_F(TrioFighterTest, ASwitchAddsTheNewTableAndKeepsHpGaugesPositionAndFacing) {
    ASSERT_NO_FATAL_FAILURE(fight("trioFighter"));
    me()->hp = 300;
    me()->qi = 150;
    frames(1);
    const double x = me()->x(), y = me()->y();
    const int facing = me()->direct();
    // Kept to compare by address once the first fighter has returned and registered the id again.
    const auto firstRecord = hits().getHitVO("thuong1");
    ASSERT_TRUE(switchBy("摔1", 3));
    frames(1);
    EXPECT_EQ(clip()->className(), "trioFighter::SecondClip");
    EXPECT_EQ(label(), "站立") << "the new body starts in neutral, with no intro";
    EXPECT_EQ(me()->hp, 300);
    EXPECT_EQ(me()->qi, 150);
    // Compared without tolerance: a switch may not shift the fighter even by a fraction of a
    // pixel.
    EXPECT_EQ(me()->x(), x);
    EXPECT_EQ(me()->y(), y);
    EXPECT_EQ(me()->direct(), facing);
    EXPECT_EQ(me()->jumpPower, 13);
    EXPECT_TRUE(hits().getHitVO("ah"));
    EXPECT_TRUE(hits().getHitVO("thuong1")) << "the first fighter's ids stay in the hit model";

    // Where a label leads depends on the fighter playing it: "摔1" goes from root frame 2 to 3, and
    // here from 3 back to 2.
    ASSERT_TRUE(switchBy("摔1", 2));
    frames(1);
    EXPECT_EQ(clip()->className(), "trioFighter::FirstClip");
    EXPECT_TRUE(hits().getHitVO("ah"));
    EXPECT_NE(hits().getHitVO("thuong1").get(), firstRecord.get()) << "a registered id gets a fresh record";
    EXPECT_EQ(me()->hp, 300);
    noScriptErrors();
}

// Walks the root through 2, 4, 3, 4 and 2, so the maximum is seen both rising to 250 and falling
// to 120.
TEST_F(TrioFighterTest, EverySwitchRefillsTheEnergyBarToTheNewMaximum) {
    ASSERT_NO_FATAL_FAILURE(fight("trioFighter"));
    me()->energy = 10;
    ASSERT_TRUE(switchBy("摔2", 4));
    EXPECT_EQ(me()->energyMax, 250);
    EXPECT_EQ(me()->energy, 250);
    EXPECT_EQ(me()->speed, 5);
    frames(1);
    // Starting from 10 instead of 250 tells a refill to 120 apart from a mere cut down to the
    // smaller maximum.
    me()->energy = 10;
    ASSERT_TRUE(switchBy("摔1", 3)) << "the third fighter's switch to the second";
    EXPECT_EQ(me()->energyMax, 120);
    EXPECT_EQ(me()->energy, 120);
    frames(1);
    ASSERT_TRUE(switchBy("摔2", 4)) << "the second fighter's switch to the third";
    frames(1);
    ASSERT_TRUE(switchBy("摔2", 2)) << "the third fighter's switch to the first";
    EXPECT_EQ(me()->energyMax, 120);
    noScriptErrors();
}

TEST_F(TrioFighterTest, TheChargeFeedsTheSuperGaugeEachPlay) {
    ASSERT_NO_FATAL_FAILURE(fight("trioFighter"));
    me()->qi = 0;
    play("砍技2");
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 40));
    // One play adds 3.4, so the second ends on 6.8. The gauge is a sum of fractions, hence the
    // small tolerance.
    EXPECT_NEAR(me()->qi, 3.4, 1e-9);
    play("砍技2");
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 40));
    EXPECT_NEAR(me()->qi, 6.8, 1e-9);
    noScriptErrors();
}

// The pair is the HP before the move and the HP expected after it.
class TrioHealTest : public TrioFighterTest, public ::testing::WithParamInterface<std::pair<double, double>> {};

TEST_P(TrioHealTest, TheGreatPowerUpHealsUpToTheMaximum) {
    const auto [before, after] = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight("trioFighterRoqi"));
    // A fixed maximum makes the expected figures independent of the fighter's own HP.
    me()->hpMax = 1000;
    me()->hp = before;
    play("超必杀");
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 2000));
    EXPECT_EQ(me()->hp, after);
    noScriptErrors();
}

// The first pair gives the full heal, 620 - 100 = 520. The second would reach 900 + 520 = 1420 and
// must stop at 1000.
INSTANTIATE_TEST_SUITE_P(Hp, TrioHealTest, ::testing::Values(std::pair{100.0, 620.0}, std::pair{900.0, 1000.0}));

// The third fighter's ultimate turns into its finisher when the opponent's HP is gone at
// frame 689, and goes on to neutral at frame 705 when any is left.
class TrioFinisherTest : public TrioFighterTest, public ::testing::WithParamInterface<std::pair<double, const char*>> {};

TEST_P(TrioFinisherTest, TheUltimateFinishesAnOpponentWithNoHpLeft) {
    const auto [hp, next] = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight("trioFighterLixi"));
    me()->qi = 300;
    play("超必杀");
    // Stops one frame short of the HP check on 689, so the value set next is the one it reads,
    // whatever the ultimate's earlier blows took.
    ASSERT_TRUE(until(688, 400));
    opponent()->hp = hp;
    ASSERT_TRUE(waitFor([this] { return label() != "超必杀"; }, 60));
    EXPECT_EQ(label(), next);
    noScriptErrors();
}

// The two sides of the limit: 0 leads to "tuoiloz", while a single point left is enough for
// neutral.
INSTANTIATE_TEST_SUITE_P(Hp, TrioFinisherTest, ::testing::Values(std::pair{0.0, "tuoiloz"}, std::pair{1.0, "站立"}));

// The eight screen pictures are each drawn on their own: any two differ over a good part
// of the screen. They are written to trio_overlays/ in the build tree to look at.
TEST_F(TrioFighterTest, EachScreenPictureIsDrawnOnItsOwn) {
    // The pictures are classes in the fighter's movie, so a fight is started to reach its class
    // space.
    ASSERT_NO_FATAL_FAILURE(fight("trioFighter"));
    auto space = root()->movie()->space();
    ASSERT_TRUE(space);
    const auto folder = std::filesystem::path(QARN_APP_DIR).parent_path() / "trio_overlays";
    std::filesystem::create_directories(folder);
    const std::vector<std::string> names{"teten", "d1", "d2", "ngu", "kv", "bbb", "bbbb", "tuoigi"};
    std::vector<std::vector<uint32_t>> pictures;
    for (const auto& name : names) {
        auto cls = space->find(name);
        ASSERT_TRUE(cls) << name;
        auto overlay = cls->newInstanceAs<rt::MovieClip>();
        ASSERT_TRUE(overlay) << name;
        overlay->gotoAndStop(rt::Value(8));
        // An opaque black ground: a picture that draws nothing stays all black, and two such
        // pictures would count as alike.
        auto shot = rt::BitmapData::make(800, 600, false, 0xFF000000);
        shot->draw(*overlay);
        shot->writePng((folder / (name + ".png")).string());
        std::vector<uint32_t> pixels;
        // Every fourth pixel both ways gives 200 x 150 = 30000 samples a picture, the same number
        // and order for each, so the lists can be compared index by index.
        for (int y = 0; y < 600; y += 4)
            for (int x = 0; x < 800; x += 4) pixels.push_back(shot->getPixel(x, y));
        pictures.push_back(std::move(pixels));
    }
    // Takes each pair once, 8 x 7 / 2 = 28 in all.
    for (size_t a = 0; a < pictures.size(); ++a)
        for (size_t b = a + 1; b < pictures.size(); ++b) {
            size_t differ = 0;
            for (size_t i = 0; i < pictures[a].size(); ++i) differ += pictures[a][i] != pictures[b][i];
            // A twentieth of 30000 is 1500, so at least 1501 samples must differ.
            EXPECT_GT(differ, pictures[a].size() / 20) << names[a] << " and " << names[b] << " look alike";
        }
}

}  // namespace
