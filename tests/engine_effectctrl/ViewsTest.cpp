// The effect views: how a view steps through its record's frames, and the overlays, auras,
// steel-hit sparks and filter copies acting on their fighters through the controller.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine_effectctrl/EffectFight.h"
#include "fighter/FighterActionState.h"
#include "fighter/vos/FighterBuffVO.h"
#include "rt/BitmapData.h"
#include "rt/GlowFilter.h"
#include "support/TraceCapture.h"
#include "rt/BlendMode.h"
#include "views/effects/BitmapFilterView.h"
#include "views/effects/BuffEffectView.h"
#include "views/effects/SpecialEffectView.h"
#include "views/effects/SteelHitEffect.h"

using namespace effectfight;

namespace {

// A record of `n` frames whose frame i stands i pixels right of the origin, so the
// display's x tells which frame shows.
EffectVOPtr numberedRecord(int n, std::map<int, std::string> labels = {}) {
    // The caches are filled by hand, so no movie is drawn. Label keys count frames from one while
    // the x offsets count from zero: a label at 6 sits on the frame whose x is 5.
    auto vo = rt::make<EffectVO>("test_numbered");
    auto frames = std::make_shared<BitmapDataCacheList>();
    for (int i = 0; i < n; ++i)
        frames->push_back(rt::make<BitmapDataCacheVO>(rt::make<rt::BitmapData>(1, 1), i, 0));
    vo->bitmapDataCache = frames;
    vo->frameLabelCache = std::make_shared<FrameLabelMap>(std::move(labels));
    return vo;
}

// The frame shown after each tick, -1 once the view has ended.
std::vector<int> shownFrames(EffectView& view, int ticks) {
    std::vector<int> out;
    for (int i = 0; i < ticks; ++i) {
        view.renderAnimate();
        out.push_back(view.isActive ? static_cast<int>(view.display->x) : -1);
    }
    return out;
}

// Ticks the view until it ends and returns the number of that tick, counted from one; -1 means it
// was still active after `limit` ticks.
int endTick(EffectView& view, int limit = 500) {
    for (int i = 1; i <= limit; ++i) {
        view.renderAnimate();
        if (!view.isActive) return i;
    }
    return -1;
}

}  // namespace

TEST(EffectViewSteps, AViewEndsOnItsLastTickOrWhenItsHoldRunsOut) {
    // Without a hold, -1, ten frames end on tick 10. A hold of 60 overrides the frame count and
    // ends the view on tick 61. An empty record still takes one tick to end, the same as a record
    // of one frame.
    struct Case {
        int frames;
        int hold;
        int endsOn;
    } cases[] = {{10, -1, 10}, {10, 60, 61}, {1, -1, 1}, {0, -1, 1}};
    for (auto c : cases) {
        auto view = rt::make<EffectView>(numberedRecord(c.frames));
        view->start();
        view->holdFrame = c.hold;
        EXPECT_EQ(endTick(*view), c.endsOn) << c.frames << " frames, hold " << c.hold;
        EXPECT_EQ(view->holdFrame, -1);
    }
    auto view = rt::make<EffectView>(numberedRecord(10));
    view->start();
    auto shown = shownFrames(*view, 10);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, -1})) << "the tenth frame never shows";
}

// Frames drawn for the view that shows them are packed as it moves past each, and those it
// did not come to when it is removed.
TEST(EffectViewSteps, AViewPacksEachFrameItMovesPastAndTheRestWhenRemoved) {
    auto record = numberedRecord(5);
    auto packed = [&] {
        std::vector<bool> out;
        for (const auto& frame : *record->bitmapDataCache) out.push_back(frame->bitmapData->packedOnly());
        return out;
    };
    auto view = rt::make<EffectView>(record);
    view->start(0, 0, 1);
    EXPECT_EQ(packed(), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(shownFrames(*view, 3), (std::vector<int>{0, 1, 2}));
    // Frame 2 is still on display, so it stays unpacked; only the two the view has moved past are
    // packed.
    EXPECT_EQ(packed(), (std::vector<bool>{true, true, false, false, false}));
    view->remove();
    EXPECT_EQ(packed(), (std::vector<bool>{true, true, true, true, true}));
}

TEST(EffectViewSteps, ALoopLabelGoesOnWithTheSecondFrameAfterItsFrameShowed) {
    auto view = rt::make<EffectView>(numberedRecord(12, {{6, "loop"}}));
    view->start();
    auto shown = shownFrames(*view, 12);
    // The label at 6 marks the frame with x 5. Once that has shown, the cursor goes to x 1 and not
    // 0, so the round is five frames long, 1 to 5.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1}));
    EXPECT_EQ(endTick(*view), -1) << "never reaches its end";
}

TEST(EffectViewSteps, PlayFromMovesTheCursorByIndexOrPastTheLabelledFrame) {
    auto view = rt::make<EffectView>(numberedRecord(12, {{4, "finish"}}));
    view->start();
    view->playFrom(7);
    EXPECT_EQ(shownFrames(*view, 1), std::vector<int>{7});
    // The label at 4 marks the frame with x 3, so play goes on at x 4. That tick moves the cursor
    // to 5, where the unknown label below leaves it.
    view->playFrom("finish");
    EXPECT_EQ(shownFrames(*view, 1), std::vector<int>{4}) << "the frame after the one bearing the label";
    view->playFrom("no_such_label");
    EXPECT_EQ(shownFrames(*view, 1), std::vector<int>{5}) << "left where it was";
}

TEST(EffectViewSteps, EndCallsRunOnceEachInOrderAndAreNotRegisteredTwice) {
    auto view = rt::make<EffectView>(numberedRecord(3));
    std::vector<int> calls;
    // std::function objects cannot be compared with each other, so the calls are held by shared
    // pointer and a second registration is recognised by the pointer.
    auto first = std::make_shared<const std::function<void(EffectView&)>>([&](EffectView&) { calls.push_back(1); });
    auto second = std::make_shared<const std::function<void(EffectView&)>>([&](EffectView&) { calls.push_back(2); });
    view->start();
    view->addRemoveBack(first);
    view->addRemoveBack(second);
    view->addRemoveBack(first);
    view->remove();
    view->remove();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    view->destory();
    EXPECT_FALSE(view->display->bitmapData);
    EXPECT_EQ(shownFrames(*view, 1), std::vector<int>{-1}) << "a destroyed view takes no step";
}

TEST(EffectPools, TheRecordChoosesTheKindOfView) {
    auto pools = rt::make<EffectManager>();
    // The flags count in the order special, buff, steel, and the first one set decides; a record
    // with all three becomes a SpecialEffectView.
    struct Case {
        bool special, buff, steel;
        const char* kind;
    } cases[] = {{true, true, true, "SpecialEffectView"},
                 {false, true, true, "BuffEffectView"},
                 {false, false, true, "SteelHitEffect"},
                 {false, false, false, "EffectView"}};
    for (auto c : cases) {
        auto record = numberedRecord(2);
        record->isSpecial = c.special;
        record->isBuff = c.buff;
        record->isSteelHit = c.steel;
        auto view = pools->getEffectView(record);
        EXPECT_EQ(view->className(), std::string("net.korrin.game.qarn.views.effects::") + c.kind);
    }
}

TEST_F(EffectFight, AFireOverlayFollowsItsFighterUntilItLiesThenFinishesAndGivesItsColourBack) {
    // The fighter is set flying before the overlay starts: the overlay watches this state and
    // finishes once it turns to HURT_DOWN.
    f2.sprite->actionState = FighterActionState::HURT_FLYING;
    fx()->doHitEffect(attack(HitType::FIRE), rt::Rectangle{0, 0, 10, 10}, f2.sprite);
    auto overlay = std::dynamic_pointer_cast<SpecialEffectView>(fx()->runningViews().back());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->data, EffectModel::I()->getEffect("fire_ing"));
    EXPECT_EQ(f2.root->colorTransform.redOffset, -255) << "tinted by the record's offsets";

    f2.sprite->x(300);
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_FALSE(overlay->finished());
    EXPECT_TRUE(overlay->isActive);
    EXPECT_GT(overlay->display->x, 150) << "drawn where the fighter went";

    f2.sprite->actionState = FighterActionState::HURT_DOWN;
    frame();
    // Finishing and ending are two steps: in this frame the colour comes back and the view goes to
    // its "finish" part, which the loop below then plays out.
    EXPECT_TRUE(overlay->finished());
    EXPECT_EQ(f2.root->colorTransform.redOffset, 0) << "own colour back";
    for (int i = 0; i < 100 && overlay->isActive; ++i) frame();
    EXPECT_FALSE(overlay->isActive) << "plays out to its end after \"finish\"";
}

TEST_F(EffectFight, ASteelHitSparkTintsAnArmouredFighterForTheHitStop) {
    // An empty `blue` stands for no tint. Red goes to 150 in both armoured cases; blue tells them
    // apart, 150 for plain armour and 0 for super armour.
    struct Case {
        bool steel, superSteel;
        std::optional<double> blue;
        std::size_t shines;
    } cases[] = {{false, false, std::nullopt, 1}, {true, false, 150, 1}, {true, true, 0, 2}};
    for (auto c : cases) {
        f2.sprite->isSteelBody = c.steel;
        f2.sprite->isSuperSteelBody = c.superSteel;
        f2.sprite->resumeColor();
        fx()->doSteelHitEffect(attack(HitType::KAN), rt::Rectangle{0, 0, 10, 10}, f2.sprite);
        EXPECT_EQ(fx()->runningViews().back()->data, EffectModel::I()->getEffect("steel_hit_kan"));
        // The count holds only because each case starts with no flashes: the loop at the end of
        // the case removes those it caused.
        EXPECT_EQ(fx()->shines().size(), c.shines) << "the record's flash, and a yellow one for super armour";
        const auto& ct = f2.root->colorTransform;
        if (!c.blue) {
            EXPECT_EQ(ct.redOffset, 0) << "no armour, no tint";
        } else {
            EXPECT_EQ(ct.redOffset, 150);
            EXPECT_EQ(ct.blueOffset, *c.blue);
            // Without a running hit-stop the loop below would not turn once and the last check
            // would prove nothing about when the tint ends.
            ASSERT_GT(fx()->freezeFrame(), 0);
            while (fx()->freezeFrame() > 0) frame();
            EXPECT_EQ(ct.redOffset, 0) << "the tint ends with the hit-stop";
        }
        while (!fx()->shines().empty()) fx()->shines().front()->removeSelf();
    }
}

TEST_F(EffectFight, AnAuraFollowsItsFighterUntilItsBuffEnds) {
    auto buff = rt::make<FighterBuffVO>("speed", 5);
    rt::make<FighterEffectCtrl>(f1.sprite)->doBuffEffect("buff_speed", buff);
    auto aura = std::dynamic_pointer_cast<BuffEffectView>(fx()->runningViews().back());
    ASSERT_TRUE(aura);
    EXPECT_TRUE(aura->loopPlay);
    for (int i = 0; i < 200; ++i) frame();
    EXPECT_TRUE(aura->isActive) << "starts over at its end while the buff runs";
    // The aura reads the buff's flag on a pass, so one frame has to run before it ends and leaves
    // the list.
    buff->finished = true;
    frame();
    EXPECT_FALSE(aura->isActive);
    EXPECT_TRUE(fx()->runningViews().empty());
    fx()->doBuffEffect("no_such_aura", f1.sprite, buff);
    EXPECT_TRUE(fx()->runningViews().empty());
}

TEST_F(EffectFight, AFilterCopyJoinsTheFightBehindTheSpritesOncePerSprite) {
    // The body reaches from -10 to 10 across and from -40 to 0 down, so with the sprite at 200,
    // 300 its top left corner is at 190, 260. With the margin of 20 taken off, the copy stands at
    // 170, 240.
    auto body = rt::make<rt::Shape>();
    body->graphics.beginFill(0xFFFFFF);
    body->graphics.drawRect(-10, -40, 20, 40);
    f1.character->addChild(body);
    f1.sprite->x(200);
    f1.sprite->y(300);
    f1.sprite->getDisplay()->x = 200;
    f1.sprite->getDisplay()->y = 300;

    testsupport::TraceCapture trace;
    auto white = std::make_shared<rt::GlowFilter>(0xFFFFFF, 1, 20, 20, 2, 1, false, true);
    auto yellow = std::make_shared<rt::GlowFilter>(0xFFFF00, 1, 20, 20, 2, 1, false, true);
    fx()->startFilter(f1.sprite, white, rt::Point{20, 20});
    fx()->startFilter(f1.sprite, yellow, rt::Point{20, 20});
    ASSERT_EQ(fx()->filters().size(), 1u) << "one copy with the later filter";
    auto copy = fx()->filters().front();
    // The copy has no team, so adding it to the fight leaves this message; here it is a sign that
    // the copy went through the ordinary addGameSprite.
    EXPECT_TRUE(trace.has("GameCtrl.addGameSprite :: team is null!"));
    auto& sprites = screen->getGameSprites();
    EXPECT_NE(std::find(sprites.begin(), sprites.end(), copy), sprites.end()) << "a game sprite of the fight";
    EXPECT_EQ(screen->playerLayer()->getChildIndex(copy->getDisplay()), 0) << "behind every sprite";
    EXPECT_FALSE(copy->team());
    EXPECT_FALSE(copy->getBodyArea());

    copy->render();
    copy->render();
    EXPECT_EQ(copy->draws(), 1) << "a fighter standing on one frame is drawn once";
    ASSERT_TRUE(copy->getDisplay());
    EXPECT_DOUBLE_EQ(copy->x(), 200 - 20 - 10) << "pushed out by the margin from the body's left";
    EXPECT_DOUBLE_EQ(copy->y(), 300 - 20 - 40);

    // The local `copy` keeps the object alive past its removal, so that it can be asked whether it
    // was destroyed.
    fx()->endFilter(f1.sprite);
    EXPECT_TRUE(fx()->filters().empty());
    EXPECT_EQ(std::find(sprites.begin(), sprites.end(), copy), sprites.end());
    EXPECT_TRUE(copy->isDestoryed());
}

TEST(ShineSteps, AShineFadesOnItsOwnPaceWhateverTheFrameRate) {
    // The fade nominally takes 15 frames and a step comes every fps / rate frames, so the length
    // is rounded up to whole steps. At 60 and 10 a step comes every 6 frames: 15 / 6 is 2.5, so 3
    // steps and 18 frames. At 60 and 60 it is 15 of each.
    struct Case {
        int fps, rate;
        int steps, frames;
    } cases[] = {{60, 60, 15, 15}, {60, 30, 8, 16}, {60, 15, 4, 16}, {60, 10, 3, 18}, {30, 15, 8, 16}, {30, 10, 5, 15}};
    for (auto c : cases) {
        GameConfig::setGameFps(c.fps);
        GameConfig::FPS_SHINE_EFFECT = c.rate;
        auto shine = rt::make<ShineEffectView>();
        shine->init(0xFFFFFF, 0.2);
        EXPECT_EQ(shine->blendMode, rt::BlendMode::Add);
        int frames = 0, steps = 0, percent = shine->alphaPercent();
        while (shine->isActive && frames < 100) {
            shine->render();
            ++frames;
            // Steps are counted by changes of the percentage, as passes between two steps leave it
            // alone.
            if (shine->alphaPercent() != percent) ++steps;
            percent = shine->alphaPercent();
        }
        EXPECT_EQ(steps, c.steps) << c.fps << " fps, shine rate " << c.rate;
        EXPECT_EQ(frames, c.frames) << c.fps << " fps, shine rate " << c.rate;
    }
    // This test has no fixture to restore the settings, which are static and would carry over into
    // the tests that follow.
    GameConfig::setGameFps(60);
    GameConfig::FPS_SHINE_EFFECT = 15;
    auto dark = rt::make<ShineEffectView>();
    dark->init(0, 0.2);
    EXPECT_EQ(dark->blendMode, rt::BlendMode::Darken);
    EXPECT_NEAR(dark->alpha, 0.16, 1e-9);
}
