/*
 * Exercises a font store keyed by the face name in each font's XML, first by adding parsed fonts
 * directly, then by loading files through the test runtime. Loads finish only as the runtime is
 * stepped, so callbacks and logs are checked after the steps.
 */
#include <gtest/gtest.h>

#include "LumoTestSupport.h"
#include "lumo/loader/BitmapFontLoader.h"

using lumo::BitmapFontLoader;

namespace {

std::shared_ptr<pugi::xml_document> parse(const char* xml) {
    auto doc = std::make_shared<pugi::xml_document>();
    // The parse result is dropped, so malformed text would surface only later, as missing nodes.
    doc->load_string(xml);
    return doc;
}

}  // namespace

TEST(BitmapFontLoader, StoresFontsByFaceReplacingOnesOfTheSameName) {
    auto fonts = std::make_shared<BitmapFontLoader>();
    auto page = rt::BitmapData::make(4, 4);
    auto first = fonts->addFont(*parse("<font><info face='menu' size='9'/></font>"), page);
    EXPECT_EQ(fonts->getFont("menu"), first);
    // The temporary document lives until the end of this statement, which keeps the node valid for
    // the whole call.
    auto second = fonts->addFont(parse("<font><info face='menu' size='12'/></font>")->child("font"), page);
    EXPECT_EQ(fonts->getFont("menu"), second);
    EXPECT_EQ(second->spaceSize(), 12);
    EXPECT_EQ(second->page(), page);
    EXPECT_EQ(fonts->getFont("font1"), nullptr);
    fonts->clear();
    EXPECT_EQ(fonts->getFont("menu"), nullptr);
}

TEST(BitmapFontLoader, LoadsFontFilesInTurnSkippingOnesThatFail) {
    auto& runtime = lumoRuntime();
    LogCapture log;
    auto fonts = std::make_shared<BitmapFontLoader>();
    std::vector<double> reports;
    int done = 0;
    // The page picture is no font file: it does not parse.
    fonts->loadFonts({"assets/font/missing.xml", "assets/font/font1.xml", "assets/font/font1.png"}, [&] { ++done; },
                     [&](double f) { reports.push_back(f); });
    runtime.step(10);
    EXPECT_EQ(done, 1);
    // Each report is files finished over files asked for, and failures count too: 0 of 3, 1 of 3,
    // 2 of 3, then 1.
    EXPECT_EQ(reports, (std::vector<double>{0, 1.0 / 3, 2.0 / 3, 1}));
    EXPECT_TRUE(log.has("BitmapFontLoader.loadXMLFail::assets/font/missing.xml"));
    EXPECT_TRUE(log.has("BitmapFontLoader.loadXMLFail::assets/font/font1.png"));
    auto font = fonts->getFont("font1");
    ASSERT_NE(font, nullptr);
    ASSERT_NE(font->page(), nullptr);
    EXPECT_EQ(font->page()->width(), 512);
}

TEST(BitmapFontLoader, APagePictureThatFailsIsLoggedAndReported) {
    auto& runtime = lumoRuntime();
    LogCapture log;
    auto fonts = std::make_shared<BitmapFontLoader>();
    int backs = 0, fails = 0;
    fonts->loadFont("assets/font/other.xml",
                    parse("<font><info face='other'/><pages><page id='0' file='other.png'/></pages></font>"),
                    [&] { ++backs; }, [&] { ++fails; });
    runtime.step(3);
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(fails, 1);
    // The picture's path joins the folder of the XML path, assets/font/, with the page's file
    // attribute, other.png.
    EXPECT_TRUE(log.has("BitmapFontLoader.loadBpFail::assets/font/other.png"));
    EXPECT_EQ(fonts->getFont("other"), nullptr);

    fonts->loadFonts({}, [&] { ++backs; });
    EXPECT_EQ(backs, 1);  // nothing to load: done at once
}
