#include <gtest/gtest.h>

#include "Fixtures.h"
#include "rt/ClassSpace.h"
#include "rt/Runtime.h"
#include "rt/Stage.h"

using fixture::Clip;
using fixture::TraceCapture;

namespace {

std::vector<std::string>* journal = nullptr;

// A launched attack clip: its frame 1 calls the controller the engine hands it, and
// climbs to the layer that holds it.
struct Attack : rt::MovieClip {
    RT_CLASS("test.first::Attack")
    Attack() : MovieClip(3) {
        frame(1, [this] {
            stop();
            journal->push_back("attack:1 layer=" + parent()->parent()->name);
            get("$ctrler").call("hit");
        });
    }
};

RT_REGISTER_CLASS(Attack);

// The controller the engine hands over (setAttackerCtrler) before anything else.
rt::ObjectPtr controller() {
    auto ctrl = rt::make<rt::Object>();
    ctrl->method("hit", [] { journal->push_back("ctrler.hit"); });
    return ctrl;
}

// fight screen > layer > holder: the holder's frame 2 launches an attack clip by class.
struct Scene {
    Scene() {
        screen->name = "screen";
        layer->name = "layer";
        screen->addChild(layer);
        layer->addChild(holder);
        holder->frame(2, [this] {
            auto clip = rt::getDefinitionByName("test.first::Attack")->newInstanceAs<rt::MovieClip>();
            holder->addChild(clip);
            clip->set("$ctrler", controller());  // the engine's hook, after the build
            journal->push_back("holder:2 done");
        });
    }
    std::shared_ptr<Clip> screen = rt::make<Clip>(1, false);
    std::shared_ptr<Clip> layer = rt::make<Clip>(1, false);
    std::shared_ptr<Clip> holder = rt::make<Clip>(3, false);
};

struct FirstFrames : testing::Test {
    void SetUp() override { journal = &notes; }
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> notes;
    TraceCapture trace;
};

}  // namespace

TEST_F(FirstFrames, AClipBuiltByClassInAScriptStartsWhenTheScriptEnds) {
    Scene scene;
    scene.holder->gotoAndStop(2);
    EXPECT_EQ(notes, (std::vector<std::string>{"holder:2 done", "attack:1 layer=layer", "ctrler.hit"}));
    EXPECT_TRUE(trace.lines.empty());
}

TEST_F(FirstFrames, AClipBuiltInAHandlerOrUnderAnEngineScopeStartsWhenItEnds) {
    rt::Runtime runtime;
    Scene scene;
    runtime.stage()->addChild(scene.screen);
    scene.holder->frame(2, nullptr);
    // A listener (a key handler, a load completion) that launches the clip.
    scene.screen->addEventListener("launch", [&] {
        auto clip = rt::make<Attack>();
        scene.holder->addChild(clip);
        clip->set("$ctrler", controller());
        notes.push_back("handler done");
    });
    scene.screen->dispatchEvent("launch");
    // Engine code outside any script opens its own scope around the build and the hand-over.
    {
        rt::MovieClip::DeferFirstFrames handOver;
        auto clip = rt::make<Attack>();
        scene.holder->addChild(clip);
        clip->set("$ctrler", controller());
        notes.push_back("engine done");
    }
    EXPECT_EQ(notes, (std::vector<std::string>{"handler done", "attack:1 layer=layer", "ctrler.hit", "engine done",
                                               "attack:1 layer=layer", "ctrler.hit"}));
}

TEST_F(FirstFrames, AClipMovedBeforeItsFirstScriptsRanRunsThemFirst) {
    auto outer = rt::make<Clip>(2, false);
    std::shared_ptr<Clip> made;
    outer->frame(2, [&] {
        made = rt::make<Clip>(4);
        made->gotoAndStop(3);  // the engine steps it at once
        made->log.push_back("stepped");
    });
    outer->gotoAndStop(2);
    EXPECT_EQ(made->joined(), "1 3 stepped");
}

TEST_F(FirstFrames, AnOffListClipSeesNoStageOnFrameOne) {
    rt::Runtime runtime;
    auto root = rt::make<Clip>(2, false);
    runtime.stage()->addChild(root);
    std::shared_ptr<Clip> keep;
    root->frame(2, [&] {
        auto character = rt::make<Clip>(1, false);
        character->frame(1, [c = character.get()] {
            c->log.push_back("before");
            c->stage()->frameRate();  // no stage yet: the script ends here
            c->log.push_back("after");
        });
        keep = character;
    });
    root->gotoAndStop(2);
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(keep->joined(), "before");
    EXPECT_TRUE(trace.contains("at frame 1"));
}

// A handler makes a clip that stops on frame 1 and plays it from frame 2 at once (a
// screen starting its intro): frame 1 runs first, then the clip plays on by itself.
TEST_F(FirstFrames, AClipPlayedFromAHandlerBeforeItsFirstFrameRanPlaysOn) {
    rt::Runtime runtime;
    auto host = rt::make<Clip>(1, false);
    runtime.stage()->addChild(host);
    std::shared_ptr<Clip> intro;
    host->addEventListener("start", [&] {
        intro = rt::make<Clip>(5);
        intro->frame(1, [c = intro.get()] { c->stop(); c->log.push_back("1"); });
        host->addChild(intro);
        intro->gotoAndPlay(2);
    });
    host->dispatchEvent("start");
    for (int i = 0; i < 3; ++i) runtime.step();
    EXPECT_EQ(intro->joined(), "1 2 3 4 5");
}
