/*
 * Builds a small animated scene under one root sprite and drives it from the stage's events. Key
 * listeners only keep the set of held keys up to date, apart from space and escape, which act at
 * once; frame reads that set and the game pad to move the player. Presses add rings that frame
 * grows, fades and removes. The title runs on tweens of its own. The listeners capture this
 * object, so the destructor takes them off again.
 */
#include "app/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/SignalClip.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/GameInputEvent.h"
#include "rt/GlowFilter.h"
#include "rt/InputService.h"
#include "rt/Keyboard.h"
#include "rt/KeyboardEvent.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/TouchEvent.h"
#include "rt/Tween.h"

namespace {

// Draws from the shape's own origin and places it through x and y, so that bar_ and player_ can
// later be moved by setting those alone.
std::shared_ptr<rt::Shape> rect(double x, double y, double w, double h, uint32_t colour, double radius = 0) {
    auto s = rt::make<rt::Shape>();
    s->graphics.beginFill(colour);
    if (radius > 0)
        s->graphics.drawRoundRect(0, 0, w, h, radius, radius);
    else
        s->graphics.drawRect(0, 0, w, h);
    s->graphics.endFill();
    s->x = x;
    s->y = y;
    return s;
}

// build takes the first six entries by index, so the palette must not get shorter than its block
// loop.
constexpr uint32_t kPalette[] = {0xE84A5F, 0xFECEA8, 0x99B898, 0x2A9D8F, 0xF4A261, 0x8D5B9A};

}  // namespace

DemoScene::DemoScene(rt::Runtime& runtime) : runtime_(runtime) {
    // Must come first: it makes root_, to which a listener is added below.
    build();
    auto stage = runtime_.stage();
    onFrame_ = [this] { frame(); };
    onKeyDown_ = [this](rt::Event& e) {
        unsigned code = static_cast<rt::KeyboardEvent&>(e).keyCode;
        held_.insert(code);
        auto st = runtime_.stage();
        // Switches to 60 only from exactly 30; any other rate goes to 30.
        if (code == rt::Keyboard::SPACE) st->setFrameRate(st->frameRate() == 30 ? 60 : 30);
        if (code == rt::Keyboard::ESCAPE && onQuit) onQuit();
    };
    onKeyUp_ = [this](rt::Event& e) { held_.erase(static_cast<rt::KeyboardEvent&>(e).keyCode); };
    onPress_ = [this](rt::Event& e) {
        // One listener serves mouse and touch. The cast that does not fit the event gives null, so
        // a single event draws one ring.
        if (auto* m = e.as<rt::MouseEvent>()) ring(m->stageX, m->stageY);
        if (auto* t = e.as<rt::TouchEvent>()) ring(t->stageX, t->stageY);
    };
    onPadAdded_ = [this](rt::Event& e) {
        // The pad added last replaces the one before it as the player's control.
        pad_ = static_cast<rt::GameInputEvent&>(e).device;
        pad_->setEnabled(true);
    };
    root_->addEventListener(rt::Event::ENTER_FRAME, onFrame_);
    stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, onKeyDown_);
    stage->addEventListener(rt::KeyboardEvent::KEY_UP, onKeyUp_);
    stage->addEventListener(rt::MouseEvent::MOUSE_DOWN, onPress_);
    stage->addEventListener(rt::TouchEvent::TOUCH_BEGIN, onPress_);
    runtime_.service<rt::InputService>().gameInput()->addEventListener(rt::GameInputEvent::DEVICE_ADDED, onPadAdded_);
}

DemoScene::~DemoScene() {
    auto stage = runtime_.stage();
    root_->removeEventListener(rt::Event::ENTER_FRAME, onFrame_);
    stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN, onKeyDown_);
    stage->removeEventListener(rt::KeyboardEvent::KEY_UP, onKeyUp_);
    stage->removeEventListener(rt::MouseEvent::MOUSE_DOWN, onPress_);
    stage->removeEventListener(rt::TouchEvent::TOUCH_BEGIN, onPress_);
    // The service is looked up as a pointer here because it may already be gone at this point.
    if (auto* input = runtime_.findService<rt::InputService>())
        input->gameInput()->removeEventListener(rt::GameInputEvent::DEVICE_ADDED, onPadAdded_);
    if (auto p = root_->parent()) p->removeChild(root_);
}

void DemoScene::build() {
    auto stage = runtime_.stage();
    double w = stage->stageWidth, h = stage->stageHeight;
    root_ = rt::make<rt::Sprite>();
    root_->addChild(rect(0, 0, w, h, 0x1D2433));
    root_->addChild(rect(0, h * 0.75, w, h * 0.25, 0x2E3B4E));
    // On a stage 800 wide the step is (800 - 80) / 6 = 120, so blocks start at 40, 160, 280 and so
    // on, each 110 wide with a gap of 10. Heights run 30, 50, 70 and repeat. The same height is
    // taken off y, which puts the foot of each block on the ground line.
    for (int i = 0; i < 6; ++i) {
        auto block = rect(40 + i * (w - 80) / 6, h * 0.75 - 30 - 20 * (i % 3), (w - 80) / 6 - 10, 30 + 20 * (i % 3),
                          kPalette[i], 8);
        block->alpha = 0.85;
        root_->addChild(block);
    }
    auto sun = rt::make<rt::Shape>();
    sun->graphics.beginFill(0xFFD166);
    sun->graphics.drawCircle(0, 0, 40);
    sun->graphics.endFill();
    sun->x = w - 90;
    sun->y = 90;
    root_->addChild(sun);

    bar_ = rect(0, h * 0.75 + 20, 60, 12, 0xFFFFFF, 6);
    root_->addChild(bar_);

    star_ = rt::make<rt::Sprite>();
    star_->graphics.beginFill(0xF72585);
    // Points lie 36 degrees apart, starting straight up, with radius 40 for even i and 16 for odd
    // i, which makes five tips. Point 10 falls on point 0 again and closes the outline.
    for (int i = 0; i <= 10; ++i) {
        double a = i * std::numbers::pi / 5 - std::numbers::pi / 2;
        double r = i % 2 ? 16 : 40;
        if (i == 0)
            star_->graphics.moveTo(r * std::cos(a), r * std::sin(a));
        else
            star_->graphics.lineTo(r * std::cos(a), r * std::sin(a));
    }
    star_->graphics.endFill();
    star_->x = w / 2;
    star_->y = h * 0.35;
    root_->addChild(star_);

    for (int i = 0; i < 3; ++i) root_->addChild(button(40 + i * 120, 40, kPalette[i]));

    auto signal = rt::make<SignalClip>();
    signal->x = 80;
    signal->y = 150;
    root_->addChild(signal);

    // The star drawn once into pixels, shown as a bitmap with a glow.
    auto pixels = std::make_shared<rt::BitmapData>(96, 96, true, 0);
    // The star is drawn around its own origin, so the matrix moves it to the middle of the
    // 96-pixel square. Its radius of 40 leaves 8 pixels free on each side.
    pixels->draw(*star_, rt::Matrix::translation(48, 48));
    auto glowing = std::make_shared<rt::Bitmap>(pixels);
    glowing->filters = {std::make_shared<rt::GlowFilter>(0x4CC9F0, 1, 16, 16, 3)};
    glowing->x = w - 190;
    glowing->y = 150;
    root_->addChild(glowing);

    title_ = std::make_shared<rt::TextField>();
    title_->setDefaultTextFormat({.font = "WenQuanYi Micro Hei", .size = 34, .color = 0xFFFFFF, .bold = true});
    title_->setAutoSize(rt::TextField::AutoSize::Left);
    title_->setText("格斗之夜 · 按空格切换帧率");
    title_->filters = {std::make_shared<rt::GlowFilter>(0x000000, 1, 3, 3, 3)};
    // The width depends on the format, the automatic size and the text, so all three must be set
    // before the title is centred.
    title_->x = (w - title_->width()) / 2;
    title_->y = h * 0.5;
    // Starts invisible for the fade below, whose completion starts the endless pulse.
    title_->alpha = 0;
    root_->addChild(title_);
    rt::Tween::to(title_, 0.8, {.alpha = 1, .ease = rt::Ease::backOut, .onComplete = [this] { pulseTitle(); }});

    player_ = rect(w / 2 - 20, h * 0.75 - 100, 40, 40, 0x4CC9F0, 6);
    root_->addChild(player_);
    stage->addChild(root_);
}

std::shared_ptr<rt::Sprite> DemoScene::button(double x, double y, uint32_t colour) {
    auto b = rt::make<rt::Sprite>();
    b->buttonMode = true;
    auto face = rect(0, 0, 100, 44, colour, 12);
    b->addChild(face);
    b->x = x;
    b->y = y;
    // Each click or tap moves the face on to the next colour of the palette.
    auto next = [face, index = 0](rt::Event&) mutable {
        index = (index + 1) % int(std::size(kPalette));
        // Without this the new face would be added on top of the earlier drawings, which would
        // pile up with each hit.
        face->graphics.clear();
        face->graphics.beginFill(kPalette[index]);
        face->graphics.drawRoundRect(0, 0, 100, 44, 12, 12);
        face->graphics.endFill();
    };
    rt::Listener onHit = next;
    b->addEventListener(rt::MouseEvent::CLICK, onHit);
    b->addEventListener(rt::TouchEvent::TOUCH_TAP, onHit);
    b->addEventListener(rt::MouseEvent::ROLL_OVER, [face] { face->alpha = 0.7; });
    b->addEventListener(rt::MouseEvent::ROLL_OUT, [face] { face->alpha = 1; });
    return b;
}

// The title dims and comes back, for ever.
void DemoScene::pulseTitle() {
    // Each tween starts the next from its completion, so the two never work on the title's alpha
    // together. One round takes 0.6 + 1.2 + 1.0 = 2.8 of the tween's time units.
    rt::Tween::to(title_, 1.2, {.alpha = 0.55, .delay = 0.6, .ease = rt::Ease::quadInOut, .onComplete = [this] {
                      rt::Tween::to(title_, 1.0, {.alpha = 1, .ease = rt::Ease::elasticOut,
                                                  .onComplete = [this] { pulseTitle(); }});
                  }});
}

// Takes stage coordinates and uses them unchanged as positions in root_, which holds as long as
// root_ stays unmoved and unscaled at the stage's origin.
void DemoScene::ring(double x, double y) {
    auto r = rt::make<rt::Shape>();
    r->graphics.lineStyle(4, 0xFFFFFF);
    r->graphics.drawCircle(0, 0, 20);
    r->x = x;
    r->y = y;
    // Keeps a fading ring from catching mouse input meant for a button beneath it.
    r->mouseEnabled = false;
    root_->addChild(r);
    rings_.push_back(r);
}

void DemoScene::frame() {
    ++frames_;
    auto stage = runtime_.stage();
    double w = stage->stageWidth, h = stage->stageHeight;
    // The bar sweeps once every four seconds of frames; the star turns and bobs.
    double phase = std::fmod(frames_ / (4.0 * stage->frameRate()), 1.0);
    // The phase is folded into a there-and-back path. At 30 frames a second a sweep has 120
    // frames: frame 30 puts the bar halfway, frame 60 at the right edge and frame 90 halfway back.
    bar_->x = (w - bar_->width()) * (phase < 0.5 ? phase * 2 : 2 - phase * 2);
    star_->rotation = std::fmod(star_->rotation + 3, 360);
    // Computed from the frame count and not added to the old y, so the bobbing cannot drift. One
    // swing takes 2π / 0.08, about 79 frames.
    star_->y = h * 0.35 + 20 * std::sin(frames_ * 0.08);

    // Either key of a pair counts once, so holding LEFT and A together is no faster, and opposite
    // directions cancel out.
    auto held = [&](unsigned a, unsigned b) { return held_.count(a) || held_.count(b); };
    double dx = 0, dy = 0;
    if (held(rt::Keyboard::LEFT, rt::Keyboard::letter('A'))) dx -= 1;
    if (held(rt::Keyboard::RIGHT, rt::Keyboard::letter('D'))) dx += 1;
    if (held(rt::Keyboard::UP, rt::Keyboard::letter('W'))) dy -= 1;
    if (held(rt::Keyboard::DOWN, rt::Keyboard::letter('S'))) dy += 1;
    if (pad_ && pad_->enabled()) {
        // The pad's values are added to the keys: RIGHT held with a stick value of 1 gives dx 2, a
        // step of 12 pixels.
        dx += pad_->getControlAt(0)->value;
        dy -= pad_->getControlAt(1)->value;  // the stick reads up as positive
    }
    // The 40 is the player's side length from build, and the two must change together for the
    // square to stop at the stage's edges.
    player_->x = std::clamp(player_->x + dx * 6, 0.0, w - 40);
    player_->y = std::clamp(player_->y + dy * 6, 0.0, h - 40);

    for (auto& r : rings_) {
        // A ring lasts about 20 frames, since alpha falls from 1 by 0.05 each time; by then its
        // scale is near 1 + 20 * 0.08 = 2.6.
        r->scaleX = r->scaleY = r->scaleX + 0.08;
        r->alpha -= 0.05;
    }
    // Spent rings leave root_ and rings_ in the same step, so neither keeps one the other has
    // dropped. This runs after the loop above because erasing inside it would invalidate its
    // iterators.
    std::erase_if(rings_, [&](const std::shared_ptr<rt::Shape>& r) {
        if (r->alpha > 0) return false;
        root_->removeChild(r);
        return true;
    });
}
