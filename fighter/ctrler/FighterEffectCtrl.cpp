/*
 * Passes effect requests for one sprite on to the shared EffectCtrl, adding the sprite's position,
 * facing or display from weak references that are locked again on each call. Requests come as
 * direct C++ calls or through the script members registered by `init`, which lead to the same
 * methods. Three flags remember a held shake, trail and glow started here, and the matching end
 * methods do nothing while their flag is clear. Portraits are stored as classes and become a new
 * bitmap whenever a screen asks for one.
 */
#include "fighter/ctrler/FighterEffectCtrl.h"

#include <algorithm>

#include "core/Debugger.h"
#include "ctrl/EffectCtrl.h"
#include "ctrl/SoundCtrl.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMain.h"
#include "fighter/vos/FighterBuffVO.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/ClassSpace.h"
#include "rt/GlowFilter.h"
#include "rt/Log.h"
#include "rt/ScriptError.h"

namespace qarn {

RT_REGISTER_CLASS(FighterEffectCtrl);

namespace {
constexpr double kSlowDownRate = 1.5;

// A script's optional face id: none or left out is no face; a number is its text.
std::optional<std::string> faceId(const std::optional<rt::Value>& v) {
    if (!v || v->isNone()) return std::nullopt;
    return v->toString();
}
}  // namespace

// Neither the sprite nor its display is kept alive from here. The display is read once, at
// construction; a null target leaves both references empty.
FighterEffectCtrl::FighterEffectCtrl(const BaseGameSpritePtr& target) : _target(target) {
    if (target) _targetDisplay = target->getDisplay();
}

void FighterEffectCtrl::init() { defineScriptMembers(); }

void FighterEffectCtrl::defineScriptMembers() {
    // The members are stored on this object, so a strong capture would make it own itself. With
    // the weak one, a member that a script still holds after the object is gone raises ScriptError
    // with the DESTROYED text.
    std::weak_ptr<FighterEffectCtrl> weak = self<FighterEffectCtrl>();
    auto live = [weak] {
        auto c = weak.lock();
        if (!c) throw rt::ScriptError(DESTROYED);
        return c;
    };
    method("setBishaFace", [live](std::string id, rt::ClassPtr face) { live()->setBishaFace(id, face); });
    // Left-out script arguments are filled in here, because a lambda does not take over the C++
    // default arguments. The values repeat those of the declarations and must change with them:
    // `shake` without arguments becomes shake(0, 3, 0).
    method("shine", [live](std::optional<double> color) {
               live()->shine(color ? static_cast<unsigned>(*color) : 0xFFFFFF);
           });
    method("shake", [live](std::optional<double> x, std::optional<double> y, std::optional<double> t) {
               live()->shake(x.value_or(0), y.value_or(3), t.value_or(0));
           });
    method("startShake", [live](std::optional<double> x, std::optional<double> y) {
               live()->startShake(x.value_or(0), y.value_or(3));
           });
    method("endShake", [live]() { live()->endShake(); });
    method("shadow", [live](std::optional<int> r, std::optional<int> g, std::optional<int> b) {
               live()->shadow(r.value_or(0), g.value_or(0), b.value_or(0));
           });
    method("endShadow", [live]() { live()->endShadow(); });
    method("dash", [live]() { live()->dash(); });
    method("bisha", [live](std::optional<bool> isSuper, std::optional<rt::Value> face) {
               live()->bisha(isSuper.value_or(false), faceId(face));
           });
    method("endBisha", [live]() { live()->endBisha(); });
    method("startWanKai", [live](std::optional<rt::Value> face) { live()->startWanKai(faceId(face)); });
    method("endWanKai", [live]() { live()->endWanKai(); });
    method("walk", [live]() { live()->walk(); });
    method("jump", [live]() { live()->jump(); });
    method("touchFloor", [live]() { live()->touchFloor(); });
    method("hitFloor", [live](int type) { live()->hitFloor(type); });
    method("slowDown", [live](double time) { live()->slowDown(time); });
    method("ghostStep", [live]() { live()->ghostStep(); });
    method("endGhostStep", [live]() { live()->endGhostStep(); });
    method("startGlow", [live](std::optional<double> color) {
               live()->startGlow(color ? static_cast<unsigned>(*color) : 0xFFFFFF);
           });
    method("endGlow", [live]() { live()->endGlow(); });
}

// Null both when the sprite is gone and when it is not a FighterMain, so the transformation and
// buff effects do nothing for other kinds of sprite.
std::shared_ptr<FighterMain> FighterEffectCtrl::fighter() const { return std::dynamic_pointer_cast<FighterMain>(target()); }

void FighterEffectCtrl::setBishaFace(const std::string& id, const rt::ClassPtr& face) {
    // A null class leaves any portrait already stored under `id` in place; another class replaces
    // it.
    if (face) _faceObj[id] = face;
}

// An empty id counts as no id and gives no message. Null also comes back when the registered class
// yields no BitmapData, so callers must expect to pass on a null portrait.
rt::DisplayObjectPtr FighterEffectCtrl::bishaFace(const std::optional<std::string>& id) const {
    if (!id || id->empty()) return nullptr;
    auto it = _faceObj.find(*id);
    if (it == _faceObj.end()) {
        Debugger::errorMsg(std::string(NO_BISHA_FACE) + *id);
        return nullptr;
    }
    auto picture = it->second->newInstanceAs<rt::BitmapData>();
    if (!picture) return nullptr;
    return rt::make<rt::Bitmap>(picture, rt::PixelSnapping::Auto, true);
}

void FighterEffectCtrl::shine(unsigned color) { EffectCtrl::I()->shine(color, color == 0xFFFFFF ? 0.3 : 0.2); }

void FighterEffectCtrl::shake(double powX, double powY, double time) {
    // Both powers fold into the vertical strength: shake(5, 3, 0.25) sends 0, 10 and 250 ms. The
    // cast drops any fraction of a millisecond.
    EffectCtrl::I()->shake(0, 2 * std::max(powX, powY), static_cast<int>(time * 1000));
}

void FighterEffectCtrl::startShake(double powX, double powY) {
    EffectCtrl::I()->startShake(powX, powY);
    _isShakeIng = true;
}

// EffectCtrl is shared, so without the flag this call could end a shake held by another front. It
// is a flag and not a count: one end closes any number of starts.
void FighterEffectCtrl::endShake() {
    if (!_isShakeIng) return;
    _isShakeIng = false;
    EffectCtrl::I()->endShake();
}

// Without a living display no trail starts and the flag keeps its value.
void FighterEffectCtrl::shadow(int r, int g, int b) {
    auto d = _targetDisplay.lock();
    if (!d) return;
    EffectCtrl::I()->startShadow(d, r, g, b);
    _isShadowIng = true;
}

void FighterEffectCtrl::endShadow() {
    if (!_isShadowIng) return;
    _isShadowIng = false;
    // The flag is already cleared at this point, so a display that has gone leaves nothing marked
    // as running.
    if (auto d = _targetDisplay.lock()) EffectCtrl::I()->endShadow(d);
}

void FighterEffectCtrl::dash() {
    if (auto t = target()) EffectCtrl::I()->doEffectById(t->isInAir ? "dash_air" : "dash", t->x(), t->y(), t->direct());
}

void FighterEffectCtrl::bisha(bool isSuper, const std::optional<std::string>& face) {
    if (auto t = target()) EffectCtrl::I()->bisha(t, isSuper, bishaFace(face));
}

// Unlike the start, this reaches EffectCtrl even when the sprite is gone, and the subject is then
// null.
void FighterEffectCtrl::endBisha() { EffectCtrl::I()->endBisha(target()); }

void FighterEffectCtrl::startWanKai(const std::optional<std::string>& face) {
    if (auto f = fighter()) EffectCtrl::I()->wanKai(f, bishaFace(face));
}

void FighterEffectCtrl::endWanKai() {
    auto f = fighter();
    // The state is checked at the moment of the call, so this has to run before the fighter leaves
    // WAN_KAI_ING; afterwards it does nothing.
    if (f && f->actionState == FighterActionState::WAN_KAI_ING) EffectCtrl::I()->endWanKai(f);
}

// During a ghost step the effect replaces the footstep sound; the early return keeps the two from
// playing together.
void FighterEffectCtrl::walk() {
    if (_inGhostStep) {
        doEffectById("ghost_step");
        return;
    }
    SoundCtrl::I()->playAssetSoundRandom({"step1", "step2", "step3"});
}

// The floor and jump effects take their point from the display's own coordinates and pass no
// facing, whereas `dash` and `doEffectById` ask the sprite for both.
void FighterEffectCtrl::hitFloor(int type) {
    if (auto d = _targetDisplay.lock()) EffectCtrl::I()->hitFloorEffect(type, d->x, d->y);
}

void FighterEffectCtrl::touchFloor() {
    if (auto d = _targetDisplay.lock()) EffectCtrl::I()->touchFloorEffect(d->x, d->y);
}

void FighterEffectCtrl::jump() {
    if (auto d = _targetDisplay.lock()) EffectCtrl::I()->jumpEffect(d->x, d->y);
}

void FighterEffectCtrl::jumpAir() {
    if (auto d = _targetDisplay.lock()) EffectCtrl::I()->jumpAirEffect(d->x, d->y);
}

// Seconds become whole milliseconds: 0.5 is passed as 500.
void FighterEffectCtrl::slowDown(double time) { EffectCtrl::I()->slowDown(kSlowDownRate, static_cast<int>(time * 1000)); }

// The blue trail goes through `shadow` and so uses the same single mark as a trail started by a
// script. Calling `endShadow` during the step removes the trail but leaves `walk` in its
// ghost-step mode.
void FighterEffectCtrl::ghostStep() {
    _inGhostStep = true;
    shadow(0, 0, 255);
    if (auto t = target()) EffectCtrl::I()->ghostStep(t);
}

void FighterEffectCtrl::endGhostStep() {
    _inGhostStep = false;
    // Ends whichever trail is marked, including one that a script started with `shadow` before or
    // during the step.
    endShadow();
    EffectCtrl::I()->endGhostStep(target());
}

void FighterEffectCtrl::startGlow(unsigned color) {
    auto t = target();
    if (!t) return;
    // Marked only once a living sprite is found, so a start without one gives `endGlow` nothing to
    // end.
    _isGlowIng = true;
    auto glow = std::make_shared<rt::GlowFilter>(color, 1, 20, 20, 2, 1, false, true);
    EffectCtrl::I()->startFilter(t, glow, rt::Point{GLOW_MARGIN, GLOW_MARGIN});
}

void FighterEffectCtrl::endGlow() {
    if (!_isGlowIng) return;
    _isGlowIng = false;
    EffectCtrl::I()->endFilter(target());
}

void FighterEffectCtrl::energyExplode() {
    if (auto t = target()) EffectCtrl::I()->energyExplode(t);
}

void FighterEffectCtrl::replaceSkill() {
    if (auto t = target()) EffectCtrl::I()->replaceSkill(t);
}

void FighterEffectCtrl::doEffectById(const std::string& id) {
    // Position and facing are read from the sprite at the moment of the call; the four-argument
    // overload takes them from the caller and works without a sprite.
    if (auto t = target()) EffectCtrl::I()->doEffectById(id, t->x(), t->y(), t->direct());
}

void FighterEffectCtrl::doBuffEffect(const std::string& id, const std::shared_ptr<FighterBuffVO>& buff) {
    if (auto f = fighter()) EffectCtrl::I()->doBuffEffect(id, f, buff);
}

// The sprite is passed on as it is, possibly null, while the armour spark is skipped without one
// and the guard spark does not use the sprite at all.
void FighterEffectCtrl::doHitEffect(const std::shared_ptr<HitVO>& hitvo, const rt::Rectangle& rect) {
    EffectCtrl::I()->doHitEffect(hitvo, rect, target());
}

void FighterEffectCtrl::doDefenseEffect(const std::shared_ptr<HitVO>& hitvo, const rt::Rectangle& rect, int defenseType) {
    EffectCtrl::I()->doDefenseEffect(hitvo, rect, defenseType);
}

void FighterEffectCtrl::doSteelHitEffect(const std::shared_ptr<HitVO>& hitvo, const rt::Rectangle& rect) {
    if (auto t = target()) EffectCtrl::I()->doSteelHitEffect(hitvo, rect, t);
}

void FighterEffectCtrl::doEffectById(const std::string& id, double x, double y, int direct) {
    EffectCtrl::I()->doEffectById(id, x, y, direct);
}

// Running effects are not ended here and the flags stay as they are. End a held shake, trail or
// glow first: afterwards `endShadow` finds no display and only clears its flag.
void FighterEffectCtrl::destory() {
    _target.reset();
    _targetDisplay.reset();
    _faceObj.clear();
}

}  // namespace qarn
