// The face and stage pictures: the catalogue's every picture is drawn from its movie at
// its display size, with the same bytes on every run, the win pictures and the title's key
// art as whole figures, and a picture that cannot be drawn stops the tool with a message
// naming it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

#include "ctrl/AssetManager.h"
#include "rt/File.h"
#include "support/HeadlessApp.h"
#include "tools/facegen/FaceGenerator.h"
#include "tools/facegen/PictureList.h"
#include "ui/movies/CastArt.h"
#include "ui/movies/GuideArt.h"
#include "ui/movies/TitleKeyArt.h"

namespace fs = std::filesystem;
using facegen::FaceGenerator;
using facegen::Picture;
using facegen::PictureList;
using qarn::AssetManager;
using qarn::uimovies::CastArt;
using qarn::uimovies::GuideArt;
using qarn::uimovies::TitleKeyArt;

namespace {

// A file that cannot be opened gives an empty vector, not an error, so two missing files would
// compare equal. The catalogue loop therefore needs its check for empty bytes before it compares.
std::vector<char> readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A folder of its own, removed at the end.
struct TempDir {
    // The process id keeps test processes that run side by side out of each other's folder. Two of
    // these alive in one process would share the path, and the second would wipe the first one's
    // files.
    fs::path path = fs::temp_directory_path() / ("qarn_facegen_" + std::to_string(::getpid()));
    TempDir() {
        // An earlier process with the same id may have left files here, and a check could then
        // read an old picture as a new one.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

// The pointer goes into the caller's list, so it holds only while that list lives unchanged. It is
// null when no record has the url.
const Picture* find(const std::vector<Picture>& list, const std::string& url) {
    for (const auto& p : list)
        if (p.url == url) return &p;
    return nullptr;
}

}  // namespace

TEST(FacePictures, TheShippedCatalogueNamesEveryFaceOfTheRosterAndTheStagePicture) {
    testsupport::headlessApp();
    const auto list = PictureList::fromCatalogue();
    struct Case {
        const char* url;
        const char* movie;
        rt::Point size;
        bool stage;
    };
    // The cases cover the four sizes of a fighter, the three of an assist, each on a different
    // assist, and the stage flag, which is true for the map picture alone.
    const Case cases[] = {
        {"assets/face/dodgeFighter.png", "assets/fighter/dodgeFighter.movie", AssetManager::FACE_SIZE, false},
        {"assets/face/dodgeFighter_big.png", "assets/fighter/dodgeFighter.movie", AssetManager::FACE_BIG_SIZE, false},
        {"assets/face/dodgeFighter_bar.png", "assets/fighter/dodgeFighter.movie", AssetManager::FACE_BAR_SIZE, false},
        {"assets/face/dodgeFighter_win.png", "assets/fighter/dodgeFighter.movie", AssetManager::FACE_WIN_SIZE, false},
        {"assets/face/assist/pincerSlamAssist.png", "assets/assist/pincerSlamAssist.movie", AssetManager::FACE_SIZE, false},
        {"assets/face/assist/creepingAuraAssist_big.png", "assets/assist/creepingAuraAssist.movie",
         AssetManager::FACE_BIG_SIZE, false},
        {"assets/face/assist/stoneGripAssist_win.png", "assets/assist/stoneGripAssist.movie",
         AssetManager::FACE_WIN_SIZE, false},
        {"assets/map/map0.png", "assets/map/map0.movie", AssetManager::MAP_PIC_SIZE, true},
    };
    for (const auto& c : cases) {
        const Picture* p = find(list, c.url);
        // Fatal, because p is dereferenced in the next lines.
        ASSERT_TRUE(p) << c.url;
        EXPECT_EQ(p->movie, c.movie) << c.url;
        EXPECT_EQ(p->size, c.size) << c.url;
        EXPECT_EQ(p->stage, c.stage) << c.url;
    }
    // At least two fighters with four faces, twenty-three assists with three and five stages
    // (the roster grows movie by movie).
    EXPECT_GE(list.size(), 2u * 4 + 23 * 3 + 5);
}

TEST(FacePictures, ARunWritesTheSameBytesAsTheBuildDidAndEveryCharacterLooksItsOwn) {
    auto& app = testsupport::headlessApp();
    TempDir dir;
    const auto written = FaceGenerator(app).writeAll(dir.path);
    const auto list = PictureList::fromCatalogue();
    // Asserted before the last three paths are cut off: with a matching size there are at least
    // three elements to step back over from the end.
    ASSERT_EQ(written.size(), list.size() + 3);
    const std::vector<std::string> screens(written.end() - 3, written.end());
    EXPECT_EQ(screens, (std::vector<std::string>{std::string(TitleKeyArt::PATH), std::string(CastArt::PATH),
                                                 std::string(GuideArt::PATH)}))
        << "the screens' pictures after the catalogue's";
    for (const auto& path : screens)
        EXPECT_EQ(readFile(dir.path / path), readFile(fs::path(QARN_APP_DIR) / path)) << path;
    // Keeps each small face by its whole file, so two equal files fall into one entry. With 25
    // faces and one shared pair the set holds 24, and the comparison after the loop fails.
    std::set<std::vector<char>> smallFaces;
    int faces = 0;
    for (const auto& picture : list) {
        SCOPED_TRACE(picture.url);
        const auto bytes = readFile(dir.path / picture.url);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes, readFile(fs::path(QARN_APP_DIR) / picture.url)) << "another run drew other bytes";
        auto pixels = rt::BitmapData::loadPng(picture.url);
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels->width(), int(picture.size.x));
        EXPECT_EQ(pixels->height(), int(picture.size.y));
        if (picture.size == AssetManager::FACE_SIZE) {
            ++faces;
            smallFaces.insert(bytes);
        }
    }
    EXPECT_EQ(int(smallFaces.size()), faces) << "two characters share a portrait";
}

// A whole figure stands on the bottom edge of a transparent picture, in the middle: the
// win picture, and each figure of the key art, the lead the tallest; a portrait fills its
// picture.
TEST(FacePictures, WinPicturesAndTheKeyArtAreWholeFiguresStandingOnTheirBottomEdge) {
    auto& app = testsupport::headlessApp();
    FaceGenerator generator(app);
    // The lowest opaque row, the highest, and the opaque columns' middle.
    struct Extent {
        // -1 stands for no row found, so a check that bottom is below 0 means the scanned strip
        // holds nothing solid.
        int top = -1, bottom = -1;
        double middle = 0;
    };
    // Scans the columns from x0 up to, but not including, x1 over the full height. A pixel counts
    // when its alpha is above 0x80, about half, so a faint glow or a soft edge does not stretch
    // the figure.
    auto extent = [](const rt::BitmapData& b, int x0, int x1) {
        Extent e;
        double sum = 0, count = 0;
        // Rows run downwards, so the first hit fixes top and each later one overwrites bottom.
        for (int y = 0; y < b.height(); ++y)
            for (int x = x0; x < x1; ++x)
                if (b.getPixel32(x, y) >> 24 > 0x80) {
                    if (e.top < 0) e.top = y;
                    e.bottom = y;
                    // Every solid pixel adds its column, so the middle is a weighted average:
                    // three pixels in column 10 and one in column 30 give 60 / 4 = 15, not 20. A
                    // thin raised arm therefore moves it little.
                    sum += x;
                    ++count;
                }
        // An empty strip has a count of 0, so the division is skipped for it.
        e.middle = count > 0 ? sum / count : -1;
        return e;
    };
    // The kind "win" asks for the whole figure. The portrait drawn further down takes the same
    // movie and size but leaves the kind out, so the difference in the corner pixel comes from the
    // kind alone.
    const Picture win{"assets/face/dodgeFighter_win.png", "assets/fighter/dodgeFighter.movie",
                      AssetManager::FACE_WIN_SIZE, false, "win"};
    auto pixels = generator.draw(win);
    EXPECT_EQ(pixels->getPixel32(0, 0) >> 24, 0u) << "transparent around the figure";
    const Extent e = extent(*pixels, 0, pixels->width());
    // The last row is height - 1, so the lowest solid row may lie up to 5 rows above it.
    EXPECT_GE(e.bottom, pixels->height() - 6) << "the feet on the bottom edge";
    EXPECT_LE(e.top, pixels->height() / 8) << "as tall as the picture, its glow around it";
    // In a picture 200 wide the middle may lie between 70 and 130.
    EXPECT_NEAR(e.middle, pixels->width() / 2.0, pixels->width() * 0.15);
    auto portrait = generator.draw({"p.png", win.movie, AssetManager::FACE_WIN_SIZE, false});
    EXPECT_EQ(portrait->getPixel32(0, 0) >> 24, 0xFFu) << "a portrait has its backdrop";

    const auto cast = PictureList::keyArtCast(5);
    ASSERT_EQ(cast.size(), 5u);
    // The first member is checked together with its start frame, because a character is a movie
    // and a record in it, not a movie alone.
    EXPECT_EQ(cast[0], (facegen::Character{"assets/fighter/dodgeFighter.movie", 1})) << "the fighters lead, then the assists";
    auto art = generator.drawKeyArt(cast);
    ASSERT_EQ(art->width(), TitleKeyArt::WIDTH);
    // Five figures are measured through three strips, so a strip may hold more than one of them
    // and its top is that of the tallest. The division rounds down, and the right strip takes the
    // columns left over.
    const int third = art->width() / 3;
    const Extent left = extent(*art, 0, third), lead = extent(*art, third, 2 * third),
                 right = extent(*art, 2 * third, art->width());
    for (const Extent& part : {left, lead, right}) EXPECT_GE(part.bottom, art->height() - 8);
    // No figure is sliced by the picture's side: its first and last columns stay clear.
    EXPECT_LT(extent(*art, 0, 1).bottom, 0) << "a figure runs off the left side";
    EXPECT_LT(extent(*art, art->width() - 1, art->width()).bottom, 0) << "a figure runs off the right side";
    // Rows are counted from the top, so a smaller top means a taller figure.
    EXPECT_LT(lead.top, left.top) << "the lead stands tallest";
    EXPECT_LT(lead.top, right.top);
    // With a cast of one the left third must hold no solid pixel, so the figures' places depend on
    // how many there are.
    auto alone = generator.drawKeyArt({cast[0]});
    EXPECT_LT(extent(*alone, 0, third).bottom, 0) << "one character stands alone in the middle";
}

// One movie holding several fighters: each record draws the fighter of the frame after its
// start frame, whatever was drawn before, and a start frame the movie has no frame for is
// an error.
TEST(FacePictures, EachRecordOfAMovieOfSeveralFightersDrawsItsOwnFighter) {
    auto& app = testsupport::headlessApp();
    FaceGenerator generator(app);
    const std::string trio = "assets/fighter/trioFighter.movie";
    // All drawings go through the one generator and the same movie, so a frame left set by one
    // drawing would show up in the next.
    auto drawn = [&](int startFrame, const char* kind) {
        return generator.draw({"p.png", trio, AssetManager::FACE_WIN_SIZE, false, kind, startFrame});
    };
    for (const char* kind : {"face", "win"}) {
        SCOPED_TRACE(kind);
        const auto first = drawn(1, kind), second = drawn(2, kind), third = drawn(3, kind);
        // Being different does not carry over from pair to pair, so each of the three pairs is
        // compared.
        EXPECT_FALSE(first->equals(*second));
        EXPECT_FALSE(second->equals(*third));
        EXPECT_FALSE(first->equals(*third));
        // The third fighter was drawn last, so a root still on its frame would make this picture
        // differ from the first.
        EXPECT_TRUE(drawn(1, kind)->equals(*first)) << "the root is put back after each drawing";
        EXPECT_TRUE(drawn(0, kind)->equals(*first)) << "no start frame: the root as it loads, the first fighter";
    }
    // The casts agree in everything but the second figure's start frame, 2 against 3. Equal
    // pictures would mean that a movie's first record was used for all its figures.
    EXPECT_FALSE(generator.drawCast({{trio, 3}, {trio, 2}})->equals(*generator.drawCast({{trio, 3}, {trio, 3}})))
        << "a record a figure";
    try {
        // The frame drawn is the one after the start frame, so 9 asks for frame 10. The failure
        // line below is reached only if nothing is thrown.
        generator.draw({"assets/face/x.png", trio, AssetManager::FACE_SIZE, false, "face", 9});
        ADD_FAILURE() << "drawn";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("assets/face/x.png from " + trio + ": has no frame 10 for the start frame 9"),
                  std::string::npos)
            << e.what();
    }
}

TEST(FacePictures, APictureThatCannotBeDrawnIsAnErrorNamingIt) {
    auto& app = testsupport::headlessApp();
    struct Case {
        Picture picture;
        const char* reason;
    };
    // The fourth case, with its size of 0 by 0, expects no wording of its own: its reason is the
    // url again, so it asks only that the error names the picture. The others each look for the
    // text of their own cause.
    const Case cases[] = {
        {{"assets/face/x.png", "assets/fighter/missing.movie", AssetManager::FACE_SIZE, false}, "does not load"},
        {{"assets/face/x.png", "assets/test/sample.movie", AssetManager::FACE_SIZE, false}, "draws no face picture"},
        {{"assets/map/x.png", "assets/assist/pincerSlamAssist.movie", AssetManager::MAP_PIC_SIZE, true},
         "the stage has no layer map"},
        {{"assets/face/x.png", "assets/assist/pincerSlamAssist.movie", {0, 0}, false}, "assets/face/x.png"},
        {{"assets/face/x.png", "assets/test/sample.movie", AssetManager::FACE_WIN_SIZE, false, "win"},
         "draws no figure picture"},
    };
    // One generator serves all the cases, so a failed drawing must not keep the next from giving
    // its own message.
    FaceGenerator generator(app);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        try {
            generator.draw(c.picture);
            ADD_FAILURE() << "drawn";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.picture.url + " from " + c.picture.movie), std::string::npos) << what;
            EXPECT_NE(what.find(c.reason), std::string::npos) << what;
        }
    }
}

TEST(FacePictures, ARecordNamingAPictureWithoutAMovieOrAnUnreadableCatalogueStopsTheList) {
    testsupport::headlessApp();
    TempDir dir;
    fs::create_directories(dir.path / "assets/config");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the list is read. Writing a name again replaces the old text.
    auto write = [&](const char* name, const char* text) { std::ofstream(dir.path / "assets/config" / name) << text; };
    write("fighter.xml", R"(<fighter_config><fighter id="ghost"><face url="assets/face/ghost.png"/></fighter></fighter_config>)");
    // The other two catalogues are well-formed but empty, so the fighter record is the only one
    // that can stop the list.
    write("assist.xml", "<assist_config/>");
    write("map.xml", "<map_config/>");
    // This setting outlives the test object, and later tests read the real assets, so the last
    // line has to put it back. The checks in between are EXPECTs, since a failed ASSERT would
    // return before that line.
    rt::File::setAppFolder(dir.path);
    // Builds the list anew on each call, so it sees the files as they are at that moment. If
    // nothing is thrown, "no error" fails the comparison with a readable text.
    auto message = [] {
        try {
            PictureList::fromCatalogue();
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(), "ghost names the picture assets/face/ghost.png but no movie to draw it from");
    // Cut off inside a tag, so the parser has to refuse it before any record is looked at.
    write("fighter.xml", "<fighter_config><fighter id=");
    EXPECT_NE(message().find("assets/config/fighter.xml is not well-formed"), std::string::npos) << message();
    // With the map catalogue gone, the fighter catalogue is made well-formed again. Otherwise its
    // error could be reported in place of the missing file.
    fs::remove(dir.path / "assets/config/map.xml");
    write("fighter.xml", "<fighter_config/>");
    EXPECT_NE(message().find("assets/config/map.xml cannot be read"), std::string::npos) << message();
    rt::File::setAppFolder(QARN_APP_DIR);
}
