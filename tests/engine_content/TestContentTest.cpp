#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ctrl/AssetManager.h"
#include "ctrl/GameLoader.h"
#include "fighter/Assister.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMC.h"
#include "fighter/FighterMain.h"
#include "fighter/MovieContract.h"
#include "fighter/ctrler/AssisiterCtrler.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "rt/Array.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "rt/MovieClip.h"
#include "rt/ScriptError.h"
#include "support/TestContent.h"
#include "ui_loading/LoadingSupport.h"

using qarn::MovieContract;

namespace {

// The handle GameLoader kept for the last load.
rt::MovieLoaderPtr lastHandle() {
    return qarn::GameLoader::loaded().empty() ? nullptr : qarn::GameLoader::loaded().back();
}

// The test fighter loaded by id and initialised.
struct LoadedFighter {
    qarn::FighterMainPtr fighter;
    std::vector<std::string> fails;

    LoadedFighter() {
        app();
        testsupport::loadTestCatalogue();
        qarn::GameLoader::loadFighter(
            testsupport::TEST_FIGHTER, [this](const qarn::FighterMainPtr& f, const rt::Value&) { fighter = f; },
            [this](const std::string& why) { fails.push_back(why); });
        runUntil([this] { return fighter || !fails.empty(); }, 60);
        if (fighter) fighter->initlize();
    }
    ~LoadedFighter() { qarn::GameLoader::dispose(); }

    // The hooks and form frames in the order they ran, as the root notes them.
    std::vector<std::string> journal() const {
        std::vector<std::string> out;
        if (auto list = root()->get("journal").as<rt::Array>())
            for (const auto& v : list->items) out.push_back(v.toString());
        return out;
    }
    rt::MovieClipPtr root() const { return std::dynamic_pointer_cast<rt::MovieClip>(fighter->getDisplay()); }
    rt::MovieClipPtr characterClip() const { return root()->child<rt::MovieClip>("mc"); }
};

bool hasLabel(const rt::MovieClip& clip, std::string_view name) {
    const auto& labels = clip.labels();
    return std::any_of(labels.begin(), labels.end(), [&](const auto& l) { return l.name == name; });
}

}  // namespace

// By its catalogue id, through the engine's loader: the record rides along, the hooks run
// in the contract's order before the form frame of start frame 1 (frame 2), and the
// fighter stands in neutral on its character clip with every attack registered.
TEST(TestContent, TheFighterLoadsByIdBindsInOrderAndStands) {
    LoadedFighter f;
    ASSERT_TRUE(f.fighter) << (f.fails.empty() ? "no answer" : f.fails.front());
    ASSERT_TRUE(f.fighter->data);
    EXPECT_EQ(f.fighter->data->id, testsupport::TEST_FIGHTER);
    EXPECT_EQ(f.journal(), (std::vector<std::string>{MovieContract::SET_FIGHTER_CTRLER, MovieContract::SET_EFFECT_CTRLER,
                                                     MovieContract::SET_FIGHTER_MC_CTRLER, "form 2"}));
    EXPECT_EQ(f.root()->currentFrame(), 2);
    EXPECT_FALSE(f.root()->isPlaying());
    auto ctrler = f.fighter->getCtrler();
    ASSERT_TRUE(ctrler);
    EXPECT_EQ(f.root()->get(MovieContract::FIGHTER_CTRLER_FIELD).as<qarn::FighterCtrler>(), ctrler);
    EXPECT_EQ(f.root()->get(MovieContract::EFFECT_CTRLER_FIELD).as<qarn::FighterEffectCtrl>(), ctrler->getEffectCtrl());
    EXPECT_EQ(f.root()->get(MovieContract::MC_CTRLER_FIELD).as<qarn::FighterMcCtrler>(), ctrler->getMcCtrl());
    for (const char* id : {"k1", "kj1", "z1", "s1", "bs", "cbs", "kbs"}) EXPECT_TRUE(ctrler->hitModel->getHitVO(id)) << id;
    ASSERT_TRUE(f.fighter->getMC());
    EXPECT_EQ(f.fighter->getMC()->currentFrameName(), "站立");
    EXPECT_EQ(f.fighter->actionState, qarn::FighterActionState::NORNAL);
    EXPECT_EQ(f.fighter->hp, 1000);
    EXPECT_TRUE(ctrler->getMcCtrl()->getAction()->attack) << "the attack slot found its label";
}

// Every label, child name and range box the engine plays, tests or measures.
TEST(TestContent, TheCharacterClipCarriesTheWholeContract) {
    LoadedFighter f;
    ASSERT_TRUE(f.fighter);
    auto clip = f.characterClip();
    ASSERT_TRUE(clip);
    for (auto l : MovieContract::characterLabels()) EXPECT_TRUE(hasLabel(*clip, l)) << l;
    for (auto l : MovieContract::slotLabels()) EXPECT_TRUE(hasLabel(*clip, l)) << l;
    EXPECT_TRUE(clip->getChildByName(MovieContract::BODY));
    auto ranges = clip->child<rt::MovieClip>(MovieContract::AI_MAIN);
    ASSERT_TRUE(ranges);
    ranges->gotoAndStop(MovieContract::AI_MAIN_FRAME);
    for (auto name : MovieContract::rangeBoxes()) EXPECT_TRUE(ranges->getChildByName(std::string(name))) << name;

    auto space = lastHandle()->space();
    auto bullet = space->getDefinition("test.fighter::TestBulletClip")->newInstanceAs<rt::MovieClip>();
    ASSERT_TRUE(bullet);
    for (auto l : MovieContract::bulletLabels()) EXPECT_TRUE(hasLabel(*bullet, l)) << l;
    EXPECT_TRUE(bullet->getChildByName(MovieContract::BULLET_MAIN));
    auto attacker = space->getDefinition("test.fighter::TestAttackClip")->newInstanceAs<rt::MovieClip>();
    ASSERT_TRUE(attacker);
    EXPECT_TRUE(attacker->hasMethod(MovieContract::SET_ATTACKER_CTRLER));
}

// Transforming: the root moves to the next form frame, whose script registers the new
// form and hands over its clip, which plays the intro in the transforming state.
TEST(TestContent, TransformingMovesToTheSecondFormAndPlaysItsIntro) {
    LoadedFighter f;
    ASSERT_TRUE(f.fighter);
    auto first = f.fighter->getMC();
    f.fighter->getCtrler()->doWanKai();
    EXPECT_EQ(f.root()->currentFrame(), 3);
    EXPECT_EQ(f.journal().back(), "form 3");
    EXPECT_EQ(f.fighter->hp, 1200);
    ASSERT_TRUE(f.fighter->getMC());
    EXPECT_NE(f.fighter->getMC(), first);
    EXPECT_EQ(f.fighter->getMC()->currentFrameName(), "开场");
    EXPECT_EQ(f.fighter->actionState, qarn::FighterActionState::WAN_KAI_ING);
}

// The assist's movie by its catalogue record: a resting first frame, a 40-frame call with
// its attack's hit box, and the hook that keeps the controller and registers the attack.
TEST(TestContent, TheAssistMovieOffersItsHookAndCallLayout) {
    app();
    testsupport::loadTestCatalogue();
    auto record = qarn::AssisterModel::I()->getAssister(testsupport::TEST_ASSIST);
    ASSERT_TRUE(record);
    rt::MovieLoaderPtr handle;
    bool failed = false;
    qarn::AssetManager::I()->loadSWF(
        record->fileUrl, [&](const rt::MovieLoaderPtr& h) { handle = h; }, [&] { failed = true; });
    ASSERT_TRUE(runUntil([&] { return handle || failed; }, 60));
    ASSERT_TRUE(handle);
    auto root = std::dynamic_pointer_cast<rt::MovieClip>(handle->content());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->totalFrames(), 40);
    EXPECT_FALSE(root->isPlaying()) << "rests on frame 1";
    root->gotoAndStop(10);
    EXPECT_TRUE(root->getChildByName("fz1")) << "the hit box is named by its attack id";

    std::vector<std::string> defined;
    auto ctrler = rt::make<rt::Object>();
    ctrler->method("defineAction", [&](std::string id, rt::ObjectPtr) { defined.push_back(id); });
    ASSERT_TRUE(root->hasMethod(MovieContract::SET_ASSIST_CTRLER));
    root->call(MovieContract::SET_ASSIST_CTRLER, {ctrler});
    EXPECT_EQ(root->get(MovieContract::ASSIST_CTRLER_FIELD).as<rt::Object>(), ctrler);
    EXPECT_EQ(defined, std::vector<std::string>{"fz1"});
    handle->unloadAndStop();
}

// Through the engine's loader by id: the record rides along and the root's hook holds the
// assist's controller.
TEST(TestContent, TheAssistLoadsById) {
    app();
    testsupport::loadTestCatalogue();
    std::shared_ptr<qarn::Assister> assister;
    std::vector<std::string> fails;
    qarn::GameLoader::loadAssister(
        testsupport::TEST_ASSIST, [&](const std::shared_ptr<qarn::Assister>& a, const rt::Value&) { assister = a; },
        [&](const std::string& why) { fails.push_back(why); });
    runUntil([&] { return assister || !fails.empty(); }, 60);
    ASSERT_TRUE(fails.empty()) << fails.front();
    ASSERT_TRUE(assister);
    ASSERT_TRUE(assister->data);
    EXPECT_EQ(assister->data->id, testsupport::TEST_ASSIST);
    auto root = std::dynamic_pointer_cast<rt::MovieClip>(assister->getDisplay());
    ASSERT_TRUE(root);
    ASSERT_TRUE(assister->getCtrler());
    EXPECT_EQ(root->get(MovieContract::ASSIST_CTRLER_FIELD).as<rt::Object>().get(), assister->getCtrler().get());
    qarn::GameLoader::dispose();
}

// Qualified names of the contract resolve to the engine's classes.
TEST(TestContent, ContractClassNamesResolveToEngineClasses) {
    for (auto name : MovieContract::engineClasses()) {
        auto cls = rt::ClassSpace::application()->find(name);
        ASSERT_TRUE(cls) << name;
        EXPECT_EQ(cls->name(), name);
    }
}

// The launching scripts call members by name: when the engine has the member the fight's
// event channel hears of the launch, when it lacks it only that frame script ends (its
// error leaves the animation tick, as the fight loop's guard sees it). Either way the
// action plays on to its last frame, whose script returns the fighter to neutral.
TEST(TestContent, LaunchScriptsReachTheEventChannelOrEndOnlyTheirOwnScript) {
    struct Case {
        const char* label;
        const char* event;
        const char* member;
    };
    const Case cases[] = {{"招1", qarn::FighterEvent::FIRE_BULLET, "fire"},
                          {"砍技1", qarn::FighterEvent::ADD_ATTACKER, "addAttacker"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LoadedFighter f;
        ASSERT_TRUE(f.fighter);
        int heard = 0;
        rt::Listener count = [&](rt::Event&) { ++heard; };
        qarn::FighterEventDispatcher::addEventListener(c.event, count);
        std::vector<std::string> failures;
        f.fighter->getMC()->goFrame(c.label);
        for (int i = 0; i < 10 && f.fighter->getMC()->currentFrameName() != "站立"; ++i) {
            try {
                f.fighter->renderAnimate();
            } catch (const rt::ScriptError& e) {
                failures.emplace_back(e.what());
            }
        }
        qarn::FighterEventDispatcher::removeEventListener(c.event, count);
        const bool failed = failures.size() == 1 && failures.front().find(c.member) != std::string::npos;
        EXPECT_TRUE(heard == 1 || failed) << "neither launched nor failed once";
        EXPECT_EQ(f.fighter->getMC()->currentFrameName(), "站立") << "the action's last frame did not run";
        EXPECT_EQ(f.fighter->actionState, qarn::FighterActionState::NORNAL);
    }
}

// Every action the test fighter plays on the floor ends itself in neutral within its span.
TEST(TestContent, PlayedActionsReturnToNeutralByThemselves) {
    LoadedFighter f;
    ASSERT_TRUE(f.fighter);
    for (const char* label : {"落地", "击飞_起", "起身", "开场", "瞬步", "砍1", "砍技2", "招3", "摔2", "上必杀"}) {
        SCOPED_TRACE(label);
        f.fighter->getMC()->goFrame(label);
        ASSERT_EQ(f.fighter->getMC()->currentFrameName(), label);
        for (int i = 0; i < 10 && f.fighter->getMC()->currentFrameName() != "站立"; ++i) f.fighter->renderAnimate();
        EXPECT_EQ(f.fighter->getMC()->currentFrameName(), "站立");
        EXPECT_EQ(f.fighter->actionState, qarn::FighterActionState::NORNAL);
    }
}
