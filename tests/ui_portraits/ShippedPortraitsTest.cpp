// The shipped roster's pictures on the screens that show them, walked with the keys in
// versus: the select grid's cell, the previews, the stage chooser, the loading screen's
// cards and the HP strip's faces each hold the picture the catalogue names for them, at
// its display size and with the generated pixels. A picture per screen is written to
// tests/ui_portraits.
#include <gtest/gtest.h>

#include <string>

#include "ui_select/SelectTestSupport.h"
#include "ctrl/AssetManager.h"
#include "ctrl/GameLoader.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/TextField.h"
#include "state/GameState.h"
#include "state/LoadingState.h"
#include "support/ScreenWalk.h"
#include "ui/SelectIndexUI.h"
#include "ui/SelectIndexUIGroup.h"
#include "ui/fight/FightUI.h"

using qarn::GameData;

namespace {

std::shared_ptr<rt::DisplayObjectContainer> childOf(const std::shared_ptr<rt::DisplayObjectContainer>& c, const char* name) {
    return c ? c->child<rt::DisplayObjectContainer>(name) : nullptr;
}

// The newest picture in a holder (a holder may keep earlier ones under it).
std::shared_ptr<rt::Bitmap> pictureIn(const std::shared_ptr<rt::DisplayObjectContainer>& holder) {
    if (!holder) return nullptr;
    const auto& children = holder->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto b = std::dynamic_pointer_cast<rt::Bitmap>(*it)) return b;
    return nullptr;
}

// The holder shows the catalogue's picture `url` at `size`.
void expectPicture(const std::shared_ptr<rt::DisplayObjectContainer>& holder, const std::string& url, rt::Point size,
                   const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_FALSE(url.empty()) << "the catalogue names no picture";
    auto shown = pictureIn(holder);
    ASSERT_TRUE(shown && shown->bitmapData) << "no picture in the holder";
    EXPECT_DOUBLE_EQ(shown->width(), size.x);
    EXPECT_DOUBLE_EQ(shown->height(), size.y);
    auto file = rt::BitmapData::loadPng(url);
    ASSERT_TRUE(file) << url;
    EXPECT_EQ(shown->bitmapData->compare(*file), 0) << "the holder shows another picture than " << url;
}

struct ShippedPortraitsTest : SelectTest {
    void SetUp() override {
        SelectTest::SetUp();
        // The shipped catalogue in place of the bench's roster, and its pictures loaded as
        // the start-up loads them.
        bool read = false, loaded = false;
        GameData::I()->loadConfig([&] { read = true; }, [](const std::string& m) { ADD_FAILURE() << m; });
        for (int i = 0; i < 60 && !read; ++i) app().step();
        ASSERT_TRUE(read);
        qarn::AssetManager::I()->loadBasic([&] { loaded = true; });
        for (int i = 0; i < 600 && !loaded; ++i) app().step();
        ASSERT_TRUE(loaded);
        dodge = qarn::FighterModel::I()->getFighter("dodgeFighter");
        plain = qarn::FighterModel::I()->getFighter("plainFighter");
        ASSERT_TRUE(dodge && plain);
    }
    void TearDown() override {
        SelectTest::TearDown();
        qarn::GameLoader::dispose();
    }
    void shot(const std::string& name) { testsupport::screenShot(app(), "ui_portraits", name); }
    static std::shared_ptr<rt::DisplayObjectContainer> cardFace(const qarn::SelectedFighterUIPtr& card) {
        return card ? childOf(childOf(card->ui, "ct"), "ct") : nullptr;
    }

    qarn::FighterPtr dodge, plain;
};

}  // namespace

TEST_F(ShippedPortraitsTest, EveryScreenFromTheGridToTheStripShowsTheGeneratedPictures) {
    using qarn::AssetManager;
    qarn::GameMode::currentMode = qarn::GameMode::SINGLE_VS_PEOPLE;
    game->goSelect();
    auto select = testsupport::waitForScreen<qarn::SelectFighterStage>(app(), 60);
    ASSERT_TRUE(select);
    app().step(20);
    ASSERT_TRUE(select->p1Cursor() && select->p2Cursor());
    shot("1_select_fighters");
    // The shipped grid's cells lie apart, whole faces, on the board above the previews.
    std::vector<std::pair<std::string, rt::Rectangle>> placed;
    for (const auto& [key, item] : select->cells())
        if (item->fighterData) placed.emplace_back(item->fighterData->id, item->ui->getBounds(app().stage().get()));
    ASSERT_FALSE(placed.empty());
    for (size_t i = 0; i < placed.size(); ++i) {
        const auto& [id, r] = placed[i];
        EXPECT_LE(r.y + r.height, 360) << id << " runs into the previews";
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const auto& o = placed[j].second;
            const bool apart = r.x + r.width <= o.x + 0.5 || o.x + o.width <= r.x + 0.5 || r.y + r.height <= o.y + 0.5 ||
                               o.y + o.height <= r.y + 0.5;
            EXPECT_TRUE(apart) << id << " overlaps " << placed[j].first;
        }
    }

    auto cell = select->cellAt(0, 0);
    ASSERT_TRUE(cell);
    ASSERT_EQ(cell->fighterData, dodge);
    auto cellHolder = cell->ui->child<rt::DisplayObjectContainer>("ct");
    expectPicture(cellHolder, dodge->faceUrl, AssetManager::FACE_SIZE, "grid cell");
    for (const auto& child : cellHolder->children())
        EXPECT_FALSE(std::dynamic_pointer_cast<rt::TextField>(child)) << "the name stand-in is left out with a face";
    expectPicture(cardFace(select->p1Cursor()->group->current()), dodge->faceBigUrl, AssetManager::FACE_BIG_SIZE,
                  "P1 preview");
    // Player 2's cursor is moved along its row onto the plain fighter, so that the two
    // sides show different pictures wherever the grid puts its start.
    for (int i = 0; i < 10 && select->p2Cursor()->currentFighter != plain; ++i) {
        press(*p2, {"left"});
        app().step(5);
    }
    ASSERT_EQ(select->p2Cursor()->currentFighter, plain);
    expectPicture(cardFace(select->p2Cursor()->group->current()), plain->faceBigUrl, AssetManager::FACE_BIG_SIZE,
                  "P2 preview");
    // Behind each side's preview the fighter stands large, its whole figure turned to the
    // middle of the screen.
    auto winFile = rt::BitmapData::loadPng(dodge->faceWinUrl);
    auto plainWinFile = rt::BitmapData::loadPng(plain->faceWinUrl);
    ASSERT_TRUE(winFile && plainWinFile);
    for (const auto& cursor : {select->p1Cursor(), select->p2Cursor()}) {
        const auto& figure = cursor->group->figure();
        ASSERT_TRUE(figure && figure->bitmapData);
        const auto& shownWin = cursor == select->p1Cursor() ? winFile : plainWinFile;
        EXPECT_EQ(figure->bitmapData->compare(*shownWin), 0) << "the win picture";
        EXPECT_GT(figure->height(), 3 * AssetManager::FACE_BIG_SIZE.y) << "larger than the card's picture";
        EXPECT_GE(figure->getBounds(app().stage().get()).y, 296) << "under the grid's lowest row of cells";
        EXPECT_EQ(figure->scaleX < 0, cursor == select->p2Cursor()) << "player 2's is mirrored";
        EXPECT_EQ(cursor->group->getChildIndex(figure), 0) << "behind the cards";
    }

    press(*p1, {"select"});
    press(*p2, {"select"});
    app().step(40);
    ASSERT_EQ(select->selectState(), qarn::SelectFighterStage::SELECT_STATE_ASSIST);
    shot("2_select_assists");
    auto p1Assist = select->p1Cursor()->group->current()->getFighter();
    ASSERT_TRUE(p1Assist);
    expectPicture(select->cellAt(0, 0)->ui->child<rt::DisplayObjectContainer>("ct"), p1Assist->faceUrl,
                  AssetManager::FACE_SIZE, "assist cell");
    expectPicture(cardFace(select->p1Cursor()->group->current()), p1Assist->faceBigUrl, AssetManager::FACE_BIG_SIZE,
                  "assist preview");
    // The assist stands large behind its card as the fighter did: its own whole figure.
    auto assistWin = rt::BitmapData::loadPng(p1Assist->faceWinUrl);
    ASSERT_TRUE(assistWin) << p1Assist->id;
    const auto& assistFigure = select->p1Cursor()->group->figure();
    ASSERT_TRUE(assistFigure && assistFigure->bitmapData) << "the assist's figure";
    EXPECT_EQ(assistFigure->bitmapData->compare(*assistWin), 0) << "the assist's win picture";
    EXPECT_GT(assistFigure->height(), 3 * AssetManager::FACE_BIG_SIZE.y) << "larger than the card's picture";

    press(*p1, {"select"});
    press(*p2, {"select"});
    app().step(40);
    ASSERT_TRUE(select->mapChooser());
    shot("3_select_stage");
    auto map0 = qarn::MapModel::I()->getMap("map0");
    ASSERT_TRUE(map0);
    expectPicture(select->mapChooser()->clip()->child<rt::DisplayObjectContainer>("ct"), map0->picUrl,
                  AssetManager::MAP_PIC_SIZE, "stage chooser");
    press(*p1, {"select"});

    auto loading = testsupport::waitForScreen<qarn::LoadingState>(app(), 90);
    ASSERT_TRUE(loading);
    app().step(45);
    shot("4_loading");
    const auto& cards = loading->orderUI()->p1List()->cards();
    ASSERT_EQ(cards.size(), 1u);
    expectPicture(cardFace(cards[0]), dodge->faceBigUrl, AssetManager::FACE_BIG_SIZE, "loading card");
    // The versus splash: each side's lead fighter standing in its half.
    for (const auto& [side, shownWin] : {std::pair{"p1_figure", winFile}, std::pair{"p2_figure", plainWinFile}}) {
        auto figure = pictureIn(loading->display() ? std::dynamic_pointer_cast<rt::MovieClip>(loading->display())
                                                             ->child<rt::DisplayObjectContainer>(side)
                                                       : nullptr);
        ASSERT_TRUE(figure) << side;
        EXPECT_EQ(figure->bitmapData->compare(*shownWin), 0) << side;
    }
    auto assistCard = loading->orderUI()->p1List()->assistCard();
    ASSERT_TRUE(assistCard && assistCard->getFighter());
    expectPicture(cardFace(assistCard), assistCard->getFighter()->faceBigUrl, AssetManager::FACE_BIG_SIZE,
                  "loading assist card");

    auto fight = testsupport::waitForScreen<qarn::GameState>(app(), 900);
    ASSERT_TRUE(fight) << loading->statusText();
    auto* ctrl = qarn::GameCtrl::I();
    for (int i = 0; i < 1200 && !ctrl->actionEnable; ++i) app().step();
    ASSERT_TRUE(ctrl->actionEnable) << "the fight starts";
    shot("5_fight");
    auto hud = std::dynamic_pointer_cast<qarn::FightUI>(fight->gameUI->getUI());
    ASSERT_TRUE(hud);
    for (const auto& [side, fighter] : {std::pair{1, dodge}, std::pair{2, plain}}) {
        const auto& slot = hud->fightBar().faces(side).slot(0);
        expectPicture(slot.ui()->child<rt::DisplayObjectContainer>("ct"), fighter->faceBarUrl,
                      AssetManager::FACE_BAR_SIZE, "HP strip side " + std::to_string(side));
    }
}
