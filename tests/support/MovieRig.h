#pragma once
// A content movie in a fight, for the movie suites. The engine's basic assets are loaded
// the way start-up loads them (the effect library among them, so super screens, faces and
// sparks run their real path); the fighter of a catalogue id, and an assist for it, are
// loaded by the engine's loader from the shipped lists, put on side 1 of a training fight
// on the shipped stage map0 against a fixture fighter (or a fighter loaded by id), and the
// fight is run past its intro. A fixture that overrides `mode()` with a fight mode that is
// not training (GameMode::SINGLE_VS_CPU) gets a real fight: HP counts, a knock-out ends the
// round, the rounds and their clock run. The fight screen stands in a game root display
// (`gameRoot`, off the stage) as the screen controller's root holds it in the game.
// The fighter is played by player 1's input through the input facade and the player
// controller, as in the game; training's gauge and HP refills are off, so gauges read
// plainly.
//
//   class BoneTest : public testsupport::MovieRig {};
//   TEST_F(BoneTest, ...) {
//       ASSERT_NO_FATAL_FAILURE(fight("dodgeFighter", "pincerSlamAssist"));
//       me()->qi = 300;
//       press({"down", "superSkill"});          // a move by input (key names of HeldKeys)
//       startAction("跳砍2");                    // a move by label, through the engine's action start
//       play("必杀");                            // a go-to of a label, as a frame script makes one
//       hitOnce("k1", 40);                       // the opponent's hit on the body box
//       opponentAt(60);                          // the opponent 60 ahead, the two facing
//       until(699);                              // to a frame of the character clip
//       field("gutou"); me()->qi; opponent()->hp; label(); frame();
//       attackersNamed("rvps"); effectsShown("bisha_super"); superScreenOpen(); faceShown();
//       shinesShown(); slowFrames(); opponent()->getVecX();
//       scriptErrors();                          // frame scripts that failed, as logged
//       noScriptErrors(); noKitProblems();       // a test failure for each failed script, each fault of the timeline
//   }
//
// Only frames run through the rig's `frames`, `until`, `waitFor` and `press` are watched
// for attack clips and effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "ctrl/AssetManager.h"
#include "ctrl/EffectCtrl.h"
#include "ctrl/GameLoader.h"
#include "ctrl/game_ctrls/GameMainLogicCtrler.h"
#include "ctrl/game_ctrls/TrainingCtrler.h"
#include "data/AssisterModel.h"
#include "data/EffectModel.h"
#include "data/FighterModel.h"
#include "engine_gamectrl/FightRig.h"
#include "fighter/Assister.h"
#include "fighter/FighterAction.h"
#include "fighter/FighterActionState.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterKeyCtrl.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "fighter/models/FighterHitModel.h"
#include "input/GameInputType.h"
#include "input/GameInputer.h"
#include "rt/File.h"
#include "rt/Unanswered.h"
#include "support/HeldKeys.h"
#include "support/TraceCapture.h"
#include "views/effects/BlackBackView.h"
#include "views/effects/EffectView.h"
#include "views/effects/ShineEffectView.h"

namespace testsupport {

// A roster entry of the test's own, added to the shipped list: a shipped movie with another
// start frame, or a test movie.
struct ExtraFighter {
    std::string id;
    std::string url;
    int startFrame;
};

class MovieRig : public gamectrl::FightRig {
protected:
    void SetUp() override {
        FightRig::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(loadBasicAssets());
        static const bool inputStarted = [this] {
            qarn::GameInputer::initlize(runtime.stage());
            return true;
        }();
        (void)inputStarted;
        qarn::GameInputer::enabled = true;
        qarn::GameInputer::setInput(qarn::GameInputType::P1, {keys});
        qarn::GameInputer::clearInput();
        qarn::TrainingCtrler::RECOVER_HP = qarn::TrainingCtrler::RECOVER_QI = qarn::TrainingCtrler::RECOVER_FZ_QI = false;
    }
    void TearDown() override {
        qarn::FighterEventDispatcher::removeEventListener(qarn::FighterEvent::ADD_ATTACKER, recordAttacker);
        qarn::GameInputer::unListenKeys(qarn::GameInputType::P1, 2);
        qarn::GameInputer::setInput(qarn::GameInputType::P1, {});
        qarn::GameInputer::setInput(qarn::GameInputType::P2, {});
        qarn::TrainingCtrler::RECOVER_HP = qarn::TrainingCtrler::RECOVER_QI = qarn::TrainingCtrler::RECOVER_FZ_QI = true;
        qarn::GameLoader::dispose();
        FightRig::TearDown();
    }

    // Reads the shipped fighter and assist lists, with the extra entries added.
    static void readCatalogue(const std::vector<ExtraFighter>& extra = {}) {
        pugi::xml_document fighters, assists;
        auto fighterText = rt::File::readText("assets/config/fighter.xml");
        auto assistText = rt::File::readText("assets/config/assist.xml");
        ASSERT_TRUE(fighterText && fighters.load_string(fighterText->c_str())) << "assets/config/fighter.xml";
        ASSERT_TRUE(assistText && assists.load_string(assistText->c_str())) << "assets/config/assist.xml";
        for (const auto& e : extra) {
            auto entry = fighters.document_element().append_child("fighter");
            entry.append_attribute("id") = e.id.c_str();
            auto file = entry.append_child("file");
            file.append_attribute("url") = e.url.c_str();
            file.append_attribute("startFrame") = e.startFrame;
        }
        qarn::FighterModel::I()->initByXML(fighters.document_element());
        qarn::AssisterModel::I()->initByXML(assists.document_element());
    }

    // Loads the fighter of `id` (and the assist of `assistId` for it), puts it on side 1 at
    // x 150 and the opponent at 750, and runs the fight past its intro; the fighter stands,
    // played by player 1's input. `extra` entries are added to the fighter list first. The
    // opponent is a fixture fighter, or the fighter of `opponentId` loaded the same way.
    void fight(const std::string& id, const std::string& assistId = "", const std::vector<ExtraFighter>& extra = {},
               const std::string& opponentId = "") {
        ASSERT_NO_FATAL_FAILURE(readCatalogue(extra));
        std::vector<std::string> fails;
        const auto fail = [&fails](const std::string& why) { fails.push_back(why); };
        qarn::FighterMainPtr other;
        qarn::GameLoader::loadFighter(id, [this](const qarn::FighterMainPtr& f, const rt::Value&) { fighter = f; }, fail);
        if (!assistId.empty())
            qarn::GameLoader::loadAssister(assistId, [this](const qarn::AssisterPtr& a, const rt::Value&) { assist = a; },
                                           fail);
        if (!opponentId.empty())
            qarn::GameLoader::loadFighter(opponentId, [&other](const qarn::FighterMainPtr& f, const rt::Value&) { other = f; },
                                          fail);
        const auto loaded = [&] {
            return fighter && (assistId.empty() || assist) && (opponentId.empty() || other);
        };
        for (int i = 0; i < 60 && fails.empty() && !loaded(); ++i) runtime.step();
        ASSERT_TRUE(fails.empty()) << fails.front();
        ASSERT_TRUE(loaded()) << id << " " << assistId << " " << opponentId << ": no answer";
        if (other) {
            auto& rival = *ctrl()->gameRunData->p2FighterGroup;
            rival.fighter1 = rival.currentFighter = other;
        }
        auto& side = *ctrl()->gameRunData->p1FighterGroup;
        side.fighter1 = side.currentFighter = fighter;
        side.fuzhu = assist;
        gameRoot->addChild(screen);
        start();
        ASSERT_TRUE(finishIntro([this] {
            for (const auto& f : {fighter, opponent()})
                if (f->actionState == qarn::FighterActionState::KAI_CHANG) f->actionState = 0;
        }));
        qarn::FighterEventDispatcher::addEventListener(qarn::FighterEvent::ADD_ATTACKER, recordAttacker);
        auto player = rt::make<qarn::FighterKeyCtrl>();
        player->inputType = qarn::GameInputType::P1;
        fighter->setActionCtrl(player);
        fighter->x(150);
        opponent()->x(750);
        runtime.step();
    }

    // Player 1's keys ("left", "right", "up", "down", "attack", "jump", "dash", "skill",
    // "superSkill", "special", "wankai") held from the next frame on, until released.
    void hold(std::set<std::string> names) { keys->held = std::move(names); }
    void release() { keys->held.clear(); }
    // Held for `n` frames, then let go.
    void press(std::set<std::string> names, int n = 2) {
        hold(std::move(names));
        frames(n);
        release();
    }
    // The opponent holds its guard: player 2's "down" held, read by a key reader of its own
    // (player 2's input goes at the end of the test).
    void opponentGuards() {
        guardKeys->held = {"down"};
        qarn::GameInputer::setInput(qarn::GameInputType::P2, {guardKeys});
        auto reader = rt::make<qarn::FighterKeyCtrl>();
        reader->inputType = qarn::GameInputType::P2;
        opponent()->setActionCtrl(reader);
        frames(2);
    }
    // Starts the move of that label as a frame script does, with no input and no price.
    void play(const std::string& labelName) { machine().gotoAndPlay(rt::Value(labelName)); }
    // Starts the move of that label as the engine starts an action: the label put in the
    // attack slot and the attack input given for one frame (and forgotten then, so that no
    // buffered press starts a follow-up the move opens), so that the action machine's own
    // start runs (the action state, the slots and the hurt action cleared, gravity on).
    // Whether the machine now runs that action; it takes one only from neutral.
    bool startAction(const std::string& labelName) {
        machine().getAction()->attack = labelName;
        press({"attack"}, 1);
        qarn::GameInputer::clearInput();
        return machine().getCurAction() == labelName;
    }

    // One hit of the opponent's team on the fighter's body through the fight's own hit
    // test: a hit box of id `id` and damage `power`, kept over the body as it moves, until the fight has
    // delivered it (at most six frames); whether it was delivered. On a frame whose body
    // the engine has not measured yet (one reached by a jump, shown for the first time),
    // the box stays over the body last seen.
    bool hitOnce(const std::string& id = "k1", double power = 0) {
        if (!spike) spike = probe(2);
        std::vector<std::string> delivered;
        spike->journal = &delivered;
        const auto landed = [&] {
            return std::ranges::any_of(delivered, [](const std::string& l) { return l.starts_with(" hit "); });
        };
        for (int i = 0; i < 6 && !landed(); ++i) {
            noteBody();
            spike->hits.clear();
            if (lastBody) {
                spike->hits.push_back(gamectrl::attack(id, *lastBody));
                spike->hits.back()->power = power;
            }
            frames(1);
        }
        spike->hits.clear();
        spike->journal = nullptr;
        return landed();
    }

    // Runs stage frames, noting the attack clips and effects they bring.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.step();
            noteEffects();
            noteBody();
        }
    }
    // Runs frames until the character clip shows `frameNumber` (false after `limit`).
    bool until(int frameNumber, int limit = 2000) {
        return waitFor([&] { return frame() == frameNumber; }, limit);
    }
    bool waitFor(const std::function<bool()>& done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    const qarn::FighterMainPtr& me() const { return fighter; }
    const qarn::FighterMainPtr& opponent() const { return ctrl()->gameRunData->p2FighterGroup->currentFighter; }
    rt::MovieClipPtr root() const { return std::dynamic_pointer_cast<rt::MovieClip>(fighter->mc()); }
    // A fighter root's character clip: its child `mc`, or, for a movie that names it
    // otherwise, its child clip that carries the standing label (none while it has none).
    static rt::MovieClipPtr characterClipOf(const rt::MovieClipPtr& fighterRoot) {
        if (!fighterRoot) return nullptr;
        if (auto mc = rt::getIfSet(*fighterRoot, "mc").as<rt::MovieClip>()) return mc;
        for (int i = 0; i < fighterRoot->numChildren(); ++i)
            if (auto c = std::dynamic_pointer_cast<rt::MovieClip>(fighterRoot->getChildAt(i)))
                if (std::ranges::any_of(c->labels(), [](const auto& l) { return l.name == "站立"; })) return c;
        return nullptr;
    }
    // The character clip.
    rt::MovieClipPtr clip() const { return characterClipOf(root()); }
    // The opponent's root and its character clip (none while it has none).
    rt::MovieClipPtr opponentRoot() const { return std::dynamic_pointer_cast<rt::MovieClip>(opponent()->mc()); }
    rt::MovieClipPtr opponentClip() const { return characterClipOf(opponentRoot()); }
    qarn::FighterMcCtrler& machine() const { return *fighter->getCtrler()->getMcCtrl(); }
    // The move the fighter plays, its hit table, its root's frame (the form of a fighter of
    // several) and its character clip's class.
    qarn::FighterAction& action() const { return *machine().getAction(); }
    const qarn::FighterHitModel& model() const { return *fighter->getCtrler()->hitModel; }
    int form() const { return root()->currentFrame(); }
    std::string clipClass() const { return clip()->className(); }
    // A public field of the movie's root, as a number.
    double field(const char* name) const { return root()->get(name).toNumber(); }
    void field(const char* name, double v) { root()->set(name, v); }
    std::string label() const { return clip()->currentLabel(); }
    int frame() const { return clip()->currentFrame(); }

    // The fighter facing right, the opponent `gap` ahead of it and facing it; a frame on.
    void opponentAt(double gap) {
        me()->direct(1);
        opponent()->x(me()->x() + gap);
        opponent()->direct(-1);
        frames(1);
    }

    // The sprite in the fight whose display is the attack clip of that name, or none.
    qarn::GameSpritePtr attackSprite(const std::string& name) const {
        for (const auto& s : ctrl()->gameState->getGameSprites())
            if (auto d = s->getDisplay(); d && d->name == name) return s;
        return nullptr;
    }
    // The attack clips of that instance name the fighter handed to the fight.
    int attackersNamed(const std::string& name) const {
        return static_cast<int>(std::count(attackers.begin(), attackers.end(), name));
    }
    // How many effects of the effect table's id the fight started.
    int effectsShown(const std::string& id) const {
        auto record = qarn::EffectModel::I()->getEffect(id);
        if (!record) return 0;
        return static_cast<int>(std::count(effects.begin(), effects.end(), record->symbolClassName));
    }
    // The full-screen flashes and the frames of slow motion the fight showed.
    int shinesShown() const { return shines; }
    int slowFrames() const { return slowed; }
    // The transformation asked for by its input with a full gauge: "万解" starts.
    void askTransformation() {
        fighter->qi = 300;
        press({"wankai"}, 1);
        ASSERT_EQ(machine().getCurAction().value_or(""), "万解");
    }
    // A super screen holds the fight for the fighter; a portrait shows on it.
    bool superScreenOpen() const {
        const auto& held = qarn::EffectCtrl::I()->animateList();
        return std::find(held.begin(), held.end(), fighter) != held.end();
    }
    bool faceShown() const {
        const auto& back = qarn::EffectCtrl::I()->blackBack();
        return back && back->faceView();
    }
    // The logged failures of scripts (frame scripts, in the fight's update or on their own,
    // listeners, timeline children built) and of effect-library lookups.
    std::vector<std::string> scriptErrors() const { return trace.scriptFailures(true); }
    // One test failure for each logged script failure, but for the lines holding `except`
    // (when given): a failure the test expects, as a fixture fighter's missing label.
    void noScriptErrors(std::string_view except = {}) const {
        for (const auto& line : scriptErrors())
            if (except.empty() || line.find(except) == std::string::npos) ADD_FAILURE() << line;
    }
    // One test failure for each fault the kit's own check finds in a clip's timeline (the
    // movie's root unless another kit clip is given), with `who` before it when given.
    void noKitProblems(const rt::MovieClipPtr& of = nullptr, const std::string& who = "") const {
        const std::string from = who.empty() ? "" : who + ": ";
        const auto checked = of ? of : root();
        if (!checked || !checked->hasMethod("kitCheck")) {
            ADD_FAILURE() << from << "not a kit clip";
            return;
        }
        const auto problems = checked->call("kitCheck").as<rt::Array>();
        if (!problems) {
            ADD_FAILURE() << from << "the kit check gave no list";
            return;
        }
        for (const auto& line : problems->items) ADD_FAILURE() << from << line.toString();
    }

    qarn::FighterMainPtr fighter;
    qarn::AssisterPtr assist;
    // The game's root display holding the fight screen (off the stage: nothing on it plays
    // by itself).
    rt::SpritePtr gameRoot = rt::make<rt::Sprite>();
    std::shared_ptr<HeldKeys> keys = std::make_shared<HeldKeys>();
    // Player 2's keys while the opponent guards.
    std::shared_ptr<HeldKeys> guardKeys = std::make_shared<HeldKeys>();
    std::shared_ptr<gamectrl::ProbeSprite> spike;
    std::vector<std::string> attackers;
    // The effect-library class of every effect view the fight started, in order.
    std::vector<std::string> effects;
    TraceCapture trace;

private:
    // The basic load of start-up, once for the program (the effect table keeps what it
    // cached): sounds, the effect library, the font and the pictures, then the effect table.
    void loadBasicAssets() {
        static bool loaded = false;
        if (loaded) return;
        bool done = false;
        std::string failure;
        qarn::AssetManager::I()->loadBasic([&done] { done = true; }, {},
                                           [&failure](const std::string& why) { failure = why; });
        for (int i = 0; i < 600 && !done && failure.empty(); ++i) runtime.step();
        ASSERT_TRUE(done) << "the basic load did not end: " << failure;
        qarn::EffectModel::I()->initlize([](const std::string& n) { return qarn::AssetManager::I()->getEffect(n); });
        loaded = true;
    }
    // A view running now that did not run on the frame before has started (the effect
    // controller reuses ended views).
    void noteEffects() {
        const auto& running = qarn::EffectCtrl::I()->runningViews();
        for (const auto& view : running)
            if (view && std::ranges::find(runningBefore, view) == runningBefore.end()) effects.push_back(view->data->symbolClassName);
        runningBefore = running;
        const auto& flashes = qarn::EffectCtrl::I()->shines();
        for (const auto& s : flashes)
            if (std::ranges::find(shinesBefore, s) == shinesBefore.end()) ++shines;
        shinesBefore = flashes;
        if (qarn::EffectCtrl::I()->slowDownFrame() > 0) ++slowed;
    }

    void noteBody() {
        if (auto body = fighter ? fighter->getBodyArea() : std::nullopt) lastBody = body;
    }

    std::vector<qarn::EffectViewPtr> runningBefore;
    std::vector<qarn::ShineEffectViewPtr> shinesBefore;
    int shines = 0;
    int slowed = 0;
    std::optional<rt::Rectangle> lastBody;
    rt::Listener recordAttacker = [this](rt::Event& e) {
        auto* event = dynamic_cast<qarn::FighterEvent*>(&e);
        auto params = event ? event->params.toObject() : nullptr;
        auto mc = params ? params->get("mc").as<rt::DisplayObject>() : nullptr;
        if (mc) attackers.push_back(mc->name);
    };
};

}  // namespace testsupport
