// The game started the phone's way (the entry object on a headless stage) and played by
// touch alone: taps on the title's menu and on the select grid lead to an arcade fight with
// the shipped dodge fighter, the select pad's back button asks to return to the title, and
// in the fight the on-screen pad walks, attacks and uses a skill; leaving the app pauses
// the fight and coming back runs the frames again with the pause menu waiting, whose
// CONTINUE gives the fight back to the pad.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/MainGame.h"
#include "ctrl/GameRender.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameMode.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMC.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterKeyCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "mob/launch.h"
#include "mob/screenpad/ScreenPadManager.h"
#include "rt/File.h"
#include "rt/InputService.h"
#include "state/GameState.h"
#include "state/MenuState.h"
#include "state/SelectFighterStage.h"
#include "support/FightPadTouches.h"
#include "support/HeadlessApp.h"
#include "support/ScreenWalk.h"
#include "support/TraceCapture.h"
#include "ui/GameUI.h"
#include "ui/MenuBtnGroup.h"
#include "ui/SelectFighterItem.h"
#include "ui/dialog/ConfrimUI.h"
#include "ui/fight/FightUI.h"
#include "ui/fight/PauseDialog.h"

namespace fs = std::filesystem;
using qarn::ScreenPadManager;

namespace {

class TouchPlay : public testing::Test {
protected:
    static rt::HeadlessBackend& app() { return testsupport::headlessApp(); }

    static void SetUpTestSuite() {
        storage = fs::temp_directory_path() / ("qarn-touchplay-" + std::to_string(::getpid()));
        fs::remove_all(storage);
        rt::File::setStorageFolder(storage);
        entry = rt::make<qarn::launch>();
        app().stage()->addChild(entry);
    }
    static void TearDownTestSuite() { fs::remove_all(storage); }

    static bool until(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) app().step();
        return done();
    }
    // Steps until the screen of that class is current (the engine may not be built yet).
    template <class Screen>
    static std::shared_ptr<Screen> waitFor(int frames = 600) {
        const auto current = [] {
            auto game = qarn::MainGame::I();
            return game && game->stageCtrl() ? testsupport::currentScreen<Screen>() : nullptr;
        };
        until([&] { return current() != nullptr; }, frames);
        return current();
    }
    // A point where a touch lands on the object (or one of its children), as a finger
    // would find it: the middle when that hits, else the first hit in its bounds.
    static rt::Point hitPoint(const rt::DisplayObject& d) {
        const rt::Rectangle b = d.getBounds(app().stage().get());
        const auto lands = [&](double x, double y) {
            for (rt::DisplayObjectPtr t = rt::InputService::targetAt(app().stage(), x, y); t; t = t->parent())
                if (t.get() == &d) return true;
            return false;
        };
        if (lands(b.x + b.width / 2, b.y + b.height / 2)) return {b.x + b.width / 2, b.y + b.height / 2};
        for (double y = b.y + 1; y < b.bottom(); y += 3)
            for (double x = b.x + 1; x < b.right(); x += 3)
                if (lands(x, y)) return {x, y};
        ADD_FAILURE() << "no touch lands on " << d.className();
        return {};
    }
    // A finger on the object, lifted in the same frame.
    static void tap(const rt::DisplayObject& d) {
        const rt::Point at = hitPoint(d);
        app().tap(9, at.x, at.y);
        app().step(2);
    }
    // A list's row chosen by touch: the first tap moves the cursor onto it, the next
    // chooses it; both where the first landed (the row grows its caption under the cursor).
    static void tapRow(const qarn::SetBtnGroup& list, const std::string& label) {
        const auto& rows = list.rows();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]->label() != label) continue;
            const rt::Point at = hitPoint(*rows[i]);
            const int taps = list.arrowIndex() == static_cast<int>(i) ? 1 : 2;
            for (int n = 0; n < taps; ++n) {
                app().tap(9, at.x, at.y);
                app().step(2);
            }
            return;
        }
        ADD_FAILURE() << "no row " << label;
    }
    static qarn::MenuBtnPtr entryNamed(const std::vector<qarn::MenuBtnPtr>& list, const std::string& label) {
        for (const auto& b : list)
            if (b->label == label) return b;
        ADD_FAILURE() << "no menu entry " << label;
        return nullptr;
    }
    // From the title through SINGLE PLAY, SINGLE ACRADE by taps to the select screen.
    static std::shared_ptr<qarn::SelectFighterStage> selectFromTitle() {
        auto title = waitFor<qarn::MenuState>(900);
        if (!title) return nullptr;
        app().step(30);
        tap(*title->titleClip());
        if (!until([&] { return title->menu() != nullptr; }, 60)) return nullptr;
        app().step(20);
        auto single = entryNamed(title->menu()->btns(), "SINGLE PLAY");
        if (!single) return nullptr;
        tap(*single->ui);
        app().step(10);
        if (!single->children) return nullptr;
        auto arcade = entryNamed(*single->children, "SINGLE ACRADE");
        if (!arcade) return nullptr;
        tap(*arcade->ui);
        return waitFor<qarn::SelectFighterStage>(120);
    }

    static inline fs::path storage;
    static inline std::shared_ptr<qarn::launch> entry;
};

TEST_F(TouchPlay, TapsLeadToAFightWhosePadWalksAttacksAndUsesASkillAndLeavingTheAppPausesIt) {
    auto select = selectFromTitle();
    ASSERT_TRUE(select);
    EXPECT_EQ(qarn::GameMode::currentMode, qarn::GameMode::SINGLE_ACRADE);
    ASSERT_TRUE(until([] { return ScreenPadManager::inputMode() == ScreenPadManager::MODE_SELECT; }, 30));
    app().step(20);

    // The select pad's back button lies clear of the screen's heading.
    auto back = ScreenPadManager::selectPad()->getBtns().front();
    auto selectClip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(select->display());
    ASSERT_TRUE(selectClip);
    auto heading = selectClip->getChildByName("title");
    ASSERT_TRUE(heading);
    EXPECT_FALSE(back->display->getBounds(app().stage().get()).intersects(heading->getBounds(app().stage().get())))
        << "the back button covers the SELECT heading";

    // The select pad's back button asks to go back to the title; YES goes there.
    const rt::Point b = testsupport::centre(back->restRect());
    app().touchBegin(4, b.x, b.y);
    app().step(2);
    app().touchEnd(4, b.x, b.y);
    app().step(10);
    auto ask = qarn::GameUI::confrimUI();
    ASSERT_TRUE(ask) << "back asks before leaving the select screen";
    EXPECT_EQ(ask->enText()->text(), "BACK TITLE?");
    app().step(20);
    tapRow(*ask->btnGroup(), "YES");
    ASSERT_TRUE(waitFor<qarn::MenuState>(120)) << "YES goes back to the title";

    // Again to the select screen, then the dodge fighter and an assist by taps.
    select = selectFromTitle();
    ASSERT_TRUE(select);
    app().step(20);
    auto fighter = select->cellAt(0, 0);
    ASSERT_TRUE(fighter);
    tap(*fighter->ui);
    ASSERT_TRUE(until([&] { return select->selectState() == qarn::SelectFighterStage::SELECT_STATE_ASSIST; }, 90));
    app().step(30);
    auto assist = select->cellAt(0, 0);
    ASSERT_TRUE(assist);
    tap(*assist->ui);
    if (!until([&] { return select->p1Cursor()->selectVO->fuzhu.has_value(); }, 10)) tap(*assist->ui);
    testsupport::screenShot(app(), "mob_touchplay", "select_assist");

    auto fight = waitFor<qarn::GameState>(1800);
    ASSERT_TRUE(fight) << "the picks lead to the fight";
    auto& ctrl = *qarn::GameCtrl::I();
    // Only the touches move the fight: the computer opponent stands still from its first
    // frame (it reads player 2's keys, which no device on the phone gives), and the dodge
    // fighters' opening attack, which their intro leaves pending and which ends a round of
    // these one-HP fighters at once, is called off.
    auto idle = rt::make<qarn::FighterKeyCtrl>();
    idle->inputType = "P2";
    ASSERT_TRUE(until([&] {
        const auto& run = *ctrl.gameRunData;
        auto p2 = run.p2FighterGroup->currentFighter;
        if (p2 && p2->getCtrler() && p2->getCtrler()->getMcCtrl() &&
            p2->getCtrler()->getMcCtrl()->getActionCtrler() != idle)
            p2->setActionCtrl(idle);
        for (const auto& f : {run.p1FighterGroup->currentFighter, p2})
            if (auto root = f ? f->mc() : nullptr; root && root->get("yidongzhong").toNumber() == 1)
                root->set("yidongzhong", 0);
        return ctrl.actionEnable;
    }, 1200));
    ASSERT_EQ(ScreenPadManager::inputMode(), ScreenPadManager::MODE_FIGHT);
    const auto p1 = ctrl.gameRunData->p1FighterGroup->currentFighter;
    ASSERT_TRUE(p1);
    EXPECT_EQ(p1->data->id, "dodgeFighter");
    app().step(10);
    // The direction pad lies clear of player 1 where the fight puts it.
    const rt::Rectangle arrowAtStart = ScreenPadManager::gamePad()->getBtns().front()->display->getBounds(app().stage().get());
    EXPECT_FALSE(arrowAtStart.intersects(p1->getDisplay()->getBounds(app().stage().get())))
        << "the direction pad covers player 1";
    testsupport::screenShot(app(), "mob_touchplay", "fight_start");

    // Walk right on the arrow.
    const double startX = p1->x();
    const rt::Point right = testsupport::arrowRight();
    app().touchBegin(1, right.x, right.y);
    app().step(20);
    testsupport::screenShot(app(), "mob_touchplay", "fight_walking");
    app().touchEnd(1, right.x, right.y);
    app().step(2);
    EXPECT_GT(p1->x(), startX + 10) << "the arrow walks player 1";

    // Attack, then the skill, each held until player 1 acts on it.
    const auto act = [&](const char* key, const std::function<bool()>& acts) {
        auto button = testsupport::padButton(key);
        if (!button) return false;
        until([&] { return p1->actionState == qarn::FighterActionState::NORNAL; }, 120);
        const rt::Point at = testsupport::apart(button);
        app().touchBegin(2, at.x, at.y);
        const bool acted = until([&] { return acts(); }, 15);
        app().touchEnd(2, at.x, at.y);
        app().step(2);
        return acted;
    };
    EXPECT_TRUE(act("attack", [&] { return p1->getMC()->currentFrameName() == "砍1"; }))
        << "the attack button plays the dodge fighter's first cut";
    EXPECT_TRUE(act("skill", [&] { return p1->actionState == qarn::FighterActionState::SKILL_ING; }))
        << "the skill button uses a skill";

    // Leaving the app: the fight pauses with its menu, and no frame runs.
    testsupport::TraceCapture trace;
    app().deactivate();
    app().step();
    EXPECT_TRUE(trace.has("pause process"));
    EXPECT_TRUE(ctrl.isPauseGame());
    EXPECT_FALSE(qarn::GameRender::isRender);
    EXPECT_EQ(ScreenPadManager::inputMode(), ScreenPadManager::MODE_MENU);

    // Coming back: frames run again, the pause menu waits; its CONTINUE resumes the fight.
    app().activate();
    app().step();
    EXPECT_TRUE(trace.has("resume process"));
    EXPECT_TRUE(qarn::GameRender::isRender);
    ASSERT_TRUE(ctrl.isPauseGame());
    auto hud = std::dynamic_pointer_cast<qarn::FightUI>(qarn::GameUI::I()->getUI());
    ASSERT_TRUE(hud && hud->pauseDialog());
    app().step(15);
    tapRow(*hud->pauseDialog()->btns(), "CONTINUE");
    EXPECT_TRUE(until([&] { return !ctrl.isPauseGame(); }, 30)) << "CONTINUE resumes the fight";
    EXPECT_EQ(ScreenPadManager::inputMode(), ScreenPadManager::MODE_FIGHT);
    // The skill the pause cut short plays on to its end first.
    ASSERT_TRUE(until([&] { return p1->actionState == qarn::FighterActionState::NORNAL; }, 150));
    const double resumedX = p1->x();
    const rt::Rectangle arrow = ScreenPadManager::gamePad()->getBtns().front()->restRect();
    const rt::Point left{arrow.x + arrow.width * 0.05, arrow.y + arrow.height / 2};
    app().touchBegin(1, left.x, left.y);
    app().step(20);
    app().touchEnd(1, left.x, left.y);
    app().step(2);
    EXPECT_LT(p1->x(), resumedX) << "the pad walks player 1 again, back to the left";
}

}  // namespace
