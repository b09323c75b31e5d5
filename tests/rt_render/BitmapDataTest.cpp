#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

#include <filesystem>

#include "rt/BitmapData.h"
#include "rt/BlurFilter.h"
#include "rt/File.h"
#include "rt/PixelView.h"
#include "rt/ScriptError.h"
#include "rt/Shape.h"
#include "PixelSupport.h"
#include "rt/Sprite.h"
#include "support/TraceCapture.h"

namespace fs = std::filesystem;
using rt::BitmapData;

namespace {

// Channels of two colours differ by at most `tol`.
::testing::AssertionResult near(uint32_t got, uint32_t want, int tol = 1) { return pixels::near(got, want, tol); }

using pixels::rect;

}  // namespace

TEST(BitmapData, SizesAreWholePixelsAndFillRespectsTransparency) {
    BitmapData t(10.9, 5.2, true, 0x80FF0000);
    EXPECT_EQ(t.width(), 10);
    EXPECT_EQ(t.height(), 5);
    EXPECT_TRUE(near(t.getPixel32(9, 4), 0x80FF0000));
    EXPECT_EQ(t.getPixel32(10, 0), 0u);  // outside reads 0

    BitmapData o(2, 2, false, 0x00336699);  // an opaque buffer ignores alpha
    EXPECT_EQ(o.getPixel32(1, 1), 0xFF336699u);
    o.setPixel32(0, 0, 0x10ABCDEF);
    EXPECT_EQ(o.getPixel32(0, 0), 0xFFABCDEFu);
    o.setPixel(1, 0, 0x123456);
    EXPECT_EQ(o.getPixel(1, 0), 0x123456u);

    for (auto [w, h] : {std::pair{0.9, 5.0}, {5.0, 0.0}, {9000.0, 1.0}, {5000.0, 5000.0}, {-1.0, 3.0}})
        EXPECT_THROW(BitmapData(w, h), rt::ScriptError) << w << " x " << h;
}

TEST(BitmapData, PixelsRoundTripThroughThePremultipliedStore) {
    BitmapData b(4, 1, true, 0);
    const uint32_t colours[] = {0xFF102030, 0x80FF0000, 0x80402010, 0x00FFFFFF};
    for (int i = 0; i < 4; ++i) b.setPixel32(i, 0, colours[i]);
    EXPECT_EQ(b.getPixel32(0, 0), 0xFF102030u);
    EXPECT_EQ(b.getPixel32(1, 0), 0x80FF0000u);
    EXPECT_TRUE(near(b.getPixel32(2, 0), 0x80402010, 2));
    EXPECT_EQ(b.getPixel32(3, 0), 0u);  // fully transparent keeps no colour
    b.setPixel32(-1, 0, 0xFFFFFFFF);     // outside: ignored
    b.fillRect({-2, -2, 3.5, 3}, 0xFF00FF00);
    EXPECT_EQ(b.getPixel32(0, 0), 0xFF00FF00u);
    EXPECT_EQ(b.getPixel32(1, 0), 0x80FF0000u);  // cut at x 1.5
}

TEST(BitmapData, DisposedBuffersRefuseWork) {
    BitmapData b(3, 3);
    b.dispose();
    EXPECT_TRUE(b.disposed());
    EXPECT_THROW(b.getPixel32(0, 0), rt::ScriptError);
    EXPECT_THROW(b.fillRect({0, 0, 1, 1}, 0), rt::ScriptError);
    EXPECT_THROW(b.clone(), rt::ScriptError);
    b.dispose();  // twice is harmless
}

TEST(BitmapData, PackedBuffersKeepTheirPixelsAndVersionAndTakeNewOnes) {
    BitmapData b(40, 30, true, 0);
    b.fillRect({5, 5, 20, 10}, 0x80FF0000);
    b.setPixel32(39, 29, 0xFF336699);
    auto before = b.clone();
    const uint64_t version = b.version();
    b.pack();
    b.pack();  // twice is harmless
    EXPECT_FALSE(b.disposed());
    EXPECT_EQ(b.version(), version) << "the same pixels";
    EXPECT_EQ(b.compare(*before), 0);
    EXPECT_EQ(b.getPixel32(39, 29), 0xFF336699u);

    // Written after packing: the new pixels are what shows and what packs next.
    b.setPixel32(0, 0, 0xFF00FF00);
    EXPECT_NE(b.version(), version);
    b.pack();
    auto other = before->clone();
    other->pack();
    EXPECT_NE(b.compare(*other), 0) << "both packed, one pixel apart";
    EXPECT_EQ(b.getPixel32(0, 0), 0xFF00FF00u);
    other->setPixel32(0, 0, 0xFF00FF00);
    other->pack();
    EXPECT_EQ(b.compare(*other), 0);

    b.dispose();
    EXPECT_TRUE(b.disposed());
    EXPECT_THROW(b.pack(), rt::ScriptError);
    EXPECT_THROW(b.getPixel32(0, 0), rt::ScriptError);
}

TEST(BitmapData, CopyPixelsBlendsByAlphaAndCutsAtTheEdges) {
    // A glyph page of 4 × 4: its left half half-transparent red, its right half empty.
    BitmapData page(4, 4, true, 0);
    page.fillRect({0, 0, 2, 4}, 0x80FF0000);
    BitmapData dst(4, 4, true, 0xFF0000FF);

    // Source rectangle starts outside the page, and the copy runs off the destination.
    dst.copyPixels(page, {-1, 0, 4, 4}, {2, 1}, true);
    EXPECT_EQ(dst.getPixel32(2, 1), 0xFF0000FFu);           // from page x -1: nothing there
    EXPECT_TRUE(near(dst.getPixel32(3, 1), 0xFF80007F, 1));  // red half over blue
    EXPECT_EQ(dst.getPixel32(3, 0), 0xFF0000FFu);           // above the copy
    EXPECT_EQ(dst.getPixel32(0, 1), 0xFF0000FFu);           // nothing wrapped round

    // Without merging, the source replaces the pixels, transparency included.
    dst.copyPixels(page, {1, 0, 2, 2}, {0, 0}, false);
    EXPECT_EQ(dst.getPixel32(0, 0), 0x80FF0000u);
    EXPECT_EQ(dst.getPixel32(1, 0), 0u);

    // Copying within one buffer over an overlapping rectangle reads the old pixels.
    BitmapData row(4, 1, true, 0);
    for (int i = 0; i < 4; ++i) row.setPixel32(i, 0, 0xFF000000u | (i + 1));
    row.copyPixels(row, {0, 0, 3, 1}, {1, 0});
    EXPECT_EQ(row.getPixel32(1, 0), 0xFF000001u);
    EXPECT_EQ(row.getPixel32(3, 0), 0xFF000003u);
}

// Every channel of every alpha comes back as the rounded division by that alpha.
TEST(PixelView, UnpremultiplyingDividesEachChannelByItsAlpha) {
    for (uint32_t a = 1; a < 255; ++a)
        for (uint32_t v = 0; v <= a; ++v) {
            const uint32_t want = std::min<uint32_t>(255, (v * 255 + a / 2) / a);
            ASSERT_EQ(rt::PixelView::unpremultiply(a << 24 | v << 16 | v << 8 | v), a << 24 | want * 0x010101u)
                << "alpha " << a << ", channel " << v;
        }
}

TEST(PixelView, AColourTransformTakesEachPixelByTheRuleOfItsChannels) {
    // Opaque, translucent and clear pixels, runs of one pixel and clear runs of every length
    // among them, in a small picture and a large one (thousands of translucent values,
    // more than the results kept), through transforms that keep alpha, change it, or add
    // it to clear pixels, into another view and in place: each pixel as the rule gives it
    // (un-premultiplied, transformed, premultiplied again).
    rt::ColorTransform keeps, halves, adds;
    keeps.redMultiplier = 0.6, keeps.greenOffset = -40, keeps.blueOffset = 70;
    halves.alphaMultiplier = 0.5, halves.redOffset = 30;
    adds.alphaOffset = 40, adds.greenMultiplier = 1.5;
    for (const int width : {4000, 300}) {
        std::vector<uint32_t> from;
        uint32_t seed = 5;
        for (int i = 0; from.size() < 72000; ++i) {
            seed = seed * 1103515245 + 12345;
            const uint32_t a = i % 5 == 0 ? 0 : i % 5 < 3 ? 255 : (seed >> 24) | 1, c = seed >> 8 & 0xFFFFFF;
            const uint32_t pixel = rt::PixelView::premultiply(a << 24 | c);
            from.push_back(pixel);
            if (i % 7 == 0) from.push_back(pixel);
            if (i % 11 == 0) from.insert(from.end(), static_cast<size_t>(i % 13), 0u);
        }
        const int height = width == 4000 ? 1 : static_cast<int>(from.size()) / width;
        from.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        const auto view = [&](std::vector<uint32_t>& pixels) {
            return rt::PixelView{pixels.data(), width, height, width};
        };
        for (const auto& ct : {keeps, halves, adds}) {
            std::vector<uint32_t> to(from.size()), inPlace = from;
            view(to).colorTransform(ct, view(from));
            view(inPlace).colorTransform(ct);
            for (size_t i = 0; i < from.size(); ++i)
                ASSERT_EQ(to[i], rt::PixelView::premultiply(ct.apply(rt::PixelView::unpremultiply(from[i])))) << i;
            EXPECT_EQ(inPlace, to);
        }
    }
}

TEST(BitmapData, ColorTransformInPlaceAppliesOnTopOfTheLastOne) {
    BitmapData b(2, 1, true, 0xFF808080);
    rt::ColorTransform half;
    half.redMultiplier = 0.5;
    half.blueOffset = 100;
    b.colorTransform({0, 0, 1, 1}, half);
    EXPECT_EQ(b.getPixel32(0, 0), 0xFF4080E4u);
    b.colorTransform({0, 0, 1, 1}, half);
    EXPECT_EQ(b.getPixel32(0, 0), 0xFF2080FFu);  // second tint on top, blue clamped
    EXPECT_EQ(b.getPixel32(1, 0), 0xFF808080u);  // outside the rectangle
}

TEST(BitmapData, CompareTellsSizeAndPixelDifferences) {
    BitmapData a(3, 2, true, 0x11223344), same(3, 2, true, 0x11223344);
    EXPECT_EQ(a.compare(same), 0);
    EXPECT_TRUE(a.equals(*a.clone()));
    EXPECT_EQ(a.compare(BitmapData(4, 2)), -3);
    EXPECT_EQ(a.compare(BitmapData(3, 1)), -4);
    same.setPixel32(2, 1, 0xFF000000);
    EXPECT_EQ(a.compare(same), 1);
    auto copy = a.clone();
    copy->setPixel32(0, 0, 0);
    EXPECT_NE(a.getPixel32(0, 0), 0u);  // clones do not share pixels
}

TEST(BitmapData, DrawsAnOffListObjectThroughAMatrixWithAColourTransform) {
    // A symbol whose bounds start at (-10, -20); drawn at half size with its corner on (0, 0).
    auto mc = rt::make<rt::Sprite>();
    mc->addChild(rect(-10, -20, 20, 40, 0xFF0000));
    auto dot = rect(0, 0, 2, 2, 0x00FF00);
    dot->x = 6;
    dot->y = 16;
    mc->addChild(dot);
    mc->x = 300;  // the object's own transform and alpha are not used
    mc->alpha = 0.1;
    rt::Rectangle r = mc->getBounds(mc.get());
    BitmapData b(r.width * 0.5, r.height * 0.5, true, 0);
    ASSERT_EQ(b.width(), 10);
    rt::Matrix m = rt::Matrix::translation(-r.x, -r.y);
    m.scale(0.5, 0.5);
    rt::ColorTransform blue;
    blue.redMultiplier = 0;
    blue.blueOffset = 255;
    b.draw(*mc, m, blue);
    EXPECT_EQ(b.getPixel32(0, 0), 0xFF0000FFu);
    EXPECT_EQ(b.getPixel32(9, 19), 0xFF0000FFu);
    EXPECT_EQ(b.getPixel32(8, 18), 0xFF00FFFFu);  // the green dot at (6, 16) → (8, 18)

    // Without a transform or colour transform the object's own colours land at its origin.
    BitmapData plain(20, 40, true, 0);
    plain.draw(*mc, rt::Matrix::translation(10, 20));
    EXPECT_EQ(plain.getPixel32(0, 0), 0xFFFF0000u);
}

TEST(BitmapData, DrawsABufferMirroredAndClipped) {
    BitmapData src(2, 1, true, 0);
    src.setPixel32(0, 0, 0xFFFF0000);
    src.setPixel32(1, 0, 0xFF00FF00);
    BitmapData dst(4, 1, true, 0);
    dst.draw(src, {-1, 0, 0, 1, 2, 0});  // mirrored onto x 0..2
    EXPECT_EQ(dst.getPixel32(0, 0), 0xFF00FF00u);
    EXPECT_EQ(dst.getPixel32(1, 0), 0xFFFF0000u);

    BitmapData clipped(4, 1, true, 0);
    clipped.draw(src, rt::Matrix::scaling(2, 1), std::nullopt, rt::BlendMode::Normal, rt::Rectangle{1, 0, 2, 1});
    EXPECT_EQ(clipped.getPixel32(0, 0), 0u);
    EXPECT_EQ(clipped.getPixel32(1, 0), 0xFFFF0000u);
    EXPECT_EQ(clipped.getPixel32(2, 0), 0xFF00FF00u);
    EXPECT_EQ(clipped.getPixel32(3, 0), 0u);

    // A buffer drawn into itself reads a copy.
    dst.draw(dst, rt::Matrix::translation(2, 0));
    EXPECT_EQ(dst.getPixel32(2, 0), 0xFF00FF00u);
}

TEST(BitmapData, PngRoundTrip) {
    fs::path dir = fs::temp_directory_path() / ("qarn-png-" + std::to_string(::getpid()));
    fs::create_directories(dir / "assets");
    auto previous = rt::File::appFolder();
    rt::File::setAppFolder(dir);
    BitmapData b(3, 2, true, 0);
    b.setPixel32(0, 0, 0xFFFF0000);
    b.setPixel32(2, 1, 0x8000FF00);
    ASSERT_TRUE(b.writePng((dir / "assets/pic.png").string()));
    auto back = BitmapData::loadPng("assets/pic.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->compare(b), 0);
    EXPECT_TRUE(back->transparent());
    // A picture without alpha loads opaque; its pixels, decoded when first read, are whole.
    cairo_surface_t* rgb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2, 2);
    cairo_t* cr = cairo_create(rgb);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(rgb, (dir / "assets/rgb.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(rgb);
    auto opaque = BitmapData::loadPng("assets/rgb.png");
    ASSERT_TRUE(opaque);
    EXPECT_FALSE(opaque->transparent());
    EXPECT_EQ(opaque->width(), 2);
    EXPECT_EQ(opaque->getPixel32(1, 1), 0xFF0000FFu);
    // Disposed before it was ever decoded, it is gone all the same.
    auto unused = BitmapData::loadPng("assets/pic.png");
    unused->dispose();
    EXPECT_TRUE(unused->disposed());
    EXPECT_THROW(unused->getPixel32(0, 0), rt::ScriptError);
    // Its file is read again when first used: one changed or gone since shows transparent,
    // whether it is another picture or the same length with a byte changed.
    for (const char* name : {"changed", "flipped", "gone"})
        fs::copy_file(dir / "assets/pic.png", dir / "assets" / (std::string(name) + ".png"));
    auto changed = BitmapData::loadPng("assets/changed.png");
    auto flipped = BitmapData::loadPng("assets/flipped.png");
    auto gone = BitmapData::loadPng("assets/gone.png");
    ASSERT_TRUE(changed && flipped && gone);
    fs::copy_file(dir / "assets/rgb.png", dir / "assets/changed.png", fs::copy_options::overwrite_existing);
    {
        std::FILE* f = std::fopen((dir / "assets/flipped.png").c_str(), "r+b");
        std::fseek(f, 40, SEEK_SET);
        const int c = std::fgetc(f);
        std::fseek(f, 40, SEEK_SET);
        std::fputc(c ^ 1, f);
        std::fclose(f);
    }
    fs::remove(dir / "assets/gone.png");
    {
        testsupport::TraceCapture trace;
        EXPECT_EQ(changed->getPixel32(0, 0), 0u);
        EXPECT_EQ(changed->width(), 3);
        EXPECT_TRUE(trace.contains("cannot read assets/changed.png: the file changed after it was loaded"));
        EXPECT_EQ(flipped->getPixel32(0, 0), 0u);
        EXPECT_TRUE(trace.contains("cannot read assets/flipped.png: the file changed after it was loaded"));
        EXPECT_EQ(gone->getPixel32(0, 0), 0u);
        EXPECT_TRUE(trace.contains("cannot read assets/gone.png"));
    }
    EXPECT_EQ(BitmapData::loadPng("assets/missing.png"), nullptr);
    EXPECT_EQ(BitmapData::loadPng("../outside.png"), nullptr);
    EXPECT_FALSE(b.writePng((dir / "no/such/folder/x.png").string()));
    rt::File::setAppFolder(previous);
    fs::remove_all(dir);
}

TEST(BitmapData, PicturesComeOnlyFromRegularFilesWithinTheBufferLimits) {
    fs::path dir = fs::temp_directory_path() / ("qarn-png-hostile-" + std::to_string(::getpid()));
    fs::create_directories(dir / "assets/folder.png");
    auto previous = rt::File::appFolder();
    rt::File::setAppFolder(dir);
    // A FIFO in a picture's place would block the open for ever.
    ASSERT_EQ(::mkfifo((dir / "assets/fifo.png").c_str(), 0600), 0);
    // A few kilobytes that decode to more pixels than a buffer may have (4097 × 4097; a
    // 1-bit picture keeps the test's own memory small).
    cairo_surface_t* bomb = cairo_image_surface_create(CAIRO_FORMAT_A1, 4097, 4097);
    ASSERT_EQ(cairo_surface_write_to_png(bomb, (dir / "assets/bomb.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(bomb);
    EXPECT_LT(fs::file_size(dir / "assets/bomb.png"), 65536u);
    std::FILE* junk = std::fopen((dir / "assets/junk.png").c_str(), "wb");
    std::fputs("\x89PNG\r\n", junk);
    std::fclose(junk);
    // A whole picture, then cut short, and with one byte of its pixel data changed.
    BitmapData whole(16, 16, true, 0xFF3366CC);
    ASSERT_TRUE(whole.writePng((dir / "assets/whole.png").string()));
    const auto size = fs::file_size(dir / "assets/whole.png");
    fs::copy_file(dir / "assets/whole.png", dir / "assets/cut.png");
    fs::resize_file(dir / "assets/cut.png", size - 20);
    fs::copy_file(dir / "assets/whole.png", dir / "assets/damaged.png");
    {
        std::FILE* f = std::fopen((dir / "assets/damaged.png").c_str(), "r+b");
        std::fseek(f, long(size) - 20, SEEK_SET);  // inside the pixel data, before IEND
        const int c = std::fgetc(f);
        std::fseek(f, long(size) - 20, SEEK_SET);
        std::fputc(c ^ 0x5A, f);
        std::fclose(f);
    }
    EXPECT_TRUE(BitmapData::loadPng("assets/whole.png"));

    struct Case {
        const char* path;
        const char* reason;
    } cases[] = {{"assets/fifo.png", "not a regular file"},
                 {"assets/folder.png", "not a regular file"},
                 {"assets/bomb.png", "4097 x 4097 pixels, more than a picture may have"},
                 {"assets/junk.png", "not a PNG picture"},
                 {"assets/cut.png", "the file is cut short"},
                 {"assets/damaged.png", "a damaged IDAT chunk"}};
    for (const auto& c : cases) {
        testsupport::TraceCapture trace;
        EXPECT_EQ(BitmapData::loadPng(c.path), nullptr) << c.path;
        EXPECT_TRUE(trace.contains(c.reason)) << c.path;
    }
    rt::File::setAppFolder(previous);
    fs::remove_all(dir);
}
