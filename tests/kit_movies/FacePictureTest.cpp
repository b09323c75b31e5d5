// Portraits and super-move faces come from the figure and fill their picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "AssistRoot.h"
#include "FacePicture.h"
#include "FighterRoot.h"
#include "KitRuntime.h"
#include "rt/ScriptError.h"

namespace {

TEST(FacePictureTest, PortraitAndSuperFaceFillThePictureAndDiffer) {
    kitRuntime();
    kit::Figure figure({.hair = kit::Build::Hair::Spiky, .weapon = kit::Build::Weapon::Blade},
                       {.hair = 0xB02818, .main = 0x7A4A26, .glow = 0xFFB040});
    kit::FacePicture portrait(figure, false), face(figure, true);
    EXPECT_EQ(portrait.width(), 254);
    EXPECT_EQ(portrait.height(), 180);
    int differing = 0, opaque = 0;
    for (int y = 0; y < 180; y += 6)
        for (int x = 0; x < 254; x += 6) {
            opaque += (portrait.getPixel32(x, y) >> 24) == 0xFF;
            differing += portrait.getPixel32(x, y) != face.getPixel32(x, y);
        }
    EXPECT_GT(opaque, 30 * 42 * 0.95) << "the backdrop fills the picture";
    EXPECT_GT(differing, 100);
    std::filesystem::create_directories("../kit_sheets");
    portrait.writePng("../kit_sheets/portrait.png");
    face.writePng("../kit_sheets/superface.png");
}

const kit::Figure kHeron({.hair = kit::Build::Hair::Long}, {.main = 0x2A6A5A});

struct HeronAssist : kit::AssistRoot {
    explicit HeronAssist(bool drawn) : AssistRoot(10, {}) {
        if (drawn) art.actor(kHeron, {{2, kit::Pose::stand()}});
    }
};

struct HeronFighter : kit::FighterRoot {
    HeronFighter() : FighterRoot(2) { offerFace(kHeron); }
};

// The hook the build's face tool calls: the portrait of the root's own figure at the asked
// size; an assist that draws no figure has no portrait to give.
TEST(FacePictureTest, RootsOfferThePortraitOfTheirFigureAtTheAskedSize) {
    kitRuntime();
    const kit::FacePicture expected(kHeron, false, 102, 64);
    for (rt::ObjectPtr root : {rt::ObjectPtr(rt::make<HeronAssist>(true)), rt::ObjectPtr(rt::make<HeronFighter>())}) {
        auto face = root->call(kit::FacePicture::kHook, {102, 64}).as<rt::BitmapData>();
        ASSERT_TRUE(face) << root->className();
        EXPECT_EQ(face->compare(expected), 0) << root->className();
    }
    auto bare = rt::make<HeronAssist>(false);
    EXPECT_THROW(bare->call(kit::FacePicture::kHook, {50, 50}), rt::ScriptError);
}

}  // namespace
