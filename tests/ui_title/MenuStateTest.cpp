/*
 * Runs the title screen from show() to its end: input is shut for the first half second, then a
 * key or a click opens the menu inside the title clip, and the menu itself takes input a little
 * later. The fixture adds the screen to the title bench, whose platform records the clip it is
 * handed.
 */
#include <gtest/gtest.h>

#include "TitleTestSupport.h"
#include "state/MenuState.h"

using qarn::MenuState;

namespace {

struct MenuStateTest : TitleTest {
    // The screen goes before the base fixture resets the platform and input. A test that has
    // destroyed its screen resets the pointer, so destory is not called twice.
    void TearDown() override {
        if (screen) {
            screen->destory();
            if (auto d = screen->display(); d && d->parent()) d->parent()->removeChild(d);
        }
        TitleTest::TearDown();
    }
    // The screen built and shown, as the screen controller does it.
    void show() {
        screen = rt::make<MenuState>();
        screen->build();
        root->addChild(screen->display());
        screen->afterBuild();
    }
    std::shared_ptr<MenuState> screen;
};

}  // namespace

TEST_F(MenuStateTest, TitleClipIsHandedOverStillAndInputWaitsHalfASecond) {
    menu->gameMenu = phoneTable();
    show();
    EXPECT_EQ(menu->titleUI, screen->display());
    // The frame was recorded at the handover, so 1 means the clip had not yet advanced, although
    // it plays once shown.
    EXPECT_EQ(menu->titleFrame, 1);
    EXPECT_FALSE(qarn::GameInputer::enabled);
    EXPECT_TRUE(screen->titleClip()->isPlaying());

    keys->held = {"select"};
    app().step(12);
    // The key is let go before input opens; otherwise it would still count as held then and open
    // the menu.
    keys->held.clear();
    app().step(4);
    EXPECT_FALSE(screen->menu()) << "keys in the first 500 ms do nothing";
    EXPECT_TRUE(qarn::GameInputer::enabled);

    // Any held key opens the menu, and this one is used up by that: the later step down reaches
    // row 1, so up did not move the cursor.
    press({"up"});
    auto m = screen->menu();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->parent(), screen->titleClip()->getChildByName("btnct"));
    EXPECT_EQ(m->x, 470);
    EXPECT_EQ(m->y, 100);
    EXPECT_GE(screen->titleClip()->currentFrame(), 59) << "plays from the label menu";
    EXPECT_EQ(m->btns().size(), 4u);
    EXPECT_FALSE(m->enabled);
    app().step(12);
    EXPECT_TRUE(m->enabled);

    press({"down"});
    EXPECT_EQ(screen->menu(), m) << "the menu opens once";
    EXPECT_EQ(m->btnIndex(), 1);

    screen->destory();
    EXPECT_FALSE(m->parent());
    EXPECT_FALSE(screen->menu());
    EXPECT_FALSE(qarn::GameInputer::enabled);
    screen.reset();
}

TEST_F(MenuStateTest, AClickOnTheTitleOpensTheMenu) {
    show();
    app().step(16);
    ASSERT_FALSE(screen->menu());
    app().click(400, 300);
    app().step();
    ASSERT_TRUE(screen->menu());
    EXPECT_FALSE(screen->titleClip()->buttonMode);
}

TEST_F(MenuStateTest, DestroyedWhileWaitingNeverOpens) {
    show();
    screen->destory();
    // 20 frames outlast the wait, which ends within 16 in the other tests, so a timer left running
    // would have switched input on.
    app().step(20);
    keys->held = {"select"};
    app().step(2);
    EXPECT_FALSE(screen->menu());
    EXPECT_FALSE(qarn::GameInputer::enabled);
    screen.reset();
}

TEST_F(MenuStateTest, NoMenuRowCoversTheLogo) {
    menu->gameMenu = phoneTable();
    show();
    app().step(16);
    press({"up"});
    auto m = screen->menu();
    ASSERT_TRUE(m);
    app().step(12);
    const auto clip = screen->titleClip();
    // The highlight changes a row's bounds, so each row takes its turn as the current one and all
    // rows are checked again.
    for (std::size_t step = 0; step < m->btns().size(); ++step) {
        app().step(20);  // the highlight has grown to its full size
        for (const char* name : {"logo", "logo_cn"}) {
            const auto logo = clip->getChildByName(name);
            ASSERT_TRUE(logo) << name;
            // Logo and rows have different parents, so both are measured in the root's space.
            const auto logoBounds = logo->getBounds(root.get());
            for (const auto& row : m->btns())
                EXPECT_FALSE(row->ui->getBounds(root.get()).intersects(logoBounds))
                    << name << " under row " << row->ui->getBounds(root.get()).toString() << " with row "
                    << m->btnIndex() << " current";
        }
        press({"down"});
    }
}
