// Portraits and super-move faces come from the figure and fill their picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "FacePicture.h"
#include "KitRuntime.h"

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

}  // namespace
