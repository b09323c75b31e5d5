/*
 * Gives a character clip its shared listeners, steps and neutral reset. The stepback watch records
 * the own facing in the root's `face`, which turnedFromFace() and faceBack() read later.
 * neutralReset() starts the stepback and qi watches and, on a fight screen, stores the map layer
 * in view_; drawBitmap() pictures that layer, and getBlurBitmap() caches blurred pictures until
 * the layer is looked up again. The own sprite is reached through the opponent, so the steps that
 * need it raise without one.
 */
#include "TemplateClip.h"

#include <cmath>
#include <optional>

#include "SparkClip.h"

#include "data/EffectModel.h"
#include "data/EffectVO.h"
#include "data/TeamVO.h"
#include "fighter/FighterMain.h"
#include "input/GameInputer.h"
#include "interfaces/BaseGameSprite.h"
#include "map/MapMain.h"
#include "rt/BitmapData.h"
#include "rt/BlurFilter.h"
#include "rt/Class.h"
#include "rt/ScriptError.h"
#include "state/GameState.h"

namespace kit {

TemplateClip::TemplateClip(int totalFrames, Figure figure)
    : CharacterClip(totalFrames, std::move(figure)),
      stepback(*this,
               [this] {
                   const std::string shown = currentLabel();
                   if (shown == "瞬步" || shown == "走") return;
                   // While the fighter's target is no fighter (between rounds, or an assist
                   // or summoned sprite it aims at) there is no facing to remember.
                   if (!std::dynamic_pointer_cast<qarn::FighterMain>(fighter.targetSprite.resolve())) return;
                   // The test above also keeps ownSprite() from raising here on each stage frame
                   // without an opposing fighter.
                   home.put("face", ownSprite()->direct());
               }),
      qi(*this, machine.cost(Slot::bisha, 5)),
      hitsUpWatch(*this, fighter.hitsUpHandler()) {
    // The template's operations other clips' scripts call by name.
    method("HitTheWall", [this](rt::ObjectPtr crash, std::string hit, std::optional<int> time) {
        // The caller passes a class, not an instance: a new crash clip is made from it whenever
        // the wall crash asks for one.
        auto cls = std::dynamic_pointer_cast<rt::Class>(crash);
        if (!cls) throw rt::ScriptError("HitTheWall: the crash clip is no class");
        wallCrash.start({.crash = [cls] { return cls->newInstanceAs<rt::DisplayObject>(); },
                         .hit = std::move(hit),
                         .time = time.value_or(10),
                         .spark = [this]() -> rt::DisplayObjectPtr { return rt::make<SparkClip>(); }});
    });
    method("drawBitmap", [this](std::optional<bool> transparent, std::optional<double> fill) {
        // Before a map layer is known this answers with a null object, where getBlurBitmap raises.
        return rt::Value(rt::ObjectPtr(drawBitmap(transparent.value_or(true), static_cast<uint32_t>(fill.value_or(0)))));
    });
    method("getBlurBitmap", [this](std::optional<int> blurX, std::optional<int> blurY) {
        return rt::Value(rt::ObjectPtr(getBlurBitmap(blurX.value_or(5), blurY.value_or(0))));
    });
}

Step TemplateClip::hitsUp(bool on) { return on ? hitsUpWatch.start() : hitsUpWatch.stop(); }

Step TemplateClip::gone() const {
    // The range 21 to 21 is a single state. This step only hides; resetOnScreen() shows the target
    // again.
    return when(fighter.targetStateBetween(21, 21), [this] {
        if (auto shown = std::dynamic_pointer_cast<rt::DisplayObject>(fighter.target.resolve())) shown->visible = false;
    });
}

Step TemplateClip::settrue() const {
    return [this] {
        auto sprite = ownSprite();
        const std::string side = sprite->team()->name;
        // With neither direction held the facing stays as it is.
        if (qarn::GameInputer::right(side, 0)) sprite->direct(1);
        if (qarn::GameInputer::left(side, 0)) sprite->direct(-1);
    };
}

int TemplateClip::rememberedFace() const {
    // Any value but 1 or -1, NaN included, becomes 0, which the readers below take as nothing
    // remembered.
    const double face = home.read("face").toNumber();
    return face == 1 || face == -1 ? static_cast<int>(face) : 0;
}

Test TemplateClip::turnedFromFace() const {
    return [this] {
        const int face = rememberedFace();
        // With 1 remembered and the sprite at -1 the test holds; with nothing remembered it does
        // not, whatever the facing.
        return face != 0 && ownSprite()->direct() != face;
    };
}

Step TemplateClip::faceBack() const {
    return [this] {
        if (const int face = rememberedFace()) ownSprite()->direct(face);
    };
}

Step TemplateClip::ownBuff(std::string buff, double value, double seconds) const {
    return [this, buff = std::move(buff), value, seconds] {
        auto own = std::dynamic_pointer_cast<qarn::FighterMain>(ownSprite());
        if (!own) throw rt::ScriptError(className() + ": the own sprite is no fighter");
        own->getBuffCtrl()->call(buff, {value, seconds});
    };
}

Step TemplateClip::neutralReset(NeutralReset options) {
    return [this, options = std::move(options)] {
        // The watch and the clip's listener run even off a fight screen; the rest uses the screen
        // without a test of its own, so it waits for the one below.
        stepback.on(true);
        options.listener();
        if (fightScreen()) resetOnScreen(options);
    };
}

void TemplateClip::resetOnScreen(const NeutralReset& options) {
    auto* screen = dynamic_cast<qarn::GameState*>(fightScreen());
    auto map = screen->getMap();
    map->setVisible(true);
    // Index 2 exists only from three children on.
    if (screen->numChildren() >= 3) screen->getChildAt(2)->visible = true;
    // Each call only makes a step; the second pair of parentheses runs it.
    effect.endBisha()();
    effect.endShake()();
    effect.endShadow()();
    for (const auto* shown : {&fighter.self, &fighter.target})
        if (auto d = std::dynamic_pointer_cast<rt::DisplayObject>(shown->resolve())) d->visible = true;
    fighter.setCross(false)();
    if (options.hitsUpOff) hitsUpWatch.on(false);
    for (const auto& [type, ms] : options.freezes) qarn::EffectModel::I()->getHitEffect(type, false)->freeze = ms;
    qi.on(true);
    // The layer is set and the cache emptied before the picture is made: drawBitmap() reads view_,
    // and a leftover "8|0" entry would bring back the picture from before this reset.
    view_ = map->mapLayer;
    blurBitmaps_.clear();
    blurred_ = getBlurBitmap(8, 0);
    if (auto layer = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(view_); layer && blurred_->parent().get() == layer.get())
        layer->removeChild(blurred_);
    effect.endBisha()();
}

std::shared_ptr<rt::Bitmap> TemplateClip::blurredMap(int blurX, int blurY) {
    auto* screen = dynamic_cast<qarn::GameState*>(fightScreen());
    // Tested before anything changes, so a failed lookup gives null and leaves the former layer
    // and cache in place.
    if (!screen || !screen->getMap() || !screen->getMap()->mapLayer) return nullptr;
    view_ = screen->getMap()->mapLayer;
    blurBitmaps_.clear();
    return getBlurBitmap(blurX, blurY);
}

rt::DisplayObjectContainer* TemplateClip::fightScreen() const {
    const rt::DisplayObject* up = this;
    // The walk stops early at a missing parent; the cast then gives null, as it does when the
    // fourth parent is no fight screen.
    for (int i = 0; i < 4 && up; ++i) up = up->parent().get();
    return dynamic_cast<qarn::GameState*>(const_cast<rt::DisplayObject*>(up));
}

std::shared_ptr<qarn::BaseGameSprite> TemplateClip::ownSprite() const {
    // The way to the own sprite leads over the opponent and back through its current target, so
    // both links have to be there.
    auto opponent = std::dynamic_pointer_cast<qarn::FighterMain>(fighter.targetSprite.resolve());
    if (!opponent) throw rt::ScriptError(className() + ": no opponent");
    auto own = std::dynamic_pointer_cast<qarn::BaseGameSprite>(opponent->getCurrentTarget());
    if (!own) throw rt::ScriptError(className() + ": the opponent has no target");
    return own;
}

std::shared_ptr<rt::Bitmap> TemplateClip::drawBitmap(bool transparent, uint32_t fillColor) const {
    if (!view_) return nullptr;
    const auto r = view_->getBounds(view_.get());
    auto data = rt::BitmapData::make(std::floor(r.width / 2), std::floor(r.height / 2), transparent, fillColor);
    // The shift brings the bounds' corner to 0,0 before the halving. Bounds from -100 to 900
    // across give a bitmap 500 wide, and the picture placed at -100 and scaled by 2 covers the
    // same span again.
    data->draw(*view_, rt::Matrix::translation(-r.x, -r.y).concat(rt::Matrix::scaling(0.5, 0.5)));
    auto picture = std::make_shared<rt::Bitmap>(data);
    picture->x = r.x;
    picture->y = r.y;
    picture->scaleX = picture->scaleY = 2;
    return picture;
}

std::shared_ptr<rt::Bitmap> TemplateClip::getBlurBitmap(int blurX, int blurY) {
    // The separator keeps pairs apart: 1 and 15 give "1|15", 11 and 5 give "11|5".
    const std::string key = std::to_string(blurX) + "|" + std::to_string(blurY);
    if (auto cached = blurBitmaps_.find(key); cached != blurBitmaps_.end()) return cached->second;
    auto picture = drawBitmap(true, 0);
    if (!picture) throw rt::ScriptError(className() + ": no map layer to blur");
    auto& data = *picture->bitmapData;
    // The blur works in place on half-size pixels, so a blur of 8 spans 16 units of the map layer
    // once the picture is shown at scale 2.
    data.applyFilter(data, data.rect(), {0, 0}, rt::BlurFilter(blurX, blurY, 1));
    // Stored only once the picture is complete; later calls with the same blur share this one
    // Bitmap, not a copy.
    return blurBitmaps_[key] = picture;
}

}  // namespace kit
