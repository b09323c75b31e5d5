/*
 * Loads the configuration files through GameData and checks the records that end up in the
 * fighter, assist and map models. Those models are shared instances that outlive a test, so the
 * fixture empties them, gives the loader an app folder of its own and diverts log lines into log_.
 * load() then runs frames until a callback arrives, and the tests query the models and log_
 * afterwards. Tests on the shipped configuration point the app folder at the source tree before
 * loading. The last test parses single fighter records from strings, without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "FakePlatform.h"
#include "TestRuntime.h"
#include "data/AssisterModel.h"
#include "data/FighterModel.h"
#include "data/FighterVO.h"
#include "data/GameData.h"
#include "data/MapModel.h"
#include "rt/File.h"
#include "rt/Log.h"

namespace fs = std::filesystem;
using qarn::AssisterModel;
using qarn::FighterModel;
using qarn::MapModel;

namespace {

// A copy of the fixture configuration in a folder of its own, used as the app folder.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        fakePlatform();
        testRuntime();
        // The process id and the test name make the folder unique, so test programs running side
        // by side do not share it. MissingOrBrokenFileStopsTheChainWithItsMessage comes here
        // several times with the same name, hence the removal before the copy.
        dir_ = fs::temp_directory_path() /
               ("qarn_catalogue_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::copy(fs::path(QARN_SOURCE_DIR) / "tests/engine_core/fixtures/assets", dir_ / "assets",
                 fs::copy_options::recursive);
        rt::File::setAppFolder(dir_);
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is destroyed.
        previousSink_ = rt::Log::setSink([this](std::string_view l) { log_.emplace_back(l); });
        // Childless elements leave the shared models without records, so whatever a test finds
        // later came from its own load.
        pugi::xml_document empty;
        MapModel::I()->initByXML(empty.append_child("map_config"));
        FighterModel::I()->initByXML(empty.append_child("fighter_config"));
        AssisterModel::I()->initByXML(empty.append_child("assist_config"));
    }
    void TearDown() override {
        rt::Log::setSink(previousSink_);
        fs::remove_all(dir_);
    }

    fs::path config(const char* name) const { return dir_ / "assets/config" / name; }

    struct Outcome {
        // Counts calls of the success callback rather than flagging one, so that a second call
        // would show.
        int backs = 0;
        std::vector<std::string> fails;
    };
    // The files are read on later frames: runs frames until the chain has ended.
    Outcome load() {
        Outcome o;
        qarn::GameData::I()->loadConfig([&] { ++o.backs; }, [&](const std::string& m) { o.fails.push_back(m); });
        // Ends at the first callback of either kind, and after 20 frames at the latest, so a chain
        // that never reports fails the test instead of hanging it.
        for (int i = 0; i < 20 && o.backs == 0 && o.fails.empty(); ++i) testRuntime().step();
        // Two more frames give a surplus callback the chance to show up in the counts.
        testRuntime().step(2);
        return o;
    }
    // Compares whole lines, so a message with anything added before or after it does not count.
    bool logged(const std::string& line) const { return std::find(log_.begin(), log_.end(), line) != log_.end(); }

    fs::path dir_;
    std::vector<std::string> log_;
    rt::Log::Sink previousSink_;
};

}  // namespace

TEST_F(CatalogueTest, ReadsEveryFileAndFillsTheRecords) {
    auto o = load();
    EXPECT_EQ(o.backs, 1);
    EXPECT_TRUE(o.fails.empty());

    auto kaze = FighterModel::I()->getFighter("kaze", true);
    ASSERT_TRUE(kaze);
    EXPECT_EQ(kaze, FighterModel::I()->getFighter("kaze")) << "the shared record, never a copy";
    EXPECT_EQ(kaze->name, "Kaze");
    EXPECT_EQ(kaze->comicType, 1);
    // The query part stays in the url as the record keeps it.
    EXPECT_EQ(kaze->fileUrl, "assets/fighter/kaze.movie?isBoss=true");
    EXPECT_EQ(kaze->startFrame, 1);
    EXPECT_EQ(kaze->faceWinUrl, "assets/face/kaze_w.png");
    EXPECT_EQ(kaze->contactFriends, (std::vector<std::string>{"rin", "toma"}));
    // An empty list reads as one empty string, not as an empty vector, so code that loops over
    // contacts meets a "" entry.
    EXPECT_EQ(kaze->contactEnemys, std::vector<std::string>{""});
    EXPECT_EQ(kaze->says, (std::vector<std::string>{"First quote", "Second quote"}));
    EXPECT_DOUBLE_EQ(kaze->bgmRate, 1);
    // The pick is random, so either quote is accepted. A fighter without quotes, like toma below,
    // gives no value.
    auto say = kaze->getRandSay();
    ASSERT_TRUE(say);
    EXPECT_TRUE(*say == "First quote" || *say == "Second quote");

    auto toma = FighterModel::I()->getFighter("toma");
    ASSERT_TRUE(toma);
    EXPECT_EQ(toma->comicType, 0);
    EXPECT_EQ(toma->startFrame, 0);
    EXPECT_EQ(toma->contactFriends, std::vector<std::string>{""}) << "no contact element";
    EXPECT_FALSE(toma->getRandSay());
    EXPECT_DOUBLE_EQ(toma->bgmRate, 0);
    EXPECT_FALSE(FighterModel::I()->getFighter("x")) << "only fighter elements are entries";
    EXPECT_FALSE(FighterModel::I()->getFighter("nobody"));

    auto fz = AssisterModel::I()->getAssister("fz_a");
    ASSERT_TRUE(fz);
    EXPECT_EQ(fz->faceBigUrl, "assets/face/fz_a_b.png");
    EXPECT_EQ(AssisterModel::I()->getAllAssisters().size(), 2u);
}

// The later entry replaces the earlier one under the same id, so three records remain: kaze, toma
// and "rin (old)". Counting rin in the type list makes sure the replaced entry does not linger
// there as a duplicate.
TEST_F(CatalogueTest, RepeatedIdsKeepTheLaterEntry) {
    load();
    auto rin = FighterModel::I()->getFighter("rin (old)");
    ASSERT_TRUE(rin);
    EXPECT_EQ(rin->name, "Rin again");
    EXPECT_TRUE(logged("rin (old)没有定义bgm!")) << "a fighter frame without music is traced";
    EXPECT_EQ(FighterModel::I()->getAllFighters().size(), 3u);

    // kaze and rin have comicType 1, toma has 0.
    auto type1 = FighterModel::I()->getFighters(1);
    EXPECT_EQ(type1.size(), 2u);
    EXPECT_EQ(std::count(type1.begin(), type1.end(), rin), 1);
    // With -1 the type does not filter: kaze is found although its type is 1. The predicate alone
    // narrows the list to the records with music.
    auto withMusic = FighterModel::I()->getFighters(-1, [](const qarn::FighterVO& f) { return !f.bgm.empty(); });
    ASSERT_EQ(withMusic.size(), 1u);
    EXPECT_EQ(withMusic[0]->id, "kaze");
}

TEST_F(CatalogueTest, StagesKeepFileOrder) {
    load();
    auto& maps = MapModel::I()->getAllMaps();
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0]->id, "random");
    // An entry may come without a movie; its fileUrl is then empty.
    EXPECT_TRUE(maps[0]->fileUrl.empty());
    auto map0 = MapModel::I()->getMap("map0");
    ASSERT_TRUE(map0);
    EXPECT_EQ(map0->fileUrl, "assets/map/map0.movie");
    EXPECT_EQ(map0->picUrl, "assets/map/map0.png");
    EXPECT_EQ(map0->picUrl, "assets/map/map0.png");
    EXPECT_EQ(map0->bgm, "assets/bgm/map0.mp3");
    EXPECT_FALSE(MapModel::I()->getMap("map9"));
}

// The cases also pin down the reading order. Without fighter.xml no fighter is there, while a
// failure in any of the other files leaves kaze loaded, so fighters come before those. Maps are
// filled only in the mission.xml case, so map.xml is read after the assist and select files and
// before mission.xml.
TEST_F(CatalogueTest, MissingOrBrokenFileStopsTheChainWithItsMessage) {
    struct Case {
        const char* file;
        bool missing;  // else: present but not well-formed
        const char* message;
        bool fightersRead;
    };
    const Case cases[] = {
        {"map.xml", true, "读取地图场景数据出错", true},
        {"fighter.xml", true, "读取人物数据出错", false},
        {"assist.xml", false, "读取辅助角色数据出错", true},
        {"select.xml", false, "读取选人场景数据出错", true},
        {"mission.xml", true, "读取头卡数据出错", true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Runs the fixture's own steps by hand to get a fresh copy of the files and empty models
        // for each case. The framework's SetUp has already run and its TearDown still follows, so
        // the pairs stay balanced. log_ keeps its lines from case to case, which does no harm
        // because the five messages differ.
        TearDown();
        SetUp();
        // The other branch writes a file whose closing tag does not match the open element, which
        // the parser rejects.
        if (c.missing)
            fs::remove(config(c.file));
        else
            std::ofstream(config(c.file)) << "<root><unclosed></root>";
        auto o = load();
        EXPECT_EQ(o.backs, 0);
        // Comparing the whole vector demands exactly one message, not just the presence of the
        // right one.
        EXPECT_EQ(o.fails, std::vector<std::string>{c.message});
        EXPECT_TRUE(logged(c.message));
        EXPECT_EQ(static_cast<bool>(FighterModel::I()->getFighter("kaze")), c.fightersRead);
        bool mapsRead = std::string(c.file) == "mission.xml";
        EXPECT_EQ(MapModel::I()->getAllMaps().empty(), !mapsRead) << "later files are not read";
    }
}

TEST_F(CatalogueTest, WithoutFailureCallbackAFailureOnlyLogs) {
    fs::remove(config("assist.xml"));
    int backs = 0;
    qarn::GameData::I()->loadConfig([&] { ++backs; }, nullptr);
    // With no failure callback there is nothing to wait for, so a fixed number of frames is run.
    testRuntime().step(10);
    EXPECT_EQ(backs, 0);
    EXPECT_TRUE(logged("读取辅助角色数据出错"));
}

TEST_F(CatalogueTest, ShippedConfigurationIsReadable) {
    // Replaces the folder set by SetUp. TearDown still deletes just dir_, so the source tree is
    // not touched.
    rt::File::setAppFolder(QARN_SOURCE_DIR);
    auto o = load();
    EXPECT_EQ(o.backs, 1);
    EXPECT_TRUE(o.fails.empty());
    // 1 for a movie of one fighter; a movie holding several gives each record its own.
    std::set<std::pair<std::string, int>> records;
    for (const auto& [id, record] : FighterModel::I()->getAllFighters()) {
        EXPECT_FALSE(record->fileUrl.empty()) << id;
        EXPECT_GE(record->startFrame, 1) << id;
        // emplace reports false in second when the pair is already there. Two fighters may share a
        // movie, but not both the movie and the start frame.
        EXPECT_TRUE(records.emplace(record->fileUrl, record->startFrame).second) << id << " starts where another record does";
    }
    auto dodge = FighterModel::I()->getFighter("dodgeFighter");
    ASSERT_TRUE(dodge);
    EXPECT_EQ(dodge->fileUrl, "assets/fighter/dodgeFighter.movie");
    auto map0 = MapModel::I()->getMap("map0");
    ASSERT_TRUE(map0);
    EXPECT_EQ(map0->fileUrl, "assets/map/map0.movie");
    EXPECT_EQ(map0->picUrl, "assets/map/map0.png");
    pugi::xml_document preload;
    auto text = rt::File::readText("assets/config/preload.xml");
    ASSERT_TRUE(text);
    ASSERT_TRUE(preload.load_string(text->c_str()));
    // A missing element or attribute gives an empty string in pugixml, so the comparison fails
    // without a crash.
    EXPECT_STREQ(preload.document_element().child("bgm").attribute("path").value(), "assets/bgm");
    EXPECT_STREQ(preload.document_element().child("sound").attribute("path").value(), "assets/sounds");
}

// Every shipped fighter's shown name has an English name, with its Chinese one beside it
// where it has one.
TEST_F(CatalogueTest, EveryShippedFighterHasAnEnglishName) {
    rt::File::setAppFolder(QARN_SOURCE_DIR);
    ASSERT_EQ(load().backs, 1);
    // Names are UTF-8. Taking the bytes as unsigned char matters because isalpha is undefined for
    // negative values, which bytes above 127 would be where char is signed.
    for (const auto& [id, f] : FighterModel::I()->getAllFighters())
        EXPECT_TRUE(std::any_of(f->name.begin(), f->name.end(), [](unsigned char c) { return std::isalpha(c); }))
            << id << ": \"" << f->name << "\"";
}

// Every face and stage picture the shipped catalogue names is there in the built game:
// fighters have all four faces, assists their small, big and win ones, stages their picture.
TEST_F(CatalogueTest, ShippedConfigurationNamesPicturesTheBuildMade) {
    // The names are read from the source tree, but the pictures are looked up under QARN_APP_DIR,
    // where the build puts them.
    rt::File::setAppFolder(QARN_SOURCE_DIR);
    ASSERT_EQ(load().backs, 1);
    std::vector<std::pair<std::string, std::string>> named;  // (record, picture)
    for (const auto& [id, f] : FighterModel::I()->getAllFighters())
        for (const auto* url : {&f->faceUrl, &f->faceBigUrl, &f->faceBarUrl, &f->faceWinUrl}) named.emplace_back(id, *url);
    for (const auto& [id, a] : AssisterModel::I()->getAllAssisters())
        for (const auto* url : {&a->faceUrl, &a->faceBigUrl, &a->faceWinUrl}) named.emplace_back(id, *url);
    for (const auto& m : MapModel::I()->getAllMaps()) named.emplace_back(m->id, m->picUrl);
    // The roster grows movie by movie: at least the two fighters, 23 assists and five stages.
    EXPECT_GE(FighterModel::I()->getAllFighters().size(), 2u);
    EXPECT_GE(AssisterModel::I()->getAllAssisters().size(), 23u);
    EXPECT_GE(MapModel::I()->getAllMaps().size(), 5u);
    // Checks run after collecting, with the record's id in the message, so one run lists all the
    // missing pictures.
    for (const auto& [id, url] : named) {
        EXPECT_FALSE(url.empty()) << id << " names no picture";
        EXPECT_TRUE(fs::is_regular_file(fs::path(QARN_APP_DIR) / url)) << id << ": " << url;
    }
}

// The rate is a percentage in the file and a fraction in the record: 40 reads as 0.4. A missing
// rate gives 0 silently, while text such as "often" gives 0 and a log line containing "bgm rate".
TEST(FighterRecord, AMusicRateThatIsNoNumberReadsAsNoChanceWithATrace) {
    struct Case {
        const char* bgm;
        double rate;
        bool traced;
    } cases[] = {{R"(<bgm url="a.mp3" rate="40"/>)", 0.4, false},
                 {R"(<bgm url="a.mp3"/>)", 0, false},
                 {R"(<bgm url="a.mp3" rate="often"/>)", 0, true}};
    for (const auto& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string((std::string(R"(<fighter id="f" start_frame="1">)") + c.bgm + "</fighter>").c_str()));
        auto record = rt::make<qarn::FighterVO>();
        std::vector<std::string> log;
        auto previous = rt::Log::setSink([&](std::string_view l) { log.emplace_back(l); });
        record->initByXML(doc.document_element());
        // Put back before the checks, since the sink refers to the local log of this pass.
        rt::Log::setSink(previous);
        EXPECT_DOUBLE_EQ(record->bgmRate, c.rate) << c.bgm;
        EXPECT_EQ(std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.find("bgm rate") != l.npos; }),
                  c.traced)
            << c.bgm;
    }
}

