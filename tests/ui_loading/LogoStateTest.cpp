#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "LoadingSupport.h"
#include "lumo/stage/LumoStageCtrl.h"
#include "rt/Event.h"
#include "rt/Keyboard.h"
#include "rt/Sprite.h"
#include "state/LogoState.h"

using qarn::LogoState;

namespace {

// The title screen the logo leads to.
struct TitleStub : rt::Sprite, lumo::Istage {
    RT_CLASS("test.loading::TitleStub")
    rt::DisplayObjectPtr display() override { return self<rt::Sprite>(); }
    void build() override {}
    void afterBuild() override {}
    void destory(std::function<void()> back) override {
        if (back) back();
    }
};

struct LogoRun {
    rt::ContainerPtr root = rt::make<rt::Sprite>();
    lumo::LumoStageCtrlPtr ctrl = rt::make<lumo::LumoStageCtrl>(root);
    std::shared_ptr<LogoState> logo;
    rt::MovieClipPtr clip;
    std::vector<int> menuAtFrame;

    LogoRun() {
        app().stage()->addChild(root);
        logo = rt::make<LogoState>([this] {
            menuAtFrame.push_back(clip->currentFrame());
            ctrl->goStage(rt::make<TitleStub>());
        });
        ctrl->goStage(logo);
        clip = logo->clip();
    }
    ~LogoRun() {
        ctrl->clean();
        app().stage()->removeChild(root);
    }
};

}  // namespace

// The clip plays from frame 2 to its end whatever is pressed, and its "complete" opens the
// title screen exactly once.
TEST(LogoScreen, PlaysOnceThenOpensTheTitleOnce) {
    loadUIMovies();
    LogoRun run;
    ASSERT_TRUE(run.clip);
    EXPECT_EQ(run.clip->currentFrame(), 2);
    EXPECT_TRUE(run.clip->isPlaying());
    for (int i = 0; i < 20; ++i) {
        app().keyDown(rt::Keyboard::ENTER);
        app().tap(0, 400, 300);
        app().step();
        app().keyUp(rt::Keyboard::ENTER);
    }
    EXPECT_TRUE(run.menuAtFrame.empty()) << "input shortened the logo";
    app().step(120);
    EXPECT_EQ(run.menuAtFrame, std::vector<int>{66});
    EXPECT_TRUE(std::dynamic_pointer_cast<TitleStub>(run.ctrl->currentStage()));
    EXPECT_FALSE(run.clip->isPlaying());
    run.clip->dispatchEvent(rt::Event::COMPLETE);
    EXPECT_EQ(run.menuAtFrame.size(), 1u) << "a second complete reached the menu";
}

// A logo screen taken down before its end no longer opens the title.
TEST(LogoScreen, DestroyedBeforeTheEndStaysQuiet) {
    loadUIMovies();
    LogoRun run;
    app().step(10);
    run.ctrl->goStage(rt::make<TitleStub>());
    run.clip->dispatchEvent(rt::Event::COMPLETE);
    EXPECT_TRUE(run.menuAtFrame.empty());
}
