/*
 * Runs the course model through whole courses and checks what it writes for the fight: the
 * computer's picks, the map, the score, the computer level and the trace log. Two models are in
 * play: the shared one behind MessionModel::I(), filled by the configuration chain, and a private
 * one on which the tests start their runs. A run begins with start(), which sets mode and fighter,
 * resets the model and sets up stage 0; messionComplete() then moves it on. The results land in
 * the global GameData, which outlives a test, so SetUp puts the picks and settings back before
 * each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "data/FighterModel.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/MessionModel.h"
#include "data/SelectVO.h"
#include "lumo/utils/LumoUtils.h"
#include "rt/File.h"
#include "rt/Log.h"
#include "rt/Random.h"
#include "ConfigReading.h"

using qarn::GameData;
using qarn::GameMode;
using qarn::MessionModel;
using qarn::MessionVO;
using qarn::SelectVO;
using Ids = std::vector<std::optional<std::string>>;

namespace {

constexpr const char* kFixtures = QARN_SOURCE_DIR "/tests/engine_courses/fixtures";

// The fixture catalogue and courses read through the configuration chain, a fresh course
// model over the same courses, and clean picks.
class CoursesTest : public ::testing::Test {
protected:
    // The app folder comes first because the chain reads its files from there. The sink is swapped
    // before the first assertion, so TearDown has a sink to restore even when reading fails. The
    // log is emptied last, which lets tests compare it whole without the lines that reading wrote.
    void SetUp() override {
        rt::File::setAppFolder(kFixtures);
        previousSink_ = rt::Log::setSink([this](std::string_view l) { log_.emplace_back(l); });
        ASSERT_TRUE(readConfiguration());
        // Parses the course file a second time, so model_ has courses of its own and not those
        // behind MessionModel::I().
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((std::string(kFixtures) + "/assets/config/mission.xml").c_str()));
        model_->initByXML(doc.document_element());

        auto* data = GameData::I();
        // start() writes through player 1's picks, so they must exist. Player 2's are left null:
        // setting up a stage has to create them.
        data->p1Select = rt::make<SelectVO>();
        data->p2Select = nullptr;
        data->selectMap.clear();
        data->score = 0;
        // Differs from the 6 a new model starts with, so a test can tell a copied setting from the
        // initial level.
        data->config->AI_level = 2;
        log_.clear();
    }
    void TearDown() override {
        // The sink captured this test object; left in place, a later trace would write to a
        // destroyed log_.
        rt::Log::setSink(previousSink_);
        GameMode::currentMode = 0;
    }

    // Starts a run as the menu and the select screen do.
    bool start(int mode, const char* p1First) {
        // The fighter decides the comic type through the catalogue and the mode decides the kind,
        // and the two together pick the course: "toma" leads to type 0, "kaze" to type 1. p1First
        // must not be null, as it becomes a string; a test without a fighter writes the optional
        // itself.
        GameMode::currentMode = mode;
        GameData::I()->p1Select->fighter1 = p1First;
        model_->reset();
        return model_->initMession();
    }
    // Valid only once a stage has been set up or the test has made the picks itself.
    SelectVO& p2() { return *GameData::I()->p2Select; }
    Ids p2Fighters() { return {p2().fighter1, p2().fighter2, p2().fighter3}; }
    // Matches a whole line, not a part of one.
    bool logged(const std::string& line) const { return std::find(log_.begin(), log_.end(), line) != log_.end(); }

    std::shared_ptr<MessionModel> model_ = rt::make<MessionModel>();
    std::vector<std::string> log_;
    rt::Log::Sink previousSink_;
};

}  // namespace

TEST_F(CoursesTest, TheChainReadsTheCoursesInFileOrder) {
    auto& courses = MessionModel::I()->getMessions();
    ASSERT_EQ(courses.size(), 4u) << "only design elements are courses";
    EXPECT_EQ(courses[1]->comicType, 0);
    EXPECT_EQ(courses[1]->gameMode, MessionVO::SINGLE);
    EXPECT_EQ(courses[0]->stageList.size(), 8u);

    auto team0 = MessionModel::I()->getMession(0, MessionVO::TEAM);
    // Compares pointers, so it must be the very same course and not one with equal contents.
    EXPECT_EQ(team0, courses[0]) << "the first matching course, not the later one";
    EXPECT_EQ(MessionModel::I()->getMession(1, MessionVO::TEAM), courses[2]);
    // No match gives null, which is how initMession() comes to refuse a run.
    EXPECT_FALSE(MessionModel::I()->getMession(1, MessionVO::SINGLE));
    // The link back to the course is weak: the course owns its stages, and a strong link would
    // keep both alive for good.
    for (auto& stage : team0->stageList) EXPECT_EQ(stage->mession.lock(), team0);

    // This empties the shared model; the next SetUp fills it again through the chain.
    pugi::xml_document empty;
    MessionModel::I()->initByXML(empty.append_child("mession"));
    EXPECT_TRUE(MessionModel::I()->getMessions().empty()) << "reading replaces the courses";
}

TEST_F(CoursesTest, StageAttributesAndRates) {
    struct Case {
        size_t stage;
        std::vector<std::string> fighters;
        const char* assister;
        const char* map;
        double attackRate;
        double hpRate;
    };
    // A rate counts only as a finite number above zero and otherwise reads as 1, so a faulty entry
    // can't give a fighter zero or endless strength. Spaces around the number are accepted, as
    // stage 3's 0.5 shows.
    const Case cases[] = {
        {0, {"a1", "a2", "a3"}, "fz_a", "m0", 1.5, 2},
        {1, {"b1", "b2"}, "", "m1", 1, 1},  // attackRate 0, hpRate and assister missing
        {2, {"c1"}, "fz_c", "m2", 1, 1},    // attackRate negative, hpRate not a number
        {3, {"d1", "d2", "d3"}, "fz_d", "m3", 0.5, 1},  // attackRate padded, hpRate infinite
    };
    // The reference stays valid because model_ keeps the course alive after the returned pointer
    // is gone.
    auto& stages = model_->getMession(0, MessionVO::TEAM)->stageList;
    for (auto& c : cases) {
        SCOPED_TRACE(c.stage);
        auto& s = *stages[c.stage];
        EXPECT_EQ(s.fighters, c.fighters);
        EXPECT_EQ(s.assister, c.assister);
        EXPECT_EQ(s.map, c.map);
        EXPECT_DOUBLE_EQ(s.attackRate, c.attackRate);
        EXPECT_DOUBLE_EQ(s.hpRate, c.hpRate);
    }
    EXPECT_TRUE(model_->getMession(0, MessionVO::SINGLE)->stageList[1]->fighters.empty())
        << "a stage without a fighter attribute lists no candidates";
}

TEST_F(CoursesTest, TeamStageGivesTheComputerItsListedTeam) {
    ASSERT_TRUE(start(GameMode::TEAM_ACRADE, "toma"));
    EXPECT_EQ(model_->getCurrentMession(), model_->getMession(0, MessionVO::TEAM));
    EXPECT_EQ(model_->getCurrentMessionStage(), model_->getCurrentMession()->stageList[0]);
    EXPECT_EQ(p2Fighters(), (Ids{"a1", "a2", "a3"}));
    EXPECT_EQ(p2().fuzhu, "fz_a");
    EXPECT_EQ(GameData::I()->selectMap, "m0");

    // Two listed fighters: the third place becomes none, and a missing assist empty text.
    model_->messionComplete();
    // messionComplete() moved the run to stage 1 and set it up by itself; no second initMession()
    // is needed.
    EXPECT_EQ(p2Fighters(), (Ids{"b1", "b2", std::nullopt}));
    EXPECT_EQ(p2().fuzhu, "");
    EXPECT_EQ(GameData::I()->selectMap, "m1");
    // Both sides' picks are traced at set-up. Null means no pick was made, while "" is an assist
    // the stage left out.
    EXPECT_TRUE(logged("p1::{\"select\":{\"fighter1\":\"toma\",\"fighter2\":null,\"fighter3\":null,\"fuzhu\":null}}"));
    EXPECT_TRUE(logged("p2::{\"select\":{\"fighter1\":\"b1\",\"fighter2\":\"b2\",\"fighter3\":null,\"fuzhu\":\"\"}}"));
}

TEST_F(CoursesTest, TeamStageWithMoreThanThreeFightersFieldsTheFirstThree) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((std::string(kFixtures) + "/assets/config/mission.xml").c_str()));
    // SetUp cleared the log after its own reading, so a throwaway model reads the file again to
    // bring the warning back. It comes from reading, before any stage is set up.
    rt::make<MessionModel>()->initByXML(doc.document_element());
    EXPECT_EQ(log_, std::vector<std::string>{"MessionVO.initByXML : a team stage lists more than three fighters, only "
                                             "the first three fight: k1,k2,k3,k4"});
    ASSERT_TRUE(start(GameMode::TEAM_VS_CPU, "kaze")) << "any team mode picks the team course";
    EXPECT_EQ(p2Fighters(), (Ids{"k1", "k2", "k3"}));
}

TEST_F(CoursesTest, SingleStageDrawsOneCandidateAndKeepsTheOtherPlaces) {
    const std::set<std::string> candidates = {"s1", "s2", "s3", "s4", "s5"};
    std::set<std::string> drawn;
    // Seeding on each round makes the draws repeatable. Odd seeds play the arcade mode and even
    // ones survivor, and both must use the single course.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        rt::seedRandom(seed);
        // New picks on each round, with places 2 and 3 filled beforehand, show that a single stage
        // writes only the first place.
        GameData::I()->p2Select = rt::make<SelectVO>();
        p2().fighter2 = "kept2";
        p2().fighter3 = "kept3";
        ASSERT_TRUE(start(seed % 2 ? GameMode::SINGLE_ACRADE : GameMode::SURVIVOR, "toma"));
        ASSERT_TRUE(p2().fighter1);
        EXPECT_TRUE(candidates.count(*p2().fighter1)) << *p2().fighter1;
        drawn.insert(*p2().fighter1);
        EXPECT_EQ(p2().fighter2, "kept2");
        EXPECT_EQ(p2().fighter3, "kept3");
        EXPECT_EQ(GameData::I()->selectMap, "ms0");
    }
    // Asks for three different fighters out of five, since 40 draws need not reach them all.
    EXPECT_GT(drawn.size(), 2u) << "the draw varies";

    // A stage without candidates gives the computer no first fighter.
    model_->messionComplete();
    // An empty candidate list clears the first place instead of leaving the fighter of the stage
    // before.
    EXPECT_FALSE(p2().fighter1);
    EXPECT_EQ(p2().fighter2, "kept2");
}

TEST_F(CoursesTest, StageByStageThroughAnEightStageCourse) {
    GameData::I()->score = 1234;
    ASSERT_TRUE(start(GameMode::TEAM_ACRADE, "toma"));
    EXPECT_EQ(GameData::I()->score, 0) << "reset clears the score";
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(model_->getCurrentStageNumber(), n);
        EXPECT_EQ(GameData::I()->selectMap, "m" + std::to_string(n));
        // True as soon as the last stage is the current one, not after it has been won: with eight
        // stages that is number 7.
        EXPECT_EQ(model_->missionAllComplete(), n == 7);
        if (n < 7) model_->messionComplete();
    }
    EXPECT_EQ(p2Fighters(), (Ids{"h1", "h2", "h3"}));

    // A marker value: had the call past the end set up a stage again, the map would no longer read
    // "untouched".
    GameData::I()->selectMap = "untouched";
    log_.clear();
    model_->messionComplete();
    EXPECT_EQ(log_, std::vector<std::string>{"mission all over!!!"});
    EXPECT_EQ(model_->getCurrentStageNumber(), 7);
    EXPECT_EQ(GameData::I()->selectMap, "untouched");

    model_->reset();
    EXPECT_EQ(model_->getCurrentStageNumber(), 0);
    // After reset() there is no course until initMession() picks one again.
    EXPECT_FALSE(model_->getCurrentMession());
    EXPECT_FALSE(model_->getCurrentMessionStage());
}

TEST_F(CoursesTest, ComputerLevelIsSixUntilACourseStageCopiesTheSettings) {
    GameMode::currentMode = GameMode::SINGLE_VS_CPU;
    EXPECT_EQ(model_->AI_LEVEL, 6) << "a versus-computer fight before any arcade run";
    ASSERT_TRUE(start(GameMode::TEAM_ACRADE, "toma"));
    EXPECT_EQ(model_->AI_LEVEL, 2);
    GameData::I()->config->AI_level = 5;
    GameMode::currentMode = GameMode::SINGLE_VS_CPU;
    EXPECT_EQ(model_->AI_LEVEL, 2) << "changed settings count from the next stage set-up";
    // Back to the mode of the run before moving on, since set-up reads the current mode to choose
    // the kind of course.
    GameMode::currentMode = GameMode::TEAM_ACRADE;
    model_->messionComplete();
    EXPECT_EQ(model_->AI_LEVEL, 5);
}

TEST_F(CoursesTest, AStageThatCannotBeSetUpLeavesThePicks) {
    struct Case {
        const char* name;
        int mode;
        std::optional<std::string> p1First;
        std::string trace;
    };
    const Case cases[] = {
        {"no single course for comic type 1", GameMode::SINGLE_ACRADE, "kaze",
         "MessionModel.initMession : no course for comic type 1 and kind 1"},
        {"fighter not in the catalogue", GameMode::TEAM_ACRADE, "nobody",
         "MessionModel.initMession : player 1's first fighter is not in the catalogue: nobody"},
        {"no first fighter", GameMode::TEAM_ACRADE, std::nullopt,
         "MessionModel.initMession : player 1's first fighter is not in the catalogue: null"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case first sets up a good stage, so there are picks, a map and a level that the
        // failure must leave alone.
        ASSERT_TRUE(start(GameMode::TEAM_ACRADE, "toma"));
        // Raised after the good start: a failed set-up that still copied the settings would show 4
        // and not 2.
        GameData::I()->config->AI_level = 4;
        GameMode::currentMode = c.mode;
        GameData::I()->p1Select->fighter1 = c.p1First;
        log_.clear();
        // Called directly and not through start(), whose reset() would already have dropped the
        // course. Here the failed call itself has to clear it.
        EXPECT_FALSE(model_->initMession());
        EXPECT_EQ(log_, std::vector<std::string>{c.trace});
        EXPECT_FALSE(model_->getCurrentMession());
        EXPECT_FALSE(model_->getCurrentMessionStage());
        EXPECT_TRUE(model_->missionAllComplete()) << "no course: nothing is left to play";
        EXPECT_EQ(p2Fighters(), (Ids{"a1", "a2", "a3"})) << "the picks stay";
        EXPECT_EQ(GameData::I()->selectMap, "m0");
        EXPECT_EQ(model_->AI_LEVEL, 2);
        // The next case's good start copies this value and expects 2 again.
        GameData::I()->config->AI_level = 2;
    }

    // Without player 1's picks at all.
    GameData::I()->p1Select = nullptr;
    EXPECT_FALSE(model_->initMession());
}

TEST(SelectVO, PicksInOrderTextAndFieldsByName) {
    SelectVO picks;
    EXPECT_EQ(picks.toString(), R"({"select":{"fighter1":null,"fighter2":null,"fighter3":null,"fuzhu":null}})");
    picks.fighter1 = "kaze";
    picks.fighter3 = "rin";
    EXPECT_EQ(picks.getSelectFighters(), (std::vector<std::string>{"kaze", "rin"}));
    picks.fighter2 = "";
    EXPECT_EQ(picks.getSelectFighters(), (std::vector<std::string>{"kaze", "rin"})) << "empty text is not a pick";
    EXPECT_TRUE(picks.isSelected("rin"));
    // Looks at the places as they are, so the empty text in fighter2 counts here although
    // getSelectFighters() skips it.
    EXPECT_TRUE(picks.isSelected(""));
    EXPECT_FALSE(picks.isSelected("toma"));
    picks.fuzhu = "fz_a";
    EXPECT_EQ(picks.toString(), R"({"select":{"fighter1":"kaze","fighter2":"","fighter3":"rin","fuzhu":"fz_a"}})");

    // As LAN play writes a side's picks: null clears a place, other values become text.
    auto o = rt::make<rt::Object>();
    o->set("fighter1", nullptr);
    o->set("fighter2", "toma");
    o->set("fuzhu", 7);
    // Only the names present in the object are written, so fighter3 keeps "rin".
    lumo::LumoUtils::setValueByObject(picks, rt::Value(o));
    EXPECT_FALSE(picks.fighter1);
    EXPECT_EQ(picks.fighter2, "toma");
    EXPECT_EQ(picks.fighter3, "rin");
    EXPECT_EQ(picks.fuzhu, "7");
    EXPECT_TRUE(lumo::LumoUtils::getByName(picks, "fighter1").isNull());
}

TEST_F(CoursesTest, AStageWithAnIdThatIsNotTextTracesAndLeavesThePicks) {
    struct Case {
        const char* name;
        std::vector<std::string> fighters;
        std::string assister;
        std::string map;
    };
    // Each row spoils one id: bytes that never occur in UTF-8, then a two-byte and a three-byte
    // sequence cut short.
    const Case cases[] = {
        {"a fighter id", {"b1", "b\xff\xfe"}, "fz_b", "m1"},
        {"the assist id", {"b1"}, "fz\xc3", "m1"},
        {"the stage id", {"b1"}, "fz_b", "m\xe4\xb8"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(start(GameMode::TEAM_ACRADE, "toma"));
        auto& stage = *model_->getMession(0, MessionVO::TEAM)->stageList[1];
        // A copy by value, because the stage is edited in place and the next case needs it as it
        // was read.
        const auto saved = stage;
        stage.fighters = c.fighters;
        stage.assister = c.assister;
        stage.map = c.map;
        GameData::I()->config->AI_level = 4;
        log_.clear();
        model_->messionComplete();
        EXPECT_TRUE(logged("MessionModel.initMession : stage 1 of the course holds an id that is not valid UTF-8 text"));
        // In the last row the fighters and the assist are valid and still not written: all the ids
        // are checked before the first pick changes.
        EXPECT_EQ(p2Fighters(), (Ids{"a1", "a2", "a3"})) << "the picks stay";
        EXPECT_EQ(p2().fuzhu, "fz_a");
        EXPECT_EQ(GameData::I()->selectMap, "m0");
        EXPECT_EQ(model_->AI_LEVEL, 2);
        stage.fighters = saved.fighters;
        stage.assister = saved.assister;
        stage.map = saved.map;
        GameData::I()->config->AI_level = 2;
    }
}
