// The face and stage pictures: the catalogue's every picture is drawn from its movie at
// its display size, with the same bytes on every run, and a picture that cannot be drawn
// stops the tool with a message naming it.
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

namespace fs = std::filesystem;
using facegen::FaceGenerator;
using facegen::Picture;
using facegen::PictureList;
using qarn::AssetManager;

namespace {

std::vector<char> readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A folder of its own, removed at the end.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("qarn_facegen_" + std::to_string(::getpid()));
    TempDir() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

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
    const Case cases[] = {
        {"assets/face/dodgeFighter.png", "assets/fighter/dodgeFighter.movie", AssetManager::FACE_SIZE, false},
        {"assets/face/dodgeFighter_big.png", "assets/fighter/dodgeFighter.movie", AssetManager::FACE_BIG_SIZE, false},
        {"assets/face/dodgeFighter_bar.png", "assets/fighter/dodgeFighter.movie", AssetManager::FACE_BAR_SIZE, false},
        {"assets/face/dodgeFighter_win.png", "assets/fighter/dodgeFighter.movie", AssetManager::FACE_WIN_SIZE, false},
        {"assets/face/assist/pincerSlamAssist.png", "assets/assist/pincerSlamAssist.movie", AssetManager::FACE_SIZE, false},
        {"assets/face/assist/creepingAuraAssist_big.png", "assets/assist/creepingAuraAssist.movie",
         AssetManager::FACE_BIG_SIZE, false},
        {"assets/map/map0.png", "assets/map/map0.movie", AssetManager::MAP_PIC_SIZE, true},
    };
    for (const auto& c : cases) {
        const Picture* p = find(list, c.url);
        ASSERT_TRUE(p) << c.url;
        EXPECT_EQ(p->movie, c.movie) << c.url;
        EXPECT_EQ(p->size, c.size) << c.url;
        EXPECT_EQ(p->stage, c.stage) << c.url;
    }
    // One fighter with four faces, twenty-three assists with two, five stages.
    EXPECT_EQ(list.size(), 4u + 23 * 2 + 5);
}

TEST(FacePictures, ARunWritesTheSameBytesAsTheBuildDidAndEveryCharacterLooksItsOwn) {
    auto& app = testsupport::headlessApp();
    TempDir dir;
    const auto written = FaceGenerator(app).writeAll(dir.path);
    const auto list = PictureList::fromCatalogue();
    ASSERT_EQ(written.size(), list.size());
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

TEST(FacePictures, APictureThatCannotBeDrawnIsAnErrorNamingIt) {
    auto& app = testsupport::headlessApp();
    struct Case {
        Picture picture;
        const char* reason;
    };
    const Case cases[] = {
        {{"assets/face/x.png", "assets/fighter/missing.movie", AssetManager::FACE_SIZE, false}, "does not load"},
        {{"assets/face/x.png", "assets/test/sample.movie", AssetManager::FACE_SIZE, false}, "draws no face picture"},
        {{"assets/map/x.png", "assets/assist/pincerSlamAssist.movie", AssetManager::MAP_PIC_SIZE, true},
         "the stage has no layer map"},
        {{"assets/face/x.png", "assets/assist/pincerSlamAssist.movie", {0, 0}, false}, "assets/face/x.png"},
    };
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
    auto write = [&](const char* name, const char* text) { std::ofstream(dir.path / "assets/config" / name) << text; };
    write("fighter.xml", R"(<fighter_config><fighter id="ghost"><face url="assets/face/ghost.png"/></fighter></fighter_config>)");
    write("assist.xml", "<assist_config/>");
    write("map.xml", "<map_config/>");
    rt::File::setAppFolder(dir.path);
    auto message = [] {
        try {
            PictureList::fromCatalogue();
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(), "ghost names the picture assets/face/ghost.png but no movie to draw it from");
    write("fighter.xml", "<fighter_config><fighter id=");
    EXPECT_NE(message().find("assets/config/fighter.xml is not well-formed"), std::string::npos) << message();
    fs::remove(dir.path / "assets/config/map.xml");
    write("fighter.xml", "<fighter_config/>");
    EXPECT_NE(message().find("assets/config/map.xml cannot be read"), std::string::npos) << message();
    rt::File::setAppFolder(QARN_APP_DIR);
}
