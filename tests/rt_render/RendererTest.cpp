#include <cairo.h>
#include <gtest/gtest.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/Compositor.h"
#include "rt/GlowFilter.h"
#include "rt/PixelView.h"
#include "rt/Renderer.h"
#include "rt/Runtime.h"
#include "rt/Shape.h"
#include "PixelSupport.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace {

// Channels of two colours differ by at most `tol`.
::testing::AssertionResult near(uint32_t got, uint32_t want, int tol = 2) { return pixels::near(got, want, tol); }

using pixels::rect;

std::shared_ptr<rt::Bitmap> solid(int w, int h, uint32_t argb) {
    return rt::make<rt::Bitmap>(rt::BitmapData::make(w, h, true, argb));
}

class RendererTest : public ::testing::Test {
protected:
    rt::Runtime runtime{{.width = 100, .height = 60, .frameRate = 30}};
    rt::Stage& stage = *runtime.stage();
    rt::Renderer& renderer = runtime.service<rt::Renderer>();
    uint32_t at(int x, int y) {
        renderer.renderStage();
        return renderer.pixel(x, y);
    }
    // A frame drawn now, row after row.
    std::vector<uint32_t> snapshot() {
        renderer.renderStage();
        std::vector<uint32_t> px;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x) px.push_back(renderer.pixel(x, y));
        return px;
    }
};

}  // namespace

TEST_F(RendererTest, BlendModesCombineWithWhatIsBelow) {
    // Backdrop (128, 64, 32) under a picture of (64, 192, 255).
    struct Case {
        const char* mode;
        uint32_t want;
    };
    const Case cases[] = {
        {"normal", 0x40C0FF},     {"add", 0xC0FFFF},       {"lighten", 0x80C0FF}, {"darken", 0x404020},
        {"multiply", 0x203020},   {"screen", 0xA0D0FF},    {"difference", 0x4080DF},
        {"subtract", 0x400000},   {"invert", 0x7FBFDF},    {"hardlight", 0x40A1FF},
        {"overlay", 0x406040},    {"false", 0x40C0FF},  // a text naming no mode draws normally
    };
    stage.addChild(solid(100, 60, 0xFF804020));
    auto top = solid(10, 10, 0xFF40C0FF);
    top->x = 20;
    stage.addChild(top);
    for (auto& c : cases) {
        top->blendMode = rt::blendModeFromText(c.mode);
        EXPECT_TRUE(near(at(25, 5), 0xFF000000u | c.want)) << c.mode;
        EXPECT_EQ(at(35, 5), 0xFF804020u) << c.mode;  // outside the picture nothing changes
    }
    // Add weighs the picture by its alpha.
    top->blendMode = rt::BlendMode::Add;
    top->alpha = 0.5;
    EXPECT_TRUE(near(at(25, 5), 0xFFA0A0A0));
}

TEST_F(RendererTest, AlphaAndColourTransformsMultiplyDownTheTree) {
    auto layer = rt::make<rt::Sprite>();
    auto box = rect(0, 0, 10, 10, 0xFF0000);
    layer->addChild(box);
    stage.addChild(layer);
    EXPECT_EQ(at(5, 5), 0xFFFF0000u);

    box->alpha = 0.5;
    EXPECT_TRUE(near(at(5, 5), 0xFF800000));
    layer->alpha = 0.5;  // a quarter in all
    EXPECT_TRUE(near(at(5, 5), 0xFF400000));

    box->alpha = layer->alpha = 1;
    rt::ColorTransform toBlue;
    toBlue.redMultiplier = 0;
    toBlue.blueOffset = 255;
    box->colorTransform = toBlue;
    EXPECT_EQ(at(5, 5), 0xFF0000FFu);
    rt::ColorTransform dim;
    dim.blueMultiplier = 0.5;
    dim.greenOffset = -85;  // negative offsets are clamped, not wrapped
    layer->colorTransform = dim;
    EXPECT_TRUE(near(at(5, 5), 0xFF000080));

    // Alpha outside 0..1: below zero hides, above one is opaque.
    layer->colorTransform = {};
    box->colorTransform = {};
    box->alpha = -0.5;
    EXPECT_EQ(at(5, 5), 0xFF000000u);
    box->alpha = 3;
    EXPECT_EQ(at(5, 5), 0xFFFF0000u);
    box->visible = false;
    EXPECT_EQ(at(5, 5), 0xFF000000u);

    // A collapsed or broken transform draws nothing and stops nothing drawn after it.
    box->visible = false;
    auto pic = solid(10, 10, 0xFFFFFFFF);
    layer->addChild(pic);
    auto later = rect(20, 0, 10, 10, 0x00FF00);
    stage.addChild(later);
    for (double s : {0.0, std::nan("")}) {
        pic->scaleX = s;
        EXPECT_EQ(at(5, 5), 0xFF000000u);
        EXPECT_EQ(at(25, 5), 0xFF00FF00u);
    }
    rt::BitmapData buffer(10, 10, true, 0);
    buffer.draw(*layer, rt::Matrix::scaling(0, 1));
    buffer.draw(*later, rt::Matrix::translation(-20, 0));
    EXPECT_EQ(buffer.getPixel32(5, 5), 0xFF00FF00u);
}

TEST_F(RendererTest, TintedCopiesAreKeptWhilePictureAndTransformStay) {
    auto box = rect(0, 0, 10, 10, 0x808080);
    stage.addChild(box);
    box->colorTransform.redOffset = 100;
    at(0, 0);
    at(0, 0);
    box->x = 7;  // moving keeps the tinted copy
    EXPECT_TRUE(near(at(10, 5), 0xFFE48080));
    EXPECT_EQ(renderer.stats().tinted, 1u);
    box->alpha = 0.5;  // so does fading: opacity is applied when drawing
    at(0, 0);
    EXPECT_EQ(renderer.stats().tinted, 1u);
    box->colorTransform.redOffset = 50;
    at(0, 0);
    EXPECT_EQ(renderer.stats().tinted, 2u);
}

TEST_F(RendererTest, TintedCopiesGoWithTheirSourceAndStayWithinTheBudget) {
    // A tinted drawing drawn anew every frame (an animation's poses) keeps the copy of its
    // latest picture only.
    auto box = rect(0, 0, 40, 40, 0x808080);
    stage.addChild(box);
    box->colorTransform.redOffset = 100;
    at(0, 0);
    const uint64_t one = renderer.stats().tintBytes;
    ASSERT_GT(one, 0u);
    for (int i = 1; i <= 20; ++i) {
        box->graphics.clear();
        box->graphics.beginFill(0x808080);
        box->graphics.drawRect(0, 0, 40, 40 - i);
        box->graphics.endFill();
        EXPECT_TRUE(near(at(5, 5), 0xFFE48080));
    }
    EXPECT_LE(renderer.stats().tintBytes, one);
    stage.removeChild(box);
    box.reset();
    at(0, 0);
    EXPECT_EQ(renderer.stats().tintBytes, 0u) << "the copy goes with its drawing";

    // Buffers tinted in more bytes than the budget: the copies drawn least lately go, and
    // every one is still drawn right.
    std::vector<std::shared_ptr<rt::Bitmap>> pictures;
    for (uint32_t i = 0; i < 10; ++i) {
        pictures.push_back(solid(1024, 1024, 0xFF000000u | (i * 20)));
        pictures.back()->colorTransform.redOffset = 255;
        stage.addChild(pictures.back());
    }
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(near(at(5, 5), 0xFFFF00B4));
        EXPECT_LE(renderer.stats().tintBytes, rt::Compositor::kTintBudget);
    }
}

TEST_F(RendererTest, ADrawingMadeAgainIsTakenFromTheKeptDrawingsAsItWasDrawn) {
    // An animation's poses as it loops: each pose drawn anew by clearing the graphics.
    auto pose = rt::make<rt::Shape>();
    stage.addChild(pose);
    const auto draw = [&](int k) {
        pose->graphics.clear();
        pose->graphics.beginFill(0x2040C0 + 0x100000 * k);
        pose->graphics.drawCircle(30 + 3 * k, 30, 12 + k);
        pose->graphics.endFill();
        renderer.renderStage();
        return std::vector<uint32_t>{renderer.pixel(30, 30), renderer.pixel(42, 30), renderer.pixel(31 + 3 * k, 19)};
    };
    std::vector<std::vector<uint32_t>> looks;
    for (int k = 0; k < 3; ++k) looks.push_back(draw(k));
    EXPECT_EQ(renderer.stats().drawingBytes, 0u) << "a drawing made once is not kept";
    // Made a second time: kept from then on.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(draw(k), looks[k]) << "pose " << k;
    EXPECT_GT(renderer.stats().drawingBytes, 0u);
    const uint64_t rasterised = renderer.stats().rasterised;
    EXPECT_EQ(rasterised, 6u);
    for (int loop = 0; loop < 2; ++loop)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(draw(k), looks[k]) << "pose " << k;
    EXPECT_EQ(renderer.stats().rasterised, rasterised) << "the loop's poses are not rasterised again";
    EXPECT_EQ(renderer.stats().redrawn, 6u);

    // A pose at another scale is a drawing of its own.
    pose->scaleX = pose->scaleY = 2;
    draw(0);
    draw(0);
    EXPECT_EQ(renderer.stats().rasterised, rasterised + 2);

    // Drawings beyond the budget (each made twice and held for two frames, as poses are;
    // shaded slantwise, so that they keep about their bytes packed): the kept ones stay
    // within it.
    pose->scaleX = pose->scaleY = 1;
    uint64_t most = 0;
    const rt::Matrix across = rt::Graphics::gradientBox(300, 300, 0.6);
    for (int k = 0; k < 60; ++k)
        for (int twice = 0; twice < 2; ++twice) {
            pose->graphics.clear();
            pose->graphics.beginGradientFill(rt::GradientType::Linear, {0x000000, 0xFFFFFF}, {1, 1}, {0, 255},
                                             across);
            pose->graphics.drawRect(0, 0, 300, 400 - k);
            pose->graphics.endFill();
            renderer.renderStage();
            renderer.renderStage();
            most = std::max(most, renderer.stats().drawingBytes);
            ASSERT_LE(renderer.stats().drawingBytes, rt::Compositor::kDrawingBudget);
        }
    EXPECT_GT(most, rt::Compositor::kDrawingBudget / 2) << "the budget was reached";
}

TEST_F(RendererTest, KeptDrawingsArePackedAndShowAsDrawnWhenTakenAgain) {
    // Three poses of one colour, 50 × 40: each kept in a few words a row, unpacked when
    // it shows again.
    auto pose = rt::make<rt::Shape>();
    stage.addChild(pose);
    const auto draw = [&](int k) {
        pose->graphics.clear();
        pose->graphics.beginFill(0x204080 + 0x200000 * k);
        pose->graphics.drawRect(0, 0, 50, 40);
        pose->graphics.endFill();
        renderer.renderStage();
        return renderer.pixel(20, 20);
    };
    std::vector<uint32_t> looks;
    for (int k = 0; k < 3; ++k) looks.push_back(draw(k));
    for (int k = 0; k < 3; ++k) draw(k);  // kept from their second drawing
    const uint64_t rasterised = renderer.stats().rasterised;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(draw(k), looks[k]) << "pose " << k;
    EXPECT_EQ(renderer.stats().rasterised, rasterised);
    EXPECT_GT(renderer.stats().drawingBytes, 0u);
    EXPECT_LT(renderer.stats().drawingBytes, 52u * 42u * 4u) << "three poses in less than one picture";
}

// A hit area drawn with clear fills has bounds but no picture; any fill, stop or line that
// shows has one.
TEST_F(RendererTest, ClearDrawingsAreNotRasterised) {
    auto area = rt::make<rt::Shape>();
    stage.addChild(area);
    const auto drawn = [&](const std::function<void(rt::Graphics&)>& draw) {
        area->graphics.clear();
        draw(area->graphics);
        area->graphics.drawRect(0, 0, 40, 30);
        area->graphics.endFill();
        // Rasterised, or taken from the drawings kept.
        const auto pictures = [&] { return renderer.stats().rasterised + renderer.stats().redrawn; };
        const uint64_t before = pictures();
        renderer.renderStage();
        return pictures() != before;
    };
    EXPECT_FALSE(drawn([](rt::Graphics& g) { g.beginFill(0xFF0000, 0); }));
    EXPECT_EQ(at(5, 5), 0xFF000000u);
    EXPECT_FALSE(drawn([](rt::Graphics& g) {
        g.lineStyle(2, 0xFFFFFF, 0);
        g.beginGradientFill(rt::GradientType::Linear, {0xFF0000, 0x00FF00}, {0, 0}, {0, 255}, rt::Matrix{});
    }));
    EXPECT_FALSE(area->getBounds(area.get()).isEmpty()) << "it keeps its bounds";
    EXPECT_TRUE(drawn([](rt::Graphics& g) { g.beginFill(0xFF0000, 0.01); }));
    EXPECT_TRUE(drawn([](rt::Graphics& g) {
        g.beginGradientFill(rt::GradientType::Linear, {0xFF0000, 0x00FF00}, {0, 0.5}, {0, 255}, rt::Matrix{});
    }));
    EXPECT_TRUE(drawn([](rt::Graphics& g) { g.lineStyle(0, 0xFFFFFF); }));
    // Clear, yet alpha added to it shows, and its clear pixels clear the layer under it.
    const auto clear = [](rt::Graphics& g) { g.beginFill(0xFF0000, 0); };
    area->colorTransform.alphaOffset = 100;
    EXPECT_TRUE(drawn(clear));
    area->colorTransform = {};
    area->blendMode = rt::BlendMode::Alpha;
    EXPECT_TRUE(drawn(clear));
}

#if defined(__GLIBC__)
// A zoomed pose's picture (3 MB) comes from the heap, and its memory stays there for the
// next picture when it is let go, instead of fresh pages from the system each time.
TEST_F(RendererTest, APictureLetGoLeavesItsMemoryForTheNext) {
    const size_t mapped = mallinfo2().hblkhd;
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1000, 750);
    ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(mallinfo2().hblkhd, mapped) << "mapped from the system by itself";
    const size_t held = mallinfo2().arena;
    cairo_surface_destroy(picture);
    EXPECT_EQ(mallinfo2().arena, held) << "given back to the system";
}
#endif

// Kept drawings past the budget: a pose taken again outstays large drawings made once.
TEST_F(RendererTest, PosesTakenAgainOutstayLargeDrawingsMadeOnce) {
    auto pose = rt::make<rt::Shape>();
    auto overlay = rt::make<rt::Shape>();
    stage.addChild(pose);
    stage.addChild(overlay);
    const auto drawPose = [&](int k) {
        pose->graphics.clear();
        pose->graphics.beginFill(0x2040C0 + 0x100000 * k);
        pose->graphics.drawCircle(30 + 3 * k, 30, 10);
        pose->graphics.endFill();
        renderer.renderStage();
    };
    for (int loop = 0; loop < 3; ++loop)
        for (int k = 0; k < 2; ++k) drawPose(k);
    // A large overlay drawn anew every frame, each of its drawings made twice (so kept), in
    // more bytes than the budget.
    const uint64_t before = renderer.stats().rasterised;
    for (int k = 0; k < 40; ++k)
        for (int twice = 0; twice < 2; ++twice) {
            overlay->graphics.clear();
            overlay->graphics.beginFill(0x808080, 0.5);
            overlay->graphics.drawRect(0, 0, 300, 400 - k);
            overlay->graphics.endFill();
            renderer.renderStage();
            ASSERT_LE(renderer.stats().drawingBytes, rt::Compositor::kDrawingBudget);
        }
    ASSERT_EQ(renderer.stats().rasterised, before + 80);
    for (int k = 0; k < 2; ++k) drawPose(k);
    EXPECT_EQ(renderer.stats().rasterised, before + 80) << "the poses were kept";
}

// A drawing larger than a fourth of the budget is not kept: shown, it would count at its
// picture's bytes and push out the loop's poses (on a stage of the fight's size, where such
// a drawing is drawn whole).
TEST(RendererKeptDrawingsTest, ADrawingOfMoreThanAFourthOfTheBudgetIsNotKept) {
    rt::Runtime runtime{{.width = 800, .height = 600, .frameRate = 30}};
    rt::Renderer& renderer = runtime.service<rt::Renderer>();
    auto pose = rt::make<rt::Shape>();
    auto overlay = rt::make<rt::Shape>();
    runtime.stage()->addChild(pose);
    runtime.stage()->addChild(overlay);
    // Eight poses of 480 KB, shaded slantwise so that they keep most of their bytes packed
    // (3.3 MB).
    const rt::Matrix across = rt::Graphics::gradientBox(300, 300, 0.6);
    const auto drawPose = [&](int k) {
        pose->graphics.clear();
        pose->graphics.beginGradientFill(rt::GradientType::Linear, {0x000000, 0xFFFFFF}, {1, 1}, {0, 255}, across);
        pose->graphics.drawRect(0, 0, 300, 400 - k);
        pose->graphics.endFill();
        renderer.renderStage();
    };
    for (int loop = 0; loop < 2; ++loop)
        for (int k = 0; k < 8; ++k) drawPose(k);
    const uint64_t poses = renderer.stats().rasterised;
    for (int k = 0; k < 8; ++k) drawPose(k);
    ASSERT_EQ(renderer.stats().rasterised, poses) << "the poses are kept";
    // An overlay of 1.7 MB in sixty stripes (worth more for its bytes than a pose), drawn
    // anew three times.
    for (int times = 0; times < 3; ++times) {
        overlay->graphics.clear();
        for (int stripe = 0; stripe < 60; ++stripe) {
            overlay->graphics.beginFill(0x808080, 0.5);
            overlay->graphics.drawRect(20, 20 + 9 * stripe, 760, 9);
            overlay->graphics.endFill();
        }
        renderer.renderStage();
        EXPECT_EQ(renderer.stats().rasterised, poses + times + 1) << "not taken from the kept drawings";
    }
    for (int k = 0; k < 8; ++k) drawPose(k);
    EXPECT_EQ(renderer.stats().rasterised, poses + 3) << "the poses stayed";
}

TEST_F(RendererTest, PicturesAreRasterisedOnlyWhenContentOrScaleChanges) {
    auto box = rect(-5, -5, 10, 10, 0x00FF00);
    stage.addChild(box);
    at(0, 0);
    EXPECT_EQ(renderer.stats().rasterised, 1u);
    for (double r : {0.0, 15.0, 90.0}) {  // moved, turned, mirrored, scaled a little
        box->x += 3;
        box->rotation = r;
        box->scaleX = -1.1;
        at(0, 0);
    }
    EXPECT_EQ(renderer.stats().rasterised, 1u);
    box->scaleX = box->scaleY = 3;  // much larger: drawn again for sharpness
    at(0, 0);
    EXPECT_EQ(renderer.stats().rasterised, 2u);
    box->graphics.lineStyle(1, 0xFFFFFF);
    box->graphics.drawRect(0, 0, 1, 1);
    at(0, 0);
    EXPECT_EQ(renderer.stats().rasterised, 3u);

    auto away = rect(0, 0, 10, 10, 0xFF0000);  // off the stage: not drawn at all
    away->x = -500;
    stage.addChild(away);
    at(0, 0);
    EXPECT_EQ(renderer.stats().rasterised, 3u);
    away->x = 0;
    EXPECT_EQ(at(5, 5), 0xFFFF0000u);
    EXPECT_EQ(renderer.stats().rasterised, 4u);
}

TEST_F(RendererTest, MirroredAndTurnedObjectsRenderMirroredAndTurned) {
    // Red on the left half, green on the right.
    auto mc = rt::make<rt::Sprite>();
    mc->addChild(rect(0, 0, 10, 10, 0xFF0000));
    mc->addChild(rect(10, 0, 10, 10, 0x00FF00));
    mc->x = 50;
    mc->scaleX = -1;
    stage.addChild(mc);
    EXPECT_EQ(at(45, 5), 0xFFFF0000u);  // local x 5 → 45
    EXPECT_EQ(at(35, 5), 0xFF00FF00u);  // local x 15 → 35
    EXPECT_EQ(at(55, 5), 0xFF000000u);

    auto bmp = solid(20, 10, 0xFFFF0000);
    bmp->bitmapData->fillRect({10, 0, 10, 10}, 0xFF00FF00);
    bmp->x = 80;
    bmp->rotation = 90;  // turned about its origin: its top row runs down x 79
    stage.addChild(bmp);
    EXPECT_EQ(at(75, 5), 0xFFFF0000u);
    EXPECT_EQ(at(75, 15), 0xFF00FF00u);
}

TEST_F(RendererTest, ScrollRectClipsAndShiftsContent) {
    auto list = rt::make<rt::Sprite>();
    list->addChild(rect(0, 0, 50, 50, 0xFF0000));
    list->addChild(rect(50, 0, 50, 50, 0x00FF00));
    list->scrollRect = rt::Rectangle{45, 0, 20, 20};
    list->x = 10;
    stage.addChild(list);
    EXPECT_EQ(at(12, 5), 0xFFFF0000u);  // window x 2 → content 47
    EXPECT_EQ(at(20, 5), 0xFF00FF00u);  // window x 10 → content 55
    EXPECT_EQ(at(35, 5), 0xFF000000u);  // beyond the window's width
    EXPECT_EQ(at(12, 25), 0xFF000000u);
    EXPECT_DOUBLE_EQ(list->width(), 20);

    // Zoomed like a camera: the window times the scale fills the view.
    list->scaleX = list->scaleY = 2;
    EXPECT_EQ(at(25, 5), 0xFF00FF00u);
    EXPECT_EQ(at(55, 5), 0xFF000000u);
}

TEST_F(RendererTest, FiltersOnContainersApplyToTheWholeSubtree) {
    auto layer = rt::make<rt::Sprite>();
    layer->addChild(rect(10, 10, 10, 10, 0xFF0000));
    auto right = rect(40, 10, 10, 10, 0x0000FF);
    layer->addChild(right);
    stage.addChild(layer);
    const double grey[20] = {0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0, 0, 0, 1, 0};
    layer->filters = {std::make_shared<rt::ColorMatrixFilter>(grey)};
    EXPECT_TRUE(near(at(15, 15), 0xFF4D4D4D));
    EXPECT_TRUE(near(at(45, 15), 0xFF1C1C1C));

    layer->filters = {std::make_shared<rt::GlowFilter>(0x00FF00, 1, 6, 6, 2, 1)};
    EXPECT_EQ(at(15, 15), 0xFFFF0000u);
    EXPECT_GT(at(8, 15) >> 8 & 0xFF, 100u);   // green beside the left child
    EXPECT_GT(at(51, 15) >> 8 & 0xFF, 100u);  // and beside the right one
    EXPECT_EQ(at(30, 15), 0xFF000000u);

    // Moving the layer shows the same filtered group; changing a child draws it anew.
    auto drawn = renderer.stats().groupsDrawn;
    layer->x = 5;
    EXPECT_EQ(at(20, 15), 0xFFFF0000u);
    EXPECT_EQ(renderer.stats().groupsDrawn, drawn);
    EXPECT_GT(renderer.stats().groupsReused, 0u);
    right->visible = false;
    EXPECT_EQ(at(56, 15) >> 8 & 0xFF, 0u);
    EXPECT_EQ(renderer.stats().groupsDrawn, drawn + 1);

    layer->filters.clear();
    EXPECT_EQ(at(8 + 5, 15), 0xFF000000u);
}

TEST_F(RendererTest, LowQualityTurnsAntialiasingOff) {
    auto tilted = rect(-15, -15, 30, 30, 0xFFFFFF);
    tilted->x = 50;
    tilted->y = 30;
    tilted->rotation = 30;
    stage.addChild(tilted);
    auto partial = [&] {
        renderer.renderStage();
        int n = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x) {
                uint32_t v = renderer.pixel(x, y) & 0xFF;
                n += v != 0 && v != 255;
            }
        return n;
    };
    EXPECT_GT(partial(), 20);
    stage.quality = rt::StageQuality::Low;
    EXPECT_EQ(partial(), 0);
}

TEST_F(RendererTest, GradientAndBitmapFills) {
    auto g = rt::make<rt::Shape>();
    g->graphics.beginGradientFill(rt::GradientType::Linear, {0xFF0000, 0x0000FF}, {1, 1}, {0, 255},
                                  rt::Graphics::gradientBox(100, 20));
    g->graphics.drawRect(0, 0, 100, 20);
    g->graphics.endFill();
    stage.addChild(g);
    EXPECT_TRUE(near(at(0, 5), 0xFFFD0002, 4));
    EXPECT_TRUE(near(at(50, 5), 0xFF80007F, 4));
    EXPECT_TRUE(near(at(99, 5), 0xFF0200FD, 4));

    auto radial = rt::make<rt::Shape>();
    radial->graphics.beginGradientFill(rt::GradientType::Radial, {0xFFFFFF, 0x000000}, {1, 1}, {0, 255},
                                       rt::Graphics::gradientBox(40, 40, 0, 0, 20));
    radial->graphics.drawRect(0, 20, 40, 40);
    radial->graphics.endFill();
    stage.addChild(radial);
    EXPECT_GT(at(20, 40) & 0xFF, 240u);  // white at the centre
    EXPECT_LT(at(1, 21) & 0xFF, 10u);    // black in the corner

    // A 2 × 1 tile repeats across the fill.
    auto tile = rt::BitmapData::make(2, 1, true, 0xFFFFFF00);
    tile->setPixel32(1, 0, 0xFF00FFFF);
    auto b = rt::make<rt::Shape>();
    b->graphics.beginBitmapFill(tile);
    b->graphics.drawRect(60, 30, 10, 10);
    b->graphics.endFill();
    stage.addChild(b);
    EXPECT_EQ(at(60, 35), 0xFFFFFF00u);
    EXPECT_EQ(at(61, 35), 0xFF00FFFFu);
    EXPECT_EQ(at(68, 35), 0xFFFFFF00u);
}

TEST_F(RendererTest, ShapeFlagHitTestsFollowThePaintedArea) {
    auto ring = rt::make<rt::Shape>();
    ring->graphics.beginFill(0xFFFFFF);
    ring->graphics.drawCircle(0, 0, 20);
    ring->graphics.drawCircle(0, 0, 10);  // a hole (even-odd)
    ring->graphics.endFill();
    ring->x = 50;
    ring->y = 30;
    stage.addChild(ring);
    EXPECT_TRUE(ring->hitTestPoint(65, 30, true));
    EXPECT_FALSE(ring->hitTestPoint(50, 30, true));  // in the hole
    EXPECT_FALSE(ring->hitTestPoint(66, 46, true));  // in the bounds' corner
    EXPECT_TRUE(ring->hitTestPoint(66, 46, false));
    EXPECT_EQ(at(50, 30), 0xFF000000u);
    EXPECT_EQ(at(65, 30), 0xFFFFFFFFu);
}

TEST_F(RendererTest, PicturesHeldStillAreResampledOnceAndFollowTheirBuffer) {
    auto data = rt::BitmapData::make(20, 20, true, 0xFFFF0000);
    data->fillRect({0, 0, 10, 20}, 0xFF00FF00);
    auto a = rt::make<rt::Bitmap>(data, rt::PixelSnapping::Auto, true);
    auto b = rt::make<rt::Bitmap>(data, rt::PixelSnapping::Auto, true);  // sharing one buffer
    a->x = 30, a->y = 10, a->rotation = 30;
    b->x = 80, b->y = 10, b->rotation = 30;
    a->colorTransform.blueOffset = 40;
    b->colorTransform.blueOffset = 40;
    stage.addChild(a);
    stage.addChild(b);
    auto direct = snapshot();
    auto copied = snapshot();  // held still: now drawn from resampled copies
    EXPECT_EQ(renderer.stats().resampled, 2u);
    EXPECT_EQ(renderer.stats().tinted, 1u);  // one tinted copy for both
    for (size_t i = 0; i < direct.size(); ++i) ASSERT_TRUE(near(copied[i], direct[i], 3)) << i;

    a->x -= 10;  // moved by whole pixels: the copy lands at the new place
    auto moved = snapshot();
    EXPECT_EQ(renderer.stats().resampled, 2u);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_TRUE(near(moved[y * 100 + x], direct[y * 100 + x + 10], 3)) << x << "," << y;

    data->fillRect(data->rect(), 0xFFFFFFFF);  // new pixels reach every copy
    renderer.renderStage();
    EXPECT_TRUE(near(renderer.pixel(23, 23), 0xFFFFFFFF));  // the middle of each
    EXPECT_TRUE(near(renderer.pixel(83, 23), 0xFFFFFFFF));
}

// A picture held still keeps a copy of the part in view with a margin around it, whether
// too large for a whole copy (a stage's strip, zoomed by the camera) or only reaching out
// of the view: drawn as directly (within the rounding of the resampling's fixed-point
// steps), moved by whole pixels within the margin, drawn anew beyond it where the copy
// before it would have shown the picture.
TEST_F(RendererTest, PicturesHeldStillKeepACopyOfThePartInView) {
    stage.quality = rt::StageQuality::High;
    for (const auto& [width, left] : {std::pair{1900, -1000.3}, {300, -100.3}}) {
        stage.removeChildren();
        auto data = rt::BitmapData::make(width, 20, true, 0);
        for (int i = 0; i < width; i += 7) data->fillRect({double(i), 2, 3, 16}, 0xFF00FF00u | uint32_t(i % 256) << 16);
        auto strip = rt::make<rt::Bitmap>(data, rt::PixelSnapping::Auto, true);
        strip->scaleX = strip->scaleY = 1.2;
        strip->x = left;
        strip->y = 10.4;
        stage.addChild(strip);
        const uint64_t before = renderer.stats().resampled;
        auto direct = snapshot();
        auto copied = snapshot();
        EXPECT_EQ(renderer.stats().resampled - before, 1u) << width;
        for (size_t i = 0; i < direct.size(); ++i) ASSERT_TRUE(near(copied[i], direct[i], 3)) << width << " " << i;

        strip->x -= 40;
        auto moved = snapshot();
        EXPECT_EQ(renderer.stats().resampled - before, 1u) << width << " still within the copy";
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                ASSERT_TRUE(near(moved[y * 100 + x], direct[y * 100 + x + 40], 3)) << width << " " << x << "," << y;
        strip->x -= 160;
        snapshot();
        EXPECT_EQ(renderer.stats().resampled - before, 2u) << width << " beyond the copy's margin";
        strip->x += 200;
        auto back = snapshot();
        for (size_t i = 0; i < direct.size(); ++i) ASSERT_TRUE(near(back[i], direct[i], 3)) << width << " " << i;
    }
}

TEST_F(RendererTest, APictureNotDrawnForAFrameLetsItsCopyGoAndShowsAsBeforeAgain) {
    stage.quality = rt::StageQuality::High;
    auto data = rt::BitmapData::make(60, 20, true, 0);
    for (int i = 0; i < 60; i += 7) data->fillRect({double(i), 2, 3, 16}, 0xFF00FF00u | uint32_t(i * 4) << 16);
    auto strip = rt::make<rt::Bitmap>(data, rt::PixelSnapping::Auto, true);
    strip->scaleX = strip->scaleY = 1.2;
    strip->x = 5.3;
    strip->y = 10.4;
    stage.addChild(strip);
    snapshot();
    const auto copied = snapshot();
    const uint64_t before = renderer.stats().resampled;
    snapshot();
    EXPECT_EQ(renderer.stats().resampled, before) << "the copy serves while it shows";
    // Off the list for a frame (a pooled view), then back.
    stage.removeChild(strip);
    snapshot();
    stage.addChild(strip);
    snapshot();
    EXPECT_EQ(snapshot(), copied);
    EXPECT_EQ(renderer.stats().resampled, before + 1) << "made again once";
}

// Pictures drawn at whole pixels, with and without opacity, over or added, blend to the
// very pixels cairo gives: semi-transparent, opaque and empty pixels over a varied
// backdrop, cut by the stage's edge, in widths that end between wide steps. The picture
// has clear and opaque stretches that start between wide steps, which a picture drawn
// again skips and copies, also after its pixels changed.
TEST_F(RendererTest, PicturesAtWholePixelsBlendAsCairoDoes) {
    uint32_t seed = 7;
    auto next = [&] { return seed = seed * 1103515245 + 12345, seed >> 8; };
    auto noise = [&](int w, int h, bool stretches) {
        auto b = rt::BitmapData::make(w, h, true, 0);
        rt::PixelView v = b->view();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int clearTo = 5 + y % 13, opaqueTo = clearTo + 9 + y % 17;
                uint32_t pick = next() % 4, a = pick == 0 ? 0 : pick == 1 ? 255 : next() % 256;
                if (stretches && x < clearTo) a = 0;
                if (stretches && x >= clearTo && x < opaqueTo) a = 255;
                v.row(y)[x] = a << 24 | next() % (a + 1) << 16 | next() % (a + 1) << 8 | next() % (a + 1);
            }
        b->touched();
        return b;
    };
    auto back = noise(100, 60, false), top = noise(45, 37, true);
    stage.addChild(rt::make<rt::Bitmap>(back));
    auto shown = rt::make<rt::Bitmap>(top);
    stage.addChild(shown);
    auto differing = [&](int x0, int y0, double alpha, rt::BlendMode mode) {
        auto frame = renderer.renderStage();
        cairo_surface_t* want = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 60);
        cairo_t* cr = cairo_create(want);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_set_source_surface(cr, back->surface(), 0, 0);
        cairo_paint(cr);
        cairo_set_source_surface(cr, top->surface(), x0, y0);
        const std::pair<rt::BlendMode, cairo_operator_t> operators[] = {
            {rt::BlendMode::Normal, CAIRO_OPERATOR_OVER},         {rt::BlendMode::Add, CAIRO_OPERATOR_ADD},
            {rt::BlendMode::Darken, CAIRO_OPERATOR_DARKEN},       {rt::BlendMode::Lighten, CAIRO_OPERATOR_LIGHTEN},
            {rt::BlendMode::Multiply, CAIRO_OPERATOR_MULTIPLY},   {rt::BlendMode::Screen, CAIRO_OPERATOR_SCREEN},
            {rt::BlendMode::Difference, CAIRO_OPERATOR_DIFFERENCE}, {rt::BlendMode::Overlay, CAIRO_OPERATOR_OVERLAY},
            {rt::BlendMode::HardLight, CAIRO_OPERATOR_HARD_LIGHT}};
        for (auto [m, op] : operators)
            if (m == mode) cairo_set_operator(cr, op);
        cairo_paint_with_alpha(cr, alpha);
        cairo_destroy(cr);
        cairo_surface_flush(want);
        int n = 0;
        for (int y = 0; y < 60; ++y) {
            auto* got = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(frame.pixels) + y * frame.stride);
            auto* exp = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(want) +
                                                          y * cairo_image_surface_get_stride(want));
            for (int x = 0; x < 100; ++x) n += got[x] != exp[x];
        }
        cairo_surface_destroy(want);
        return n;
    };
    for (auto [x, y] : {std::pair{70, 3}, {-11, 30}, {3, -5}}) {
        shown->x = x;
        shown->y = y;
        for (auto [alpha, mode] : {std::pair{1.0, rt::BlendMode::Normal}, {0.5, rt::BlendMode::Normal},
                                   {0.333, rt::BlendMode::Normal}, {0.07, rt::BlendMode::Normal},
                                   {1.0, rt::BlendMode::Add}, {0.29, rt::BlendMode::Add},
                                   {1.0, rt::BlendMode::Darken}, {0.29, rt::BlendMode::Darken},
                                   {1.0, rt::BlendMode::Lighten}, {0.61, rt::BlendMode::Lighten},
                                   {0.8, rt::BlendMode::Multiply}, {1.0, rt::BlendMode::Screen},
                                   {0.45, rt::BlendMode::Difference}, {1.0, rt::BlendMode::Overlay},
                                   {0.7, rt::BlendMode::HardLight}}) {
            SCOPED_TRACE(testing::Message() << x << "," << y << " at " << alpha << " " << rt::blendModeText(mode));
            shown->alpha = alpha;
            shown->blendMode = mode;
            EXPECT_EQ(differing(x, y, alpha, mode), 0);
        }
    }
    shown->alpha = 1;
    shown->blendMode = rt::BlendMode::Normal;
    EXPECT_EQ(differing(3, -5, 1, rt::BlendMode::Normal), 0);
    top->fillRect({0, 0, 20, 37}, 0xFF336699);
    top->fillRect({30, 0, 15, 37}, 0);
    EXPECT_EQ(differing(3, -5, 1, rt::BlendMode::Normal), 0) << "the changed pixels are drawn";
}

TEST_F(RendererTest, BitmapsAreSmoothedOnlyAtHighQuality) {
    auto data = rt::BitmapData::make(2, 1, true, 0xFF000000);
    data->setPixel32(1, 0, 0xFFFFFFFF);
    auto bmp = rt::make<rt::Bitmap>(data, rt::PixelSnapping::Auto, true);
    bmp->scaleX = 20.5;
    bmp->scaleY = 10;
    stage.addChild(bmp);
    auto greys = [&] {
        renderer.renderStage();
        int n = 0;
        for (int x = 0; x < 41; ++x) {
            uint32_t v = renderer.pixel(x, 5) & 0xFF;
            n += v != 0 && v != 255;
        }
        return n;
    };
    stage.quality = rt::StageQuality::High;
    EXPECT_GT(greys(), 5);
    stage.quality = rt::StageQuality::Medium;
    EXPECT_EQ(greys(), 0);
    bmp->smoothing = false;
    stage.quality = rt::StageQuality::Best;
    EXPECT_EQ(greys(), 0);
}

// A drawing larger than the view whose content changes frame after frame (an animated
// full-screen overlay) is drawn for the view alone, as it would show whole; still, or only
// moved, it is drawn with room for moves again.
TEST_F(RendererTest, ADrawingChangingEveryFrameIsDrawnForTheViewAlone) {
    auto shape = rt::make<rt::Shape>();
    auto draw = [&](int frame) {
        shape->graphics.clear();
        shape->graphics.beginFill(0x3060A0, 0.8);
        shape->graphics.drawRect(0, 0, 400, 300);
        shape->graphics.endFill();
        shape->graphics.beginFill(0xE0C040 + frame, 0.9);
        shape->graphics.drawCircle(60 + frame * 3, 40, 30);
        shape->graphics.endFill();
    };
    shape->x = -100;
    shape->y = -50;
    stage.addChild(shape);
    auto drawnPixels = [&] {
        const uint64_t before = renderer.stats().rasterisedPixels;
        auto frame = snapshot();
        return std::pair{renderer.stats().rasterisedPixels - before, frame};
    };
    draw(0);
    const uint64_t first = drawnPixels().first;
    EXPECT_GT(first, 200u * 150u) << "with room around the view";
    for (int f = 1; f <= 3; ++f) {
        draw(f);
        const auto [pixels, shown] = drawnPixels();
        EXPECT_LE(pixels, 102u * 62u) << f;
        auto whole = rt::BitmapData::make(100, 60, true, 0xFF000000);
        whole->draw(*shape, rt::Matrix::translation(-100, -50));
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x) ASSERT_TRUE(near(shown[y * 100 + x], whole->getPixel32(x, y), 1)) << f;
    }
    shape->x -= 150;  // moved, not changed: drawn again with room for moves
    EXPECT_GT(drawnPixels().first, 200u * 150u);
}

// A drawing far larger than the view is rasterised for the part in view only (with room
// for moves): what shows is what a picture of the whole shows there, within a level of
// antialiasing, and moves within the room draw nothing again.
TEST_F(RendererTest, AVectorPictureFarLargerThanTheViewIsDrawnForThePartInView) {
    auto art = [] {
        auto s = rt::make<rt::Shape>();
        for (int i = 0; i < 40; ++i) {
            s->graphics.lineStyle(1.5 + i % 3, 0x203040 + i * 0x050301, 0.8);
            s->graphics.moveTo(i * 10.3, 0);
            s->graphics.lineTo(400 - i * 7.1, 400);
        }
        s->graphics.lineStyle();
        s->graphics.beginFill(0xE06020, 0.6);
        s->graphics.drawCircle(230.5, 170.25, 120);
        s->graphics.endFill();
        return s;
    };
    for (double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        // The whole drawn into a picture of its size, and the stage's view of it.
        auto whole = rt::BitmapData::make(400 * scale, 400 * scale, true, 0);
        whole->draw(*art(), rt::Matrix::scaling(scale, scale));
        auto shape = art();
        shape->scaleX = shape->scaleY = scale;
        stage.addChild(shape);
        auto shows = [&](int dx, int dy) {
            shape->x = -dx;
            shape->y = -dy;
            auto frame = renderer.renderStage();
            int apart = 0;
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 100; ++x) {
                    uint32_t got = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(frame.pixels) +
                                                                      y * frame.stride)[x];
                    uint32_t want = rt::PixelView::over(whole->view().row(y + dy)[x + dx], 0xFF000000u);
                    if (!near(got, want, 1)) ++apart;
                }
            return apart;
        };
        EXPECT_EQ(shows(150, 120), 0);
        const auto drawn = renderer.stats().rasterised;
        EXPECT_EQ(shows(210, 160), 0);
        EXPECT_EQ(renderer.stats().rasterised, drawn) << "within the room around the part";
        EXPECT_EQ(shows(30, 300), 0);
        EXPECT_EQ(renderer.stats().rasterised, drawn + 1) << "beyond it";
        stage.removeChild(shape);
    }
}

// A looping overlay larger than the view (speed lines across the screen) is drawn anew
// every frame for the part in view: the parts of its poses are kept as whole pictures are,
// for that part only.
TEST_F(RendererTest, TheInViewPartsOfALoopLargerThanTheViewAreKept) {
    auto lines = rt::make<rt::Shape>();
    lines->x = -50;
    lines->y = -40;
    stage.addChild(lines);
    const auto draw = [&](int k) {
        lines->graphics.clear();
        for (int i = 0; i < 6; ++i) {
            lines->graphics.lineStyle(2 + k, 0xE0F0FF, 0.7);
            lines->graphics.moveTo(10 + 20 * i + 7 * k, 0);
            lines->graphics.lineTo(60 + 20 * i + 7 * k, 200);
        }
        auto frame = renderer.renderStage();
        const auto* p = reinterpret_cast<const uint8_t*>(frame.pixels);
        return std::vector<uint32_t>(reinterpret_cast<const uint32_t*>(p),
                                     reinterpret_cast<const uint32_t*>(p + frame.stride * frame.height));
    };
    // The first frame draws the whole, the frames after it the part in view; each part is
    // kept from its second drawing.
    for (int loop = 0; loop < 2; ++loop)
        for (int k = 0; k < 3; ++k) draw(k);
    std::vector<std::vector<uint32_t>> looks;
    for (int k = 0; k < 3; ++k) looks.push_back(draw(k));
    const uint64_t rasterised = renderer.stats().rasterised;
    EXPECT_EQ(rasterised, 7u);
    for (int loop = 0; loop < 2; ++loop)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(draw(k), looks[k]) << "pose " << k;
    EXPECT_EQ(renderer.stats().rasterised, rasterised) << "the loop's parts are not rasterised again";

    // Moved, the part in view is another one: drawn again.
    lines->x = -20;
    draw(0);
    EXPECT_EQ(renderer.stats().rasterised, rasterised + 1);
}

TEST_F(RendererTest, AFilteredLayerWiderThanTheStageIsReusedWhileItHoldsStill) {
    // A map layer three stages wide, greyed: only the part on the stage is filtered.
    auto map = rt::make<rt::Sprite>();
    map->addChild(rect(0, 0, 300, 60, 0xFF0000));
    const double grey[20] = {0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0, 0, 0, 1, 0};
    map->filters = {std::make_shared<rt::ColorMatrixFilter>(grey)};
    map->x = -100;
    stage.addChild(map);
    EXPECT_TRUE(near(at(50, 30), 0xFF4D4D4D));
    at(0, 0);
    EXPECT_EQ(renderer.stats().groupsDrawn, 1u);
    map->x = -150;  // panned: the part now on the stage was never drawn
    EXPECT_TRUE(near(at(99, 30), 0xFF4D4D4D));
    EXPECT_EQ(renderer.stats().groupsDrawn, 2u);
}

TEST_F(RendererTest, CachedLayersLookTheSameAndAreDrawnOnlyWhenTheyChange) {
    auto layer = rt::make<rt::Sprite>();
    auto a = rect(0, 0, 10, 10, 0xFF0000, 0.5);
    auto b = rect(5, 0, 10, 10, 0x0000FF, 0.5);  // overlapping halves blend as without caching
    layer->addChild(a);
    layer->addChild(b);
    stage.addChild(layer);
    uint32_t plain = at(7, 5);
    layer->cacheAsBitmap = true;
    EXPECT_EQ(at(7, 5), plain);
    layer->x = 20;
    EXPECT_EQ(at(27, 5), plain);
    EXPECT_EQ(renderer.stats().groupsDrawn, 1u);
    b->x = 1;                     // a child moved: the layer is drawn again
    EXPECT_NE(at(25, 5), plain);  // only red is left there
    EXPECT_EQ(renderer.stats().groupsDrawn, 2u);
}

TEST_F(RendererTest, UnderAZoomAboveItsDetailLimitPicturesKeepTheLimitsDetail) {
    // A camera layer: a square of 4 units at its origin, zoomed past its detail limit.
    auto camera = rt::make<rt::Sprite>();
    camera->addChild(rect(0, 0, 4, 4, 0xFFFFFF));
    stage.addChild(camera);
    auto edge = [&] {  // pixels of the square's right edge that are neither in nor out
        int soft = 0;
        renderer.renderStage();
        for (int x = 0; x < 60; ++x) {
            const uint32_t g = renderer.pixel(x, 10) & 0xFF;
            soft += g > 8 && g < 247;
        }
        return soft;
    };
    camera->scaleX = camera->scaleY = 2;
    const auto plain = snapshot();
    camera->detailScaleLimit = 2;
    EXPECT_EQ(snapshot(), plain) << "at the limit, drawn as without one";

    camera->scaleX = camera->scaleY = 12;
    camera->detailScaleLimit = 0;
    const int sharp = edge();
    camera->detailScaleLimit = 2;
    const int soft = edge();
    const auto drawn = renderer.stats().rasterised;
    EXPECT_GT(soft, sharp + 2) << "drawn with the detail of zoom 2, scaled up";
    for (double zoom : {8.0, 5.0, 3.0}) {  // every zoom above the limit shows that picture
        camera->scaleX = camera->scaleY = zoom;
        renderer.renderStage();
    }
    EXPECT_EQ(renderer.stats().rasterised, drawn) << "the picture drawn at zoom 2 serves them all";
    EXPECT_EQ(at(1, 1), 0xFFFFFFFFu);
}
