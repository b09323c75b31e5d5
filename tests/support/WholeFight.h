#pragma once
// A whole fight as the game plays it, for the fight suites and the benchmarks: the engine
// started on the headless backend, the test fighters, the test assist and the shipped
// stage map0 loaded by id through GameLoader into the run data, the fight screen entered
// through MainGame and the fight built by the fight controller, then stepped frame by
// frame. Player 1's keys are pressed through the backend's keyboard, as the settings map
// them.
//
//   testsupport::WholeFight fight;
//   ASSERT_TRUE(fight.load(qarn::GameMode::SINGLE_VS_CPU, {TEST_FIGHTER}, {TEST_FIGHTER}));
//   ASSERT_EQ(fight.start(), "");
//   fight.frames(600);
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MainGame.h"
#include "ctrl/GameLoader.h"
#include "ctrl/StateCtrl.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/MessionModel.h"
#include "fighter/Assister.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMC.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterAICtrl.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "rt/ScriptError.h"
#include "state/GameState.h"
#include "support/HeadlessApp.h"
#include "support/StartedGame.h"
#include "support/TestContent.h"

namespace testsupport {

class WholeFight {
public:
    WholeFight() : app(headlessApp()) {
        startedGame(app);
        loadTestCatalogue();
    }
    // Leaves the fight screen for the title: the fight is torn down and its movies unloaded.
    ~WholeFight() {
        qarn::MainGame::I()->goMenu();
        qarn::GameLoader::dispose();
        qarn::GameMode::currentMode = 0;
    }
    WholeFight(const WholeFight&) = delete;
    WholeFight& operator=(const WholeFight&) = delete;

    // Loads each side's team (one to three fighter ids, in team order), their assist (none
    // for an empty id) and the stage by id into the run data, in the given mode; false when
    // a load failed (the failures are in `fails`).
    bool load(int mode, const std::vector<std::string>& side1, const std::vector<std::string>& side2,
              const std::string& assist = TEST_ASSIST, const std::string& stage = "map0") {
        qarn::GameMode::currentMode = mode;
        auto& run = *ctrl()->gameRunData;
        const auto fail = [this](const std::string& why) { fails.push_back(why); };
        // Shared with the callbacks: a load that answers after the wait gave up finds it.
        auto waiting = std::make_shared<int>(0);
        const auto fill = [&](const qarn::GameRunFighterGroupPtr& group, const std::vector<std::string>& ids) {
            qarn::FighterMainPtr* slots[] = {&group->fighter1, &group->fighter2, &group->fighter3};
            for (size_t i = 0; i < ids.size() && i < 3; ++i) {
                ++*waiting;
                qarn::GameLoader::loadFighter(
                    ids[i],
                    [slot = slots[i], waiting](const qarn::FighterMainPtr& f, const rt::Value&) {
                        *slot = f;
                        --*waiting;
                    },
                    [fail, waiting](const std::string& why) {
                        fail(why);
                        --*waiting;
                    });
            }
            if (assist.empty()) return;
            ++*waiting;
            qarn::GameLoader::loadAssister(
                assist,
                [group, waiting](const qarn::AssisterPtr& a, const rt::Value&) {
                    group->fuzhu = a;
                    --*waiting;
                },
                [fail, waiting](const std::string& why) {
                    fail(why);
                    --*waiting;
                });
        };
        fill(run.p1FighterGroup, side1);
        fill(run.p2FighterGroup, side2);
        ++*waiting;
        qarn::GameLoader::loadMap(
            stage,
            [&run, waiting](const qarn::MapMainPtr& m, const rt::Value&) {
                run.map = m;
                --*waiting;
            },
            [fail, waiting](const std::string& why) {
                fail(why);
                --*waiting;
            });
        for (int i = 0; i < 600 && *waiting > 0; ++i) app.step();
        run.p1FighterGroup->currentFighter = run.p1FighterGroup->fighter1;
        run.p2FighterGroup->currentFighter = run.p2FighterGroup->fighter1;
        return *waiting == 0 && fails.empty();
    }

    // Enters the fight screen, which builds the fight; the build's error, empty when it
    // started.
    std::string start() {
        std::string error;
        try {
            qarn::MainGame::I()->goGame();
        } catch (const std::exception& e) {
            error = e.what();
        }
        screen = ctrl()->gameState;
        if (!screen) return error.empty() ? "no fight screen" : error;
        return error;
    }

    // Player 1's side plays on the computer too, from whenever its fighter can take a
    // decision source (a fighter entering later gets one as it comes).
    void computerPlaysSide1() {
        auto f = p1();
        if (!f || !f->getCtrler() || !f->getCtrler()->getMcCtrl() ||
            std::dynamic_pointer_cast<qarn::FighterAICtrl>(f->getCtrler()->getMcCtrl()->getActionCtrler()))
            return;
        auto ai = rt::make<qarn::FighterAICtrl>();
        ai->AILevel = qarn::MessionModel::I()->AI_LEVEL;
        ai->fighter = f;
        f->setActionCtrl(ai);
    }

    // Runs n stage frames.
    void frames(int n) { app.step(n); }
    // Plays the fight to its end with both sides on the computer, at most `limit` frames,
    // calling `each` before every frame; the frames played.
    int playOut(int limit, const std::function<void()>& each = {}) {
        int played = 0;
        for (; played < limit && !ctrl()->fightFinished; ++played) {
            computerPlaysSide1();
            if (each) each();
            app.step();
        }
        return played;
    }
    // Runs frames until done() holds, at most limit; whether it held.
    bool until(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            app.step();
        }
        return done();
    }
    // Runs frames until the intro is over and fighters may act.
    bool untilFightersAct(int limit = 1200) { return until([] { return ctrl()->actionEnable; }, limit); }

    // Player 1's key of that name ("attack", "skill", "down", ...) held down or let go, by
    // the code the settings give it.
    void keyDown(const std::string& key) { app.keyDown(codeOf(key)); }
    void keyUp(const std::string& key) { app.keyUp(codeOf(key)); }
    // Pressed for `hold` frames, then let go.
    void press(const std::string& key, int hold = 2) {
        keyDown(key);
        frames(hold);
        keyUp(key);
    }

    static qarn::GameCtrl* ctrl() { return qarn::GameCtrl::I(); }
    const qarn::FighterMainPtr& p1() const { return ctrl()->gameRunData->p1FighterGroup->currentFighter; }
    const qarn::FighterMainPtr& p2() const { return ctrl()->gameRunData->p2FighterGroup->currentFighter; }
    std::string label(const qarn::FighterMainPtr& f) const { return f && f->getMC() ? f->getMC()->currentFrameName() : ""; }

    // The game sprites of the fight of class T.
    template <class T>
    std::vector<std::shared_ptr<T>> spritesOf() const {
        std::vector<std::shared_ptr<T>> out;
        if (!screen) return out;
        for (const auto& sp : screen->getGameSprites())
            if (auto t = std::dynamic_pointer_cast<T>(sp)) out.push_back(t);
        return out;
    }

    rt::HeadlessBackend& app;
    qarn::GameStatePtr screen;
    std::vector<std::string> fails;

private:
    static unsigned codeOf(const std::string& key) {
        const auto& k = *qarn::GameData::I()->config->key_p1;
        if (key == "up") return k.up;
        if (key == "down") return k.down;
        if (key == "left") return k.left;
        if (key == "right") return k.right;
        if (key == "attack") return k.attack;
        if (key == "jump") return k.jump;
        if (key == "dash") return k.dash;
        if (key == "skill") return k.skill;
        if (key == "superSkill") return k.superKill;
        if (key == "special") return k.beckons;
        throw rt::ScriptError("WholeFight: no player key " + key);
    }
};

}  // namespace testsupport
