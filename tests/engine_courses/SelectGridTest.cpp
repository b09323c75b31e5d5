/*
 * Checks how the select screen's layout file becomes grids of cells with positions, and that the
 * shipped configuration names only listed fighters, assists and maps. The fixture tests read a
 * small layout through the configuration chain into GameData's settings and look at it through
 * layout(). Other layouts arrive by setSelectData(), which acts at once, or by loadSelect(), which
 * needs a runtime step to finish. The shipped configuration is read in a test without the fixture,
 * which sets its own app folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "data/AssisterModel.h"
#include "data/FighterModel.h"
#include "data/MapModel.h"
#include "data/GameData.h"
#include "data/MessionModel.h"
#include "data/SelectStageConfigVO.h"
#include "rt/File.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "ConfigReading.h"

using qarn::GameData;
using qarn::SelectCharListConfigVO;
using qarn::SelectStageConfigVO;

namespace {

constexpr const char* kFixtures = QARN_SOURCE_DIR "/tests/engine_courses/fixtures";

// The fixture layout read through the configuration chain into the settings.
class SelectGridTest : public ::testing::Test {
protected:
    // Unlike a test that compares the whole log, this keeps the lines written while reading,
    // because one test looks for a warning from that moment.
    void SetUp() override {
        rt::File::setAppFolder(kFixtures);
        previousSink_ = rt::Log::setSink([this](std::string_view l) { log_.emplace_back(l); });
        readFixtures();
    }
    // A function of its own so that a test can read the fixture layout again after replacing it.
    void readFixtures() { ASSERT_TRUE(readConfiguration()); }
    // The sink writes to this object's log_, so it has to go before the object does.
    void TearDown() override { rt::Log::setSink(previousSink_); }

    SelectStageConfigVO& layout() { return *GameData::I()->config->select_config; }
    // Finds a cell by its coordinates, since short rows make y * HCount + x the wrong index. The
    // cell must exist in the file.
    const qarn::SelectCharListItemVO& cell(const SelectCharListConfigVO& grid, int x, int y) {
        auto it = std::find_if(grid.list.begin(), grid.list.end(), [&](auto& c) { return c->x == x && c->y == y; });
        EXPECT_NE(it, grid.list.end()) << x << "," << y;
        return **it;
    }
    bool logged(const std::string& line) const { return std::find(log_.begin(), log_.end(), line) != log_.end(); }

    std::vector<std::string> log_;
    rt::Log::Sink previousSink_;
};

}  // namespace

TEST_F(SelectGridTest, GridShapeComesFromTheRows) {
    auto& grid = *layout().charList;
    // The widest row sets the column count: row 1 reaches x = 16. A full 17 by 3 grid would have
    // 51 cells, but only the 30 written ones are listed.
    EXPECT_EQ(grid.HCount, 17);
    EXPECT_EQ(grid.VCount, 3) << "a comment between rows is no row";
    ASSERT_EQ(grid.list.size(), 30u) << "short rows leave their missing columns out";
    for (size_t i = 1; i < grid.list.size(); ++i) {
        auto& a = *grid.list[i - 1];
        auto& b = *grid.list[i];
        // The next cell is either one column on in the same row or column 0 of the next row, so
        // neither a gap nor an empty row can slip in.
        EXPECT_TRUE(b.y == a.y ? b.x == a.x + 1 : b.y == a.y + 1 && b.x == 0) << "row by row, left to right at " << i;
    }
    EXPECT_EQ(grid.list.back()->fighterID, "r2c2");
    EXPECT_EQ(cell(grid, 0, 1).fighterID, "kaze") << "the text, trimmed";
    EXPECT_EQ(cell(grid, 1, 1).fighterID, "") << "an empty element keeps its place";
    EXPECT_EQ(cell(grid, 2, 1).fighterID, "toma");
    EXPECT_EQ(cell(grid, 3, 1).fighterID, "");
    EXPECT_EQ(cell(grid, 16, 1).fighterID, "r1c16");

    auto& assists = *layout().assistList;
    EXPECT_EQ(assists.HCount, 1);
    EXPECT_EQ(assists.VCount, 1);
    ASSERT_EQ(assists.list.size(), 1u);
    EXPECT_EQ(assists.list[0]->fighterID, "fz_a") << "rows and cells are read whatever their element names";
}

TEST_F(SelectGridTest, OffsetsAddTheCellsToTheRows) {
    struct Case {
        int x, y;
        std::optional<rt::Point> offset;
    };
    // No offset is kept apart from an offset of 0,0, hence the optional. Where both row and cell
    // have one, they add up.
    const Case cases[] = {
        {0, 0, std::nullopt},            // neither row nor cell
        {0, 1, rt::Point{5, 20}},        // row -5,20 plus cell 10,0
        {1, 1, rt::Point{-5, 20}},       // the row's alone
        {0, 2, rt::Point{10, 0}},        // the cell's alone
        {1, 2, std::nullopt},            // not two numbers: ignored
        {2, 2, rt::Point{1.5, -2}},      // spaces around the numbers
    };
    auto& grid = *layout().charList;
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(cell(grid, c.x, c.y).offset, c.offset);
    }
    // Written while SetUp read the file. The bad text costs only its own offset; the cell itself
    // stays in the grid.
    EXPECT_TRUE(logged("SelectCharListConfigVO : offset is not two numbers: abc"));
}

TEST_F(SelectGridTest, LayoutAndCellPositions) {
    auto& l = layout();
    EXPECT_DOUBLE_EQ(l.x, 10);
    EXPECT_DOUBLE_EQ(l.y, -20);
    EXPECT_DOUBLE_EQ(l.width, 800);
    EXPECT_DOUBLE_EQ(l.height, 2320);
    EXPECT_DOUBLE_EQ(l.top, 5);
    EXPECT_DOUBLE_EQ(l.bottom, 15);
    EXPECT_DOUBLE_EQ(l.left, 40);
    EXPECT_DOUBLE_EQ(l.right, 30);
    EXPECT_EQ(l.unitSize, (rt::Point{50, 50}));

    auto& grid = *l.charList;
    // The room left after one cell and both margins is shared among the gaps, one fewer than the
    // columns: 680 / 16 = 42.5. Downwards it is 2250 / 2 = 1125.
    EXPECT_DOUBLE_EQ(l.columnStep(grid), (800.0 - 50 - 40 - 30) / 16);
    EXPECT_DOUBLE_EQ(l.rowStep(grid), (2320.0 - 50 - 5 - 15) / 2);
    // Layout origin, margin, steps and offset added up. Column 2 of row 1 lies at x = 10 + 40 + 85
    // - 5 = 130 and y = -20 + 5 + 1125 + 20 = 1130, with -5,20 being the row's offset.
    EXPECT_EQ(l.cellPosition(grid, cell(grid, 2, 1)), (rt::Point{10 + 40 + 2 * 42.5 - 5, -20 + 5 + 1125 + 20}));
    // With a single column there is no gap to divide by, so the step is 0 and not a division by
    // zero.
    EXPECT_DOUBLE_EQ(l.columnStep(*l.assistList), 0) << "one column";
    EXPECT_DOUBLE_EQ(l.rowStep(*l.assistList), 0) << "one row";
}

TEST_F(SelectGridTest, MissingAttributesAndGridsReadAsZeroAndEmpty) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((std::string(kFixtures) + "/assets/config/select_alt.xml").c_str()));
    GameData::I()->setSelectData(doc.document_element());
    auto& l = layout();
    EXPECT_DOUBLE_EQ(l.width, 0);
    EXPECT_DOUBLE_EQ(l.height, 0);
    // -70 / 2 = -35: the step is not clamped, so a width of 0 makes the columns run leftwards.
    EXPECT_DOUBLE_EQ(l.columnStep(*l.charList), (0.0 - 50 - 10 - 10) / 2) << "negative for a wider grid";
    // A layout without an assist grid still gets a grid object, just an empty one.
    ASSERT_TRUE(l.assistList);
    EXPECT_EQ(l.assistList->VCount, 0);
    EXPECT_EQ(l.assistList->HCount, 0);
    EXPECT_TRUE(l.assistList->list.empty());
}

TEST_F(SelectGridTest, LoadSelectReplacesTheLayoutOnALaterFrameOrKeepsIt) {
    struct Case {
        const char* url;
        bool replaces;
    };
    const Case cases[] = {
        {"assets/config/missing.xml", false},
        {"assets/config/select_broken.xml", false},
        {"assets/config/select_alt.xml", true},
    };
    auto& r = runtime();
    for (auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The case before may have replaced the layout; each one has to start from the 17-column
        // grid.
        readFixtures();
        // Holding the old grid keeps its address from being reused, so a different pointer really
        // means a new grid.
        auto before = layout().charList;
        GameData::I()->loadSelect(c.url);
        EXPECT_EQ(layout().charList, before) << "nothing happens before the load completes";
        log_.clear();
        // A single step completes the load, whether it succeeds or fails.
        r.step();
        EXPECT_EQ(logged("loadSelect error!"), !c.replaces);
        EXPECT_EQ(layout().charList != before, c.replaces);
        EXPECT_EQ(layout().charList->HCount, c.replaces ? 3 : 17);
    }
}

TEST(ShippedConfiguration, EveryCourseStageAndEveryGridCellOfBothSelectLayoutsIsListed) {
    rt::File::setAppFolder(QARN_SOURCE_DIR);
    ASSERT_TRUE(readConfiguration());
    // Without a course the loops below would pass without checking anything.
    EXPECT_FALSE(qarn::MessionModel::I()->getMessions().empty());
    for (const auto& course : qarn::MessionModel::I()->getMessions())
        for (const auto& stage : course->stageList) {
            for (const auto& id : stage->fighters) EXPECT_TRUE(qarn::FighterModel::I()->getFighter(id)) << id;
            EXPECT_TRUE(qarn::AssisterModel::I()->getAssister(stage->assister)) << stage->assister;
            EXPECT_TRUE(qarn::MapModel::I()->getMap(stage->map)) << stage->map;
        }
    // The select screen's layout, then the other select mode's, which the fight rules load.
    for (const char* url : {"", "assets/config/salect.xml"}) {
        // The empty name stands for the layout that the chain has just read.
        SCOPED_TRACE(url);
        if (*url) {
            GameData::I()->loadSelect(url);
            runtime().step();
        }
        // Fetched after the load, since loading may have replaced the layout.
        auto& l = *GameData::I()->config->select_config;
        ASSERT_TRUE(l.charList && l.assistList);
        EXPECT_FALSE(l.charList->list.empty());
        // An empty cell holds none (a row filled by later entries); every other names a fighter.
        for (const auto& c : l.charList->list)
            if (!c->fighterID.empty()) EXPECT_TRUE(qarn::FighterModel::I()->getFighter(c->fighterID)) << c->fighterID;
        // As many cells as there are assists, so one missing from the grid is noticed and not only
        // an unknown one.
        EXPECT_EQ(l.assistList->list.size(), qarn::AssisterModel::I()->getAllAssisters().size());
        for (const auto& c : l.assistList->list) EXPECT_TRUE(qarn::AssisterModel::I()->getAssister(c->fighterID)) << c->fighterID;
        // The grid's area was read and lies on the 800 x 600 screen.
        EXPECT_GT(l.width, 0);
        EXPECT_GT(l.height, 0);
        EXPECT_GE(l.x, 0);
        EXPECT_GE(l.y, 0);
        EXPECT_LE(l.x + l.width, 800);
        EXPECT_LE(l.y + l.height, 600);
    }
}

TEST(SelectLayout, AnAttributeThatIsNoNumberKeepsItsDefaultAndAMissingOneReadsZero) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(
        R"(<select_config><stage_setting><layout x="12" width="wide" height="" left="4x"/></stage_setting></select_config>)"));
    // A layout read directly, without the chain or the global settings.
    auto layout = rt::make<SelectStageConfigVO>();
    std::vector<std::string> log;
    auto previous = rt::Log::setSink([&](std::string_view l) { log.emplace_back(l); });
    layout->setByXML(doc.document_element());
    // Restored before the checks, as the temporary sink refers to the local log.
    rt::Log::setSink(previous);
    EXPECT_DOUBLE_EQ(layout->x, 12);
    EXPECT_DOUBLE_EQ(layout->width, 800) << "no number: the default";
    EXPECT_DOUBLE_EQ(layout->left, 0) << "the default is 0";
    EXPECT_DOUBLE_EQ(layout->height, 0) << "empty text reads as 0, like a missing attribute";
    EXPECT_DOUBLE_EQ(layout->y, 0);
    // One each for "wide" and "4x"; the empty height and the missing y are read as 0 without a
    // trace.
    EXPECT_EQ(log.size(), 2u) << "one trace per attribute that is no number";
}
