/*
 * Checks the touch controls of the screen pad on a headless runtime: placement in centimetres, hit
 * areas, press and release, the direction pad's zones and highlights, and several fingers at once.
 * The tests drive a control as a pad would: checkArea tells whether a point hits it, touchDown,
 * touchMove and touchUP change its state, and downKeys reports the outcome. Positions are plain
 * pixels, so the expected numbers follow from a 100 × 100 picture and 100 px per centimetre.
 * ScreenPadUtils::scale and the ExtendConfig singleton outlive a test, so the fixture puts back
 * what tests change there.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "mob/data/ExtendConfig.h"
#include "mob/screenpad/ScreenPadArrow.h"
#include "mob/screenpad/ScreenPadAsset.h"
#include "mob/screenpad/ScreenPadBtn.h"
#include "mob/screenpad/ScreenPadUtils.h"
#include "mob/utils/ScreenScaler.h"
#include "rt/Array.h"
#include "rt/Capabilities.h"
#include "rt/HeadlessBackend.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TouchEvent.h"

using qarn::ExtendConfig;
using qarn::ScreenPadArrow;
using qarn::ScreenPadAsset;
using qarn::ScreenPadBtn;
using qarn::ScreenPadBtnBase;
using qarn::ScreenPadUtils;
using Keys = std::vector<std::string>;

namespace {

// A 100 × 100 picture at (x, y).
rt::BitmapPtr square(double x, double y) {
    auto picture = rt::make<rt::Bitmap>(rt::BitmapData::make(100, 100, true, 0xFF808080));
    picture->x = x;
    picture->y = y;
    return picture;
}

template <class T>
std::shared_ptr<T> control(double x, double y, const char* key = nullptr, double margin = 0) {
    // A null key leaves the keyId the control's constructor gave it; the direction pad tests rely
    // on this, since they expect "arrow" there.
    auto c = std::make_shared<T>(square(x, y));
    if (key) c->keyId = key;
    c->areaAdd = margin;
    // Comes last because the rest rectangle and hit area are worked out from the picture's place
    // and the margin set above.
    c->initArea();
    return c;
}

// Counts the hooks the touch calls run.
class CountingBtn : public ScreenPadBtnBase {
public:
    using ScreenPadBtnBase::ScreenPadBtnBase;
    // operator[] creates an entry at the first count, so a hook that never ran has no key, and an
    // empty map means that no hook ran. The overrides don't call the base class, so the picture
    // stays as it is.
    std::map<std::string, int> calls;

protected:
    void onTouchDown(double, double) override { ++calls["onTouchDown"]; }
    void onTouchUp() override { ++calls["onTouchUp"]; }
    void downState() override { ++calls["downState"]; }
    void upState() override { ++calls["upState"]; }
    void onTouchMove(double, double) override { ++calls["onTouchMove"]; }
    void moveState() override { ++calls["moveState"]; }
};

}  // namespace

// A headless runtime with a 1920 × 1080 landscape screen of `dpi` dots per inch.
class ScreenPadTest : public ::testing::Test {
protected:
    // The scaler is attached before the resize so that it sees the change from 800 × 600 to 1920 ×
    // 1080; the step then lets one frame run on the new size.
    void SetUp() override {
        dpi(254);  // 1 cm = 100 px
        app.stage()->addChild(host);
        scaler->attach(app.stage());
        app.resize(1920, 1080);
        app.step();
    }
    // Later tests in the same process count on these values, for example a held button that
    // expects its own scale and not one left by another test.
    void TearDown() override {
        ScreenPadUtils::scale = 1;
        ExtendConfig::I()->screenPadConfig->joyAlpha = 0.7;
    }
    void dpi(double value) { app.runtime().service<rt::Capabilities>().screenDPI = value; }

    // Members are built in this order and destroyed in reverse: the runtime comes first, and host
    // must precede scaler, whose initializer takes it.
    rt::HeadlessBackend app{{.width = 800, .height = 600, .frameRate = 30}};
    rt::SpritePtr host = rt::make<rt::Sprite>();
    qarn::ScreenScalerPtr scaler = rt::make<qarn::ScreenScaler>(host);
};

TEST_F(ScreenPadTest, CentimetresFollowTheScreenDpi) {
    struct Case {
        double dpi, cm, px;
    };
    // Pixels are cm × dpi / 2.54, so 0.5 cm at 320 dpi gives 160 / 2.54 = 62.992126. The dpi
    // changes between calls, so cm2pixel has to read it afresh and may not cache it.
    for (auto c : {Case{254, 1, 100}, Case{160, 2.54, 160}, Case{320, 0.5, 62.992126}, Case{72, 0.3, 8.503937}}) {
        dpi(c.dpi);
        EXPECT_NEAR(ScreenPadUtils::cm2pixel(c.cm), c.px, 1e-6) << c.dpi << " dpi, " << c.cm << " cm";
    }
}

// Right and bottom win over left and top; 0 means "not given". The attack picture at scale
// 1.5 is 1.5 times its own size.
TEST_F(ScreenPadTest, PlacesButtonsFromCentimetresOnTheLandscapeScreen) {
    // Set before getButton, because a button takes the common scale when it is made.
    ScreenPadUtils::scale = 1.5;
    auto button = ScreenPadUtils::getButton(ScreenPadAsset::ATTACK);
    double w = ScreenPadAsset::picture(ScreenPadAsset::ATTACK)->width() * 1.5;
    double h = ScreenPadAsset::picture(ScreenPadAsset::ATTACK)->height() * 1.5;
    ASSERT_DOUBLE_EQ(button->display->width(), w);
    struct Case {
        double dpi;
        ScreenPadUtils::CmPlace place;
        double x, y, areaAdd;
    };
    // Centimetres become pixels at each row's own dpi: 127 dpi is 50 px per cm, so left 2 gives x
    // = 100, bottom 1 leaves 50 px below the button and margin 0.5 gives 25. At 508 dpi a
    // centimetre is 200 px, so right 0.25 leaves 50 px. In the third row both sides are given, and
    // left 3 and top 1 have no effect.
    const Case cases[] = {
        {254, {.left = 1, .top = 2}, 100, 200, 0},
        {254, {.right = 0.5, .bottom = 1, .margin = 0.2}, 1920 - w - 50, 1080 - h - 100, 20},
        {254, {.left = 3, .top = 1, .right = 1, .bottom = 2}, 1920 - w - 100, 1080 - h - 200, 0},
        {254, {}, 0, 0, 0},
        {127, {.left = 2, .bottom = 1, .margin = 0.5}, 100, 1080 - h - 50, 25},
        {508, {.top = 0.5, .right = 0.25, .margin = 0.1}, 1920 - w - 50, 100, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        dpi(c.dpi);
        // The same button is placed again for each row, so values that are not given must reset
        // the old ones: the empty row has to bring x, y and areaAdd back to 0 after a row that set
        // them.
        ScreenPadUtils::placeByCm(*button, c.place);
        EXPECT_DOUBLE_EQ(button->display->x, c.x);
        EXPECT_DOUBLE_EQ(button->display->y, c.y);
        EXPECT_DOUBLE_EQ(button->areaAdd, c.areaAdd);
    }
}

TEST_F(ScreenPadTest, MadeButtonsCarryTheCommonScaleAndPadOpacity) {
    ScreenPadUtils::scale = 1.8;
    ExtendConfig::I()->screenPadConfig->joyAlpha = 0.4;
    auto button = ScreenPadUtils::getButton(ScreenPadAsset::JUMP2);
    auto arrow = ScreenPadUtils::getArrow(ScreenPadAsset::ARROW);
    // The base pointers let one loop check both kinds of control. They own nothing; button and
    // arrow keep the objects alive.
    for (const ScreenPadBtnBase* c : std::vector<ScreenPadBtnBase*>{button.get(), arrow.get()}) {
        EXPECT_DOUBLE_EQ(c->display->scaleX, 1.8);
        EXPECT_DOUBLE_EQ(c->display->scaleY, 1.8);
        EXPECT_DOUBLE_EQ(c->restScale(), 1.8);
        EXPECT_DOUBLE_EQ(c->display->alpha, 0.4);
    }
    // keyId is an rt::Value because a direction pad holds this string at first and an array of two
    // entries once it is pressed.
    EXPECT_EQ(arrow->keyId, rt::Value("arrow"));
    // An unknown picture name yields an empty pointer, so callers have to test the result before
    // using it.
    EXPECT_FALSE(ScreenPadUtils::getButton("nothing"));
}

TEST_F(ScreenPadTest, HitAreaTakesTheLeftAndTopEdgesOnly) {
    auto button = control<ScreenPadBtn>(200, 300, "attack", 10);
    // The margin of 10 is added on each side: 200 - 10 = 190 and 100 + 2 × 10 = 120. The area
    // therefore ends at x = 310 and y = 410, and those two edges no longer count as hits.
    EXPECT_EQ(button->hitArea(), (rt::Rectangle{190, 290, 120, 120}));
    struct Case {
        double x, y;
        bool inside;
    };
    for (auto c : {Case{190, 290, true}, Case{309.9, 409.9, true}, Case{195, 350, true}, Case{310, 350, false},
                   Case{250, 410, false}, Case{189.9, 350, false}, Case{250, 289.9, false}})
        EXPECT_EQ(button->checkArea(c.x, c.y), c.inside) << c.x << "," << c.y;

    // A hidden control takes no touches, even at its centre, and showing it again restores the hit
    // area without another initArea.
    button->setVisible(false);
    EXPECT_FALSE(button->checkArea(250, 350));
    EXPECT_FALSE(button->display->visible);
    button->setVisible(true);
    EXPECT_TRUE(button->checkArea(250, 350));
}

TEST_F(ScreenPadTest, HeldButtonShrinksAboutItsRestPlace) {
    auto button = control<ScreenPadBtn>(200, 300, "attack");
    // The rest rectangle is measured at the current scale, so initArea has to follow setScale;
    // otherwise the press would shrink about a 100 px wide picture.
    button->setScale(2);
    button->initArea();  // rest rectangle (200, 300, 200, 200)
    button->touchDown(250, 350);
    // At scale 1.9 the picture is 190 px wide instead of 200. The 10 px lost are shared by both
    // sides, which moves x and y by 5 and keeps the centre at (300, 400).
    EXPECT_DOUBLE_EQ(button->display->scaleX, 1.9);
    EXPECT_DOUBLE_EQ(button->display->scaleY, 1.9);
    EXPECT_DOUBLE_EQ(button->display->x, 205);
    EXPECT_DOUBLE_EQ(button->display->y, 305);
    EXPECT_EQ(button->downKeys(), Keys{"attack"});

    // The release goes back to the stored rest scale and place instead of undoing the step, so
    // repeated presses cannot make the picture drift.
    button->touchUP();
    EXPECT_DOUBLE_EQ(button->display->scaleX, 2);
    EXPECT_DOUBLE_EQ(button->display->x, 200);
    EXPECT_DOUBLE_EQ(button->display->y, 300);
    EXPECT_TRUE(button->downKeys().empty());
}

TEST_F(ScreenPadTest, PressingAPressedOrReleasingAReleasedButtonRunsNoHook) {
    CountingBtn button(square(0, 0));
    // A new control counts as released, so this does nothing. Pads that release their controls
    // each frame depend on that.
    button.touchUP();
    EXPECT_TRUE(button.calls.empty());
    button.touchDown(1, 1);
    button.touchDown(2, 2);
    EXPECT_TRUE(button.isDown());
    button.touchUP();
    button.touchUP();
    button.touchMove(3, 3);  // moves reach the hooks pressed or not
    EXPECT_EQ(button.calls, (std::map<std::string, int>{{"downState", 1},
                                                        {"moveState", 1},
                                                        {"onTouchDown", 1},
                                                        {"onTouchMove", 1},
                                                        {"onTouchUp", 1},
                                                        {"upState", 1}}));
}

// A saved layout's scale becomes the rest scale, so a release does not undo it.
TEST_F(ScreenPadTest, PositionRecordMovesAndRescalesThePicture) {
    auto button = control<ScreenPadBtn>(0, 0, "jump");
    auto record = rt::make<rt::Object>();
    record->set("x", 640);
    record->set("y", 480);
    record->set("scale", 1.5);
    button->setPosData(record);
    // Takes the new place and scale over as the rest state. The press and release that follow
    // would show a stale rest state, as the release writes it back to the picture.
    button->initArea();
    button->touchDown(700, 500);
    button->touchUP();
    auto back = button->getPosData();
    EXPECT_EQ(back->get("x"), rt::Value(640));
    EXPECT_EQ(back->get("y"), rt::Value(480));
    EXPECT_EQ(back->get("scale"), rt::Value(1.5));

    // A value that is not a number is skipped, and so is a null record; the picture keeps the 640
    // it had.
    auto junk = rt::make<rt::Object>();
    junk->set("x", "left");
    button->setPosData(junk);
    button->setPosData(nullptr);
    EXPECT_DOUBLE_EQ(button->display->x, 640);
}

// The pad at (200, 300), 100 × 100, with a 20 px margin: dead centre 230..270 × 330..370.
TEST_F(ScreenPadTest, DirectionPadZones) {
    auto arrow = control<ScreenPadArrow>(200, 300, nullptr, 20);
    // The zone lists left, top, right, bottom. The centre is (250, 350) and the dead part reaches
    // 20 px each way from it; the 20 px margin widens the hit area but not this zone.
    EXPECT_EQ(arrow->zone(), (ScreenPadArrow::Zone{230, 330, 270, 370}));
    EXPECT_EQ(arrow->keyId, rt::Value("arrow"));
    struct Case {
        double x, y;
        Keys keys;
    };
    // The borders belong to the dead centre: y = 330 and y = 370 press nothing, while y = 329
    // presses up. At (230, 329) x lies on the border, so up comes alone. The rows with x = 185 are
    // left of the picture but inside its margin. Keys are listed with the vertical one first.
    const Case cases[] = {
        {185, 310, {"up", "left"}},
        {185, 390, {"down", "left"}},
        {185, 350, {"left"}},
        {250, 350, {}},
        {250, 330, {}},
        {250, 370, {}},
        {230, 329, {"up"}},
        {225, 320, {"up", "left"}},
        {280, 375, {"down", "right"}},
        {271, 350, {"right"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        ASSERT_TRUE(arrow->checkArea(c.x, c.y));
        arrow->touchDown(c.x, c.y);
        // A press in the dead centre counts as down although it yields no key, so isDown and an
        // empty downKeys can go together.
        EXPECT_TRUE(arrow->isDown());
        EXPECT_EQ(arrow->downKeys(), c.keys);
        auto pair = arrow->keyId.as<rt::Array>();
        ASSERT_TRUE(pair);
        // The pair has two entries even if one direction or none is pressed.
        EXPECT_EQ(pair->items.size(), 2u);
        arrow->touchUP();
        EXPECT_TRUE(arrow->downVertical().empty() && arrow->downHorizontal().empty());
    }
}

TEST_F(ScreenPadTest, HighlightsSitAboveThePadAndMarkThePressedEdges) {
    auto arrow = control<ScreenPadArrow>(200, 300);
    arrow->setKeyIds("U", "D", "L", "R");
    auto stage = app.stage();
    // The pad must be on the stage before onAdd, which puts the lights into the same container
    // above it.
    stage->addChild(arrow->display);
    arrow->onAdd();
    auto light = arrow->horizontalLight();
    int pad = stage->getChildIndex(arrow->display);
    EXPECT_GT(stage->getChildIndex(light), pad);
    EXPECT_GT(stage->getChildIndex(arrow->verticalLight()), pad);
    EXPECT_FALSE(light->visible);

    // The lights are compared by their centres, so the expected points hold whatever the size of
    // their pictures.
    auto centreOf = [](const rt::BitmapPtr& b) { return rt::Point{b->x + b->width() / 2, b->y + b->height() / 2}; };
    arrow->touchDown(210, 350);
    EXPECT_TRUE(light->visible);
    EXPECT_FALSE(arrow->verticalLight()->visible);
    EXPECT_EQ(centreOf(light), (rt::Point{200, 350}));

    // x = 290 is right of the dead centre's 270 and y = 320 is above its 330, so one move switches
    // left to right and adds up. The same horizontal light jumps from the left edge at x = 200 to
    // the right edge at x = 300.
    arrow->touchMove(290, 320);
    EXPECT_EQ(arrow->downKeys(), (Keys{"U", "R"}));
    EXPECT_EQ(arrow->getNotDownKeyIds(), (Keys{"D", "L"}));
    EXPECT_EQ(centreOf(light), (rt::Point{300, 350}));
    EXPECT_TRUE(arrow->verticalLight()->visible);
    EXPECT_EQ(centreOf(arrow->verticalLight()), (rt::Point{250, 300}));

    arrow->touchUP();
    arrow->touchMove(210, 390);  // a released pad ignores moves
    EXPECT_FALSE(light->visible || arrow->verticalLight()->visible);
    EXPECT_TRUE(arrow->downVertical().empty() && arrow->downHorizontal().empty());
    EXPECT_EQ(arrow->getNotDownKeyIds(), arrow->getAllKeyIds());

    arrow->onRemove();
    // A second removal must be harmless, with the lights already off the stage.
    arrow->onRemove();
    EXPECT_FALSE(light->parent());
    EXPECT_FALSE(arrow->verticalLight()->parent());
}

// A following pad is dragged once the finger has gone 0.3 cm (30 px) and left the picture,
// and a second after the release it goes home with a narrower dead centre. A press within
// that second stops the return.
TEST_F(ScreenPadTest, FollowingPadIsDraggedAndReturnsHomeASecondAfterRelease) {
    auto fixed = control<ScreenPadArrow>(200, 300);
    auto arrow = std::make_shared<ScreenPadArrow>(square(200, 300));
    // Set before initArea, so the home place is taken from a pad that already follows.
    arrow->moveAble = true;
    arrow->initArea();
    for (const auto& pad : {fixed, arrow}) {
        pad->touchDown(250, 350);
        pad->touchMove(250, 350);
        // The finger is 80 px from the press and 30 px past the right edge at 300. The following
        // pad moves by 30, which brings its edge to 330 under the finger. Its rest rectangle moves
        // along, while the hit area stays at home.
        pad->touchMove(330, 350);
    }
    EXPECT_DOUBLE_EQ(fixed->display->x, 200);
    EXPECT_DOUBLE_EQ(arrow->display->x, 230);
    EXPECT_EQ(arrow->restRect(), (rt::Rectangle{230, 300, 100, 100}));
    EXPECT_EQ(arrow->hitArea(), (rt::Rectangle{200, 300, 100, 100}));
    EXPECT_EQ(arrow->downKeys(), Keys{"right"});

    arrow->touchUP();
    fixed->touchUP();
    // At 30 frames per second this is half a second, so the return is still pending when the next
    // press comes; the 40 frames after it go well past the second.
    app.step(15);
    arrow->touchDown(250, 350);  // pressed again: the return waits for the next release
    app.step(40);
    EXPECT_DOUBLE_EQ(arrow->display->x, 230);
    arrow->touchUP();
    // The second is counted from the latest release: after 29 frames the pad is still out, after
    // 31 it is home.
    app.step(29);
    EXPECT_DOUBLE_EQ(arrow->display->x, 230);
    app.step(2);
    EXPECT_DOUBLE_EQ(arrow->display->x, 200);
    // On the way home the dead centre narrows from 40 px to 20 px in width and keeps its height.
    // The fixed pad's zone does not change.
    EXPECT_EQ(arrow->zone(), (ScreenPadArrow::Zone{240, 330, 260, 370}));
    EXPECT_EQ(fixed->zone(), (ScreenPadArrow::Zone{230, 330, 270, 370}));
}

// Each frame a pad releases every control and presses the ones under each touch point, as
// the fight pad does; the controls report the keys of every finger.
TEST_F(ScreenPadTest, MultiTouchPressesEveryControlUnderAFinger) {
    auto arrow = control<ScreenPadArrow>(200, 300);
    auto attack = control<ScreenPadBtn>(600, 300, "attack");
    auto jump = control<ScreenPadBtn>(800, 300, "jump");
    std::vector<std::shared_ptr<ScreenPadBtnBase>> controls{arrow, attack, jump};
    auto stage = app.stage();
    for (const auto& c : controls) stage->addChild(c->display);

    // Current touch points by id. The callbacks below refer to this and other locals, so frames
    // may run only while the test body does.
    std::map<int, rt::Point> fingers;
    rt::Listener follow = [&](rt::Event& e) {
        // The cast holds because follow is registered for touch event types alone.
        auto& t = static_cast<rt::TouchEvent&>(e);
        if (t.type() == rt::TouchEvent::TOUCH_END)
            fingers.erase(t.touchPointID);
        else
            fingers[t.touchPointID] = {t.stageX, t.stageY};
    };
    for (auto type : {rt::TouchEvent::TOUCH_BEGIN, rt::TouchEvent::TOUCH_MOVE, rt::TouchEvent::TOUCH_END})
        stage->addEventListener(type, follow);
    std::set<std::string> keys;
    app.runtime().addWork(rt::Runtime::Phase::EnterFrame, [&] {
        keys.clear();
        // Releasing first makes each frame start from nothing, so a lifted or moved finger leaves
        // no key behind. The presses must all come before the keys are collected, since any finger
        // may add one.
        for (const auto& c : controls) c->touchUP();
        for (const auto& [id, at] : fingers)
            for (const auto& c : controls)
                if (c->checkArea(at.x, at.y)) c->touchDown(at.x, at.y);
        for (const auto& c : controls)
            for (auto& k : c->downKeys()) keys.insert(k);
    });
    using KeySet = std::set<std::string>;

    app.touchBegin(1, 210, 310);
    app.touchBegin(2, 650, 350);
    app.step();
    EXPECT_EQ(keys, (KeySet{"up", "left", "attack"}));
    app.touchBegin(3, 850, 350);
    app.touchBegin(4, 620, 320);  // a second finger on the attack button
    app.step();
    EXPECT_EQ(keys, (KeySet{"up", "left", "attack", "jump"}));
    // Finger 4 still rests on the attack button, so its key stays down after finger 2 lifts.
    app.touchEnd(2, 650, 350);
    app.touchMove(1, 290, 350);
    app.step();
    EXPECT_EQ(keys, (KeySet{"right", "attack", "jump"}));
    app.touchEnd(4, 620, 320);
    app.touchMove(3, 1000, 350);  // slid off the jump button
    app.step();
    EXPECT_EQ(keys, (KeySet{"right"}));
    app.touchEnd(1, 290, 350);
    app.step();
    EXPECT_TRUE(keys.empty());
    EXPECT_FALSE(arrow->isDown() || attack->isDown() || jump->isDown());
}
