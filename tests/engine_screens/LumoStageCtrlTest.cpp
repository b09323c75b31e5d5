/*
 * Drives LumoStageCtrl through screen switches and layers and compares the order of what happens
 * with an expected list. The test screens write their build, shown and destory calls into one
 * shared journal, and the fixture adds each CHANGE_STATE event to the same journal, so a single
 * comparison covers the order across screens and events. Time moves only when a test steps the
 * app, which makes the mouse gap and zoom effects repeatable. The app and its stage are shared
 * between tests, so the fixture attaches its own root and removes it afterwards.
 */
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "lumo/display/Box.h"
#include "lumo/stage/LumoStageCtrl.h"
#include "lumo/stage/ZoomEffect.h"
#include "lumo/stage/events/LumoStageEvent.h"
#include "rt/MouseEvent.h"
#include "rt/ScriptError.h"

using lumo::LumoStageCtrl;
using Journal = std::vector<std::string>;

namespace {

struct StageCtrlTest : ::testing::Test {
    void SetUp() override {
        app();
        // The stage is shared, so a block left over from an earlier test would swallow the taps
        // here.
        app().stage()->inputBlocked = false;
        app().stage()->addChild(root);
        ctrl->addEventListener(lumo::LumoStageEvent::CHANGE_STATE, [this](rt::Event& e) {
            auto* ev = e.as<lumo::LumoStageEvent>();
            auto* s = dynamic_cast<RecordingScreen*>(ev->stage.get());
            journal->push_back("CHANGE_STATE " + (s ? s->id : "?"));
        });
    }
    void TearDown() override {
        app().stage()->removeChild(root);
        // A step is about 33 ms, so 20 steps are roughly 667 ms, longer than the 300 ms gap used
        // below.
        app().step(20);  // lets a mouse gap run out
    }
    template <class T>
    std::shared_ptr<T> screen(std::string name) {
        // All screens of a test get the same journal, which is what makes the order between
        // different screens visible.
        return rt::make<T>(std::move(name), journal);
    }
    bool onRoot(const std::shared_ptr<RecordingScreen>& s) const { return s->parent() == root; }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    rt::ContainerPtr root = rt::make<rt::Sprite>();
    // Must be declared after root, because members are initialized in order of declaration and the
    // controller is built on root.
    std::shared_ptr<LumoStageCtrl> ctrl = rt::make<LumoStageCtrl>(root);
};

}  // namespace

TEST_F(StageCtrlTest, SwitchDestroysTheOldScreenThenBuildsShowsAndAnnouncesTheNew) {
    auto title = screen<TitleScreen>("title");
    EXPECT_TRUE(ctrl->goStage(title));
    EXPECT_EQ(*journal, (Journal{"title.build", "title.shown", "CHANGE_STATE title"}));
    EXPECT_EQ(ctrl->currentStage(), title);

    journal->clear();
    // Without this extra sprite the new screen would be on top anyway, and the index check would
    // prove nothing.
    root->addChild(rt::make<rt::Sprite>());  // something above the screen
    auto select = screen<SelectScreen>("select");
    EXPECT_TRUE(ctrl->goStage(select));
    EXPECT_EQ(*journal, (Journal{"title.destory", "select.build", "select.shown", "CHANGE_STATE select"}));
    EXPECT_FALSE(title->parent());
    EXPECT_EQ(root->getChildIndex(select), root->numChildren() - 1) << "the new screen goes on top";
    EXPECT_EQ(ctrl->currentStage(), select);
}

TEST_F(StageCtrlTest, ASecondScreenOfTheSameClassNeedsSameChange) {
    auto first = screen<TitleScreen>("first");
    ctrl->goStage(first);
    journal->clear();

    // The comparison is by class, not by object: a different TitleScreen is refused while one is
    // showing. The refusal leaves the new screen unused, so the same object can be passed again
    // later with the second argument set to true.
    auto second = screen<TitleScreen>("second");
    EXPECT_FALSE(ctrl->goStage(second));
    EXPECT_TRUE(journal->empty()) << "refused: nothing destroyed, built or announced";
    EXPECT_EQ(ctrl->currentStage(), first);

    // A derived class is another class.
    EXPECT_TRUE(ctrl->goStage(screen<RecordingScreen>("base")));
    EXPECT_TRUE(ctrl->goStage(screen<TitleScreen>("again")));
    journal->clear();

    EXPECT_TRUE(ctrl->goStage(second, true));
    EXPECT_EQ(*journal, (Journal{"again.destory", "second.build", "second.shown", "CHANGE_STATE second"}));
}

TEST_F(StageCtrlTest, BuildAfterDestoryWaitsForTheOldScreenAndASecondSwitchOnlyRetargets) {
    auto title = screen<TitleScreen>("title");
    ctrl->goStage(title);
    journal->clear();

    // The third argument puts off building the new screen until the old one reports that it has
    // finished. The old one is told to go and the change is announced at once, so CHANGE_STATE
    // comes before any build.
    EXPECT_TRUE(ctrl->goStage(screen<SelectScreen>("select"), false, true));
    EXPECT_EQ(*journal, (Journal{"title.destory", "CHANGE_STATE select"}));
    EXPECT_EQ(ctrl->currentStage(), title) << "still current until it has finished";
    EXPECT_TRUE(onRoot(title));

    // Another switch while the title destroys itself: not destroyed twice, the newest wins.
    EXPECT_FALSE(ctrl->goStage(screen<SelectScreen>("select2"))) << "same class as the waiting screen";
    auto options = screen<RecordingScreen>("options");
    EXPECT_TRUE(ctrl->goStage(options, false, true));
    EXPECT_EQ(*journal, (Journal{"title.destory", "CHANGE_STATE select", "CHANGE_STATE options"}));

    journal->clear();
    ASSERT_TRUE(title->pendingBack);
    // Plays the part of the title finishing its own removal. Only options is built now; select was
    // replaced while it waited and never gets built. There is no second announcement, as that was
    // made at the switch.
    title->pendingBack();
    EXPECT_EQ(*journal, (Journal{"options.build", "options.shown"}));
    EXPECT_FALSE(title->parent());
    EXPECT_EQ(ctrl->currentStage(), options);

    journal->clear();
    title->pendingBack();  // a second call of the old callback changes nothing
    EXPECT_TRUE(journal->empty());
    EXPECT_EQ(ctrl->currentStage(), options);
}

TEST_F(StageCtrlTest, AScreenDisplayAlreadyOffTheRootIsLoggedAndTheSwitchGoesOn) {
    auto title = screen<TitleScreen>("title");
    ctrl->goStage(title);
    // Taking the display off early makes the controller's own removal fail. That failure is logged
    // and must not stop the next screen from being shown.
    root->removeChild(title);
    LogCapture log;
    EXPECT_TRUE(ctrl->goStage(screen<SelectScreen>("select")));
    EXPECT_TRUE(log.hasPrefix("LumoStageCtrl: goStage: "));
    EXPECT_EQ(journal->back(), "CHANGE_STATE select");
}

TEST_F(StageCtrlTest, ErrorsOfTheScreensThemselvesReachTheCaller) {
    struct Broken : RecordingScreen {
        using RecordingScreen::RecordingScreen;
        // An error from a screen's own code is treated differently from a failed removal of its
        // display: it passes through goStage to the caller.
        void build() override { throw rt::ScriptError("no clip"); }
    };
    EXPECT_THROW(ctrl->goStage(screen<Broken>("broken")), rt::ScriptError);
}

TEST_F(StageCtrlTest, MouseGapKeepsTapsFromTheStageChildrenAndRestartsOnEachSwitch) {
    auto button = rt::make<lumo::Box>(100, 100, 0xFF0000);
    int clicks = 0;
    button->addEventListener(rt::MouseEvent::CLICK, [&] { ++clicks; });
    app().stage()->addChild(button);
    // Reports whether this one tap reached the button, and also moves time on by one step, which
    // counts towards the gap.
    auto tapAt = [&] {
        int before = clicks;
        app().click(50, 50);
        app().step();
        return clicks > before;
    };
    ASSERT_TRUE(tapAt()) << "the button takes taps without a gap";

    ctrl->changeStateMouseGap = 300;
    ctrl->goStage(screen<TitleScreen>("title"));  // at t
    app().step(5);                                // t + 167 ms
    EXPECT_FALSE(tapAt());
    // The first gap would end at t + 300 and the second ends at t + 500. The check at t + 433 lies
    // between the two, so it fails if the first gap's end still opens the input.
    ctrl->goStage(screen<SelectScreen>("select"));  // at t + 200: the gap starts again
    app().step(7);                                  // t + 433
    EXPECT_FALSE(tapAt()) << "the first switch's gap must not reopen input early";
    app().step(2);  // t + 500, the second gap has run out
    EXPECT_TRUE(tapAt());
    // The button sits directly on the shared stage, and TearDown removes only root.
    app().stage()->removeChild(button);
}

TEST_F(StageCtrlTest, LayersStackAboveTheScreenAndAreRemovedInListOrder) {
    ctrl->goStage(screen<TitleScreen>("title"));
    root->scaleX = root->scaleY = 0.5;
    journal->clear();

    auto a = screen<RecordingScreen>("a");
    auto b = screen<TitleScreen>("b");
    auto c = screen<RecordingScreen>("c");
    a->addChild(rt::make<lumo::Box>(200, 100));
    // Leaving out both coordinates centres the layer. The 200 x 100 box appears as 100 x 50 under
    // the root's scale, which gives x 350 and y 275.
    ctrl->addLayer(a, std::nullopt, std::nullopt);
    EXPECT_DOUBLE_EQ(a->x, (800 - 200 * 0.5) / 2) << "centred with the root's scale";
    EXPECT_DOUBLE_EQ(a->y, (600 - 100 * 0.5) / 2);
    ctrl->addLayer(b, 30, 100);
    EXPECT_DOUBLE_EQ(b->x, 30);
    EXPECT_DOUBLE_EQ(b->y, 100);
    ctrl->addLayer(c);
    EXPECT_EQ(*journal, (Journal{"a.build", "a.shown", "b.build", "b.shown", "c.build", "c.shown"}));
    EXPECT_EQ(root->getChildIndex(c), root->numChildren() - 1);

    EXPECT_TRUE(ctrl->hasLayer(b));
    EXPECT_FALSE(ctrl->hasLayer(ctrl->currentStage()));
    // A layer can be looked up by object or by class. The current screen is not a layer, even
    // though it shares its class with b.
    EXPECT_TRUE(ctrl->hasLayer(*rt::Class::of<TitleScreen>()));
    EXPECT_FALSE(ctrl->hasLayer(*rt::Class::of<SelectScreen>()));

    journal->clear();
    // The layers go in the order they were added, a first, and not from the top down.
    ctrl->removeAllLayer();
    EXPECT_EQ(*journal, (Journal{"a.destory", "b.destory", "c.destory"}));
    EXPECT_TRUE(ctrl->noneLayer());
    EXPECT_FALSE(a->parent() || b->parent() || c->parent());

    // removeElse clears the list before the new layer joins.
    ctrl->addLayer(a);
    // The last argument removes the layers already present, so a is gone and b is the only one
    // listed.
    ctrl->addLayer(b, 0, 0, true);
    EXPECT_EQ(ctrl->layers(), (std::vector<lumo::IstagePtr>{b}));
    ctrl->removeLayer(b);
    EXPECT_TRUE(ctrl->noneLayer());
}

TEST_F(StageCtrlTest, LayerEffectsRunBeforeAfterBuildAndBeforeTheLayerLeaves) {
    auto dialog = screen<RecordingScreen>("dialog");
    dialog->addChild(rt::make<lumo::Box>(200, 100));
    auto zoom = std::make_shared<lumo::ZoomEffect>();
    bool added = false;
    ctrl->addLayer(dialog, 30, 100, false, zoom, [&] { added = true; });
    EXPECT_EQ(*journal, (Journal{"dialog.build"}));
    EXPECT_TRUE(ctrl->hasLayer(dialog)) << "listed while its entry runs";
    // The zoom starts at half size and shifts the layer to keep its centre in place: a quarter of
    // 200 moves x from 30 to 80, and a quarter of 100 moves y from 100 to 125. The shown call and
    // the callback wait until full size is reached.
    EXPECT_DOUBLE_EQ(dialog->scaleX, 0.5);
    EXPECT_DOUBLE_EQ(dialog->x, 30 + 200 * 0.25);
    EXPECT_DOUBLE_EQ(dialog->y, 100 + 100 * 0.25);
    app().step(10);  // 0.33 s
    EXPECT_TRUE(added);
    EXPECT_EQ(journal->back(), "dialog.shown");
    EXPECT_DOUBLE_EQ(dialog->scaleX, 1);
    EXPECT_DOUBLE_EQ(dialog->x, 30);

    bool removed = false;
    ctrl->removeLayer(dialog, std::make_shared<lumo::ZoomEffect>(0.2), [&] { removed = true; });
    EXPECT_TRUE(dialog->parent() && ctrl->hasLayer(dialog)) << "stays while it shrinks";
    // Seven steps are about 0.23 s, just past the 0.2 s effect. The layer ends at a tenth of its
    // size around the same centre: x is 30 + 100 - 20 / 2 = 120, written here with the scaled
    // half-width.
    app().step(7);
    EXPECT_TRUE(removed);
    EXPECT_EQ(journal->back(), "dialog.destory");
    EXPECT_FALSE(dialog->parent());
    EXPECT_TRUE(ctrl->noneLayer());
    EXPECT_DOUBLE_EQ(dialog->scaleX, 0.1);
    EXPECT_DOUBLE_EQ(dialog->x, 30 + 100 - 20);
    EXPECT_DOUBLE_EQ(dialog->y, 100 + 50 - 10);
}

TEST_F(StageCtrlTest, ALayerThatFailsToGoIsLoggedAndStillDropped) {
    struct Sticky : RecordingScreen {
        using RecordingScreen::RecordingScreen;
        // Throws without ever calling the callback it was given, so the controller has to drop the
        // layer and run the caller's own callback by itself.
        void destory(std::function<void()>) override { throw rt::ScriptError("stuck"); }
    };
    auto layer = screen<Sticky>("sticky");
    ctrl->addLayer(layer);
    LogCapture log;
    bool removed = false;
    ctrl->removeLayer(layer, nullptr, [&] { removed = true; });
    EXPECT_TRUE(log.hasPrefix("LumoStageCtrl: removeLayer: "));
    EXPECT_TRUE(removed);
    EXPECT_TRUE(ctrl->noneLayer());
}

TEST_F(StageCtrlTest, CleanLeavesNoScreenAndNoLayer) {
    auto title = screen<TitleScreen>("title");
    ctrl->goStage(title);
    ctrl->addLayer(screen<RecordingScreen>("layer"));
    journal->clear();
    ctrl->clean();
    // Layers are removed before the screen beneath them.
    EXPECT_EQ(*journal, (Journal{"layer.destory", "title.destory"}));
    EXPECT_FALSE(ctrl->currentStage());
    EXPECT_EQ(root->numChildren(), 0);
    // A screen of the same class is accepted without the second argument, because after clean
    // there is no current screen left to compare it with.
    EXPECT_TRUE(ctrl->goStage(screen<TitleScreen>("title again")));
}
