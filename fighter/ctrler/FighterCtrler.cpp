/*
 * Acts as the meeting point between a fighter's movie script and the engine. initFighter creates
 * the hit model and the voice, effect and action controllers and hands the last two to the movie
 * through its hooks; the script then defines actions and sounds and passes in its clip through
 * initMc. After that, ticks are forwarded to the action machine, script calls read or change the
 * fighter and its current target, and the area queries turn clip rectangles into world ones. The
 * fighter is held weakly, so most operations do nothing or give a neutral answer once it is gone.
 */
#include "fighter/ctrler/FighterCtrler.h"

#include "ctrl/GameLogic.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterMC.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterVoice.h"
#include "rt/Array.h"
#include "rt/ClassSpace.h"
#include "rt/Function.h"
#include "rt/Log.h"
#include "rt/ScriptError.h"

namespace qarn {

RT_REGISTER_CLASS(FighterCtrler);

namespace {

// A script's optional number: none (or left out) stays none.
std::optional<double> scriptNumber(const std::optional<rt::Value>& v) {
    if (!v || v->isNone()) return std::nullopt;
    return v->toNumber();
}

// A script's range array [low, high]; none passes. Missing bounds read as NaN and fail.
FighterCtrler::Range scriptRange(const std::optional<rt::Value>& v) {
    if (!v || v->isNone()) return std::nullopt;
    auto arr = v->as<rt::Array>();
    // A bound that is absent, or an argument that is not an array, takes the number of an empty
    // value.
    auto at = [&](size_t i) { return arr && i < arr->items.size() ? arr->items[i].toNumber() : rt::Value().toNumber(); };
    return std::array<double, 2>{at(0), at(1)};
}

// Both ends count as inside: [0, 100] accepts 0 and 100. Any comparison with NaN is false, so a
// range with a missing bound rejects every distance.
bool inRange(const FighterCtrler::Range& r, double d) { return !r || ((*r)[0] <= d && d <= (*r)[1]); }

}  // namespace

void FighterCtrler::init() { defineScriptMembers(); }

void FighterCtrler::defineScriptMembers() {
    // The closures are stored on this controller, so they hold it weakly to avoid a cycle. A
    // script that calls one after the controller is gone gets a DESTROYED error instead of
    // touching a dead object.
    std::weak_ptr<FighterCtrler> weak = self<FighterCtrler>();
    auto live = [weak] {
        auto c = weak.lock();
        if (!c) throw rt::ScriptError(DESTROYED);
        return c;
    };
    // Builds one script function for the three sound definitions, which take a list of any length
    // and so need the raw arguments. Arguments that are not classes are skipped, and the chosen
    // member function receives the rest in order.
    auto sounds = [live](void (FighterCtrler::*define)(std::vector<rt::ClassPtr>)) {
        return std::make_shared<rt::Function>(
            [live, define](const rt::Args& args) {
                std::vector<rt::ClassPtr> list;
                for (const auto& a : args)
                    if (auto cls = a.as<rt::Class>()) list.push_back(std::move(cls));
                (live().get()->*define)(std::move(list));
                return rt::Value();
            },
            0, -1);
    };
    method("defineAction", [live](std::string id, std::optional<rt::Value> obj) {
        return rt::Value(live()->defineAction(id, obj.value_or(rt::Value())));
    });
    method("defineBishaFace", [live](std::string id, rt::ClassPtr face) { live()->defineBishaFace(id, face); });
    method("defineHurtSound", sounds(&FighterCtrler::defineHurtSound));
    method("defineHurtFlySound", sounds(&FighterCtrler::defineHurtFlySound));
    method("defineDieSound", sounds(&FighterCtrler::defineDieSound));
    method("initMc", [live](rt::MovieClipPtr mc) { live()->initMc(mc); });
    method("doWanKai", [live](std::optional<int> frame) { live()->doWanKai(frame.value_or(0)); });
    method("addHp", [live](double v) { live()->addHp(v); });
    method("addHpPercent", [live](double v) { live()->addHpPercent(v); });
    method("loseHp", [live](double v) { live()->loseHp(v); });
    method("loseHpPercent", [live](double v) { live()->loseHpPercent(v); });
    method("getTargetSP", [live] { return rt::Value(live()->getTargetSP()); });
    method("getTargetState", [live] { return live()->getTargetState(); });
    method("setTargetVelocity", [live](double x, double y) { live()->setTargetVelocity(x, y); });
    method("setTargetDamping", [live](double x, double y) { live()->setTargetDamping(x, y); });
    method("targetInRange", [live](std::optional<rt::Value> rx, std::optional<rt::Value> ry) {
        return live()->targetInRange(scriptRange(rx), scriptRange(ry));
    });
    method("justHit", [live](std::string hitId, std::optional<bool> includeDefense) {
        return live()->justHit(hitId, includeDefense.value_or(false));
    });
    method("setDirectToTarget", [live] { live()->setDirectToTarget(); });
    method("moveOnce", [live](std::optional<double> x, std::optional<double> y) {
        live()->moveOnce(x.value_or(0), y.value_or(0));
    });
    method("moveToTarget", [live](std::optional<rt::Value> x, std::optional<rt::Value> y,
                                  std::optional<rt::Value> setDirect) {
        // Left out, setDirect counts as true, so a script has to pass a false value to keep the
        // fighter's facing.
        live()->moveToTarget(scriptNumber(x), scriptNumber(y), !setDirect || setDirect->toBool());
    });
    method("setCross", [live](bool v) { live()->setCross(v); });
    method("getMcCtrl", [live] { return rt::Value(live()->getMcCtrl()); });
    method("getEffectCtrl", [live] { return rt::Value(live()->getEffectCtrl()); });
    method("getVoiceCtrl", [live] { return rt::Value(live()->getVoiceCtrl()); });
}

// Must run before the other operations are useful, as it creates what they work on. The order
// matters because the hooks run movie code: the hit model and voices exist before the first hook,
// and the action machine has its effect controller before the second. A root without one of the
// hooks throws, leaving the parts built so far in place.
void FighterCtrler::initFighter(const std::shared_ptr<FighterMain>& fighter) {
    _fighter = fighter;
    hitModel = rt::make<FighterHitModel>(fighter);
    _voiceCtrl = rt::make<FighterVoiceCtrler>();
    auto root = fighter->mc();
    if (!root || !root->hasMethod(MovieContract::SET_EFFECT_CTRLER)) throw rt::ScriptError(NO_EFFECT_HOOK);
    _effectCtrl = rt::make<FighterEffectCtrl>(fighter);
    root->call(MovieContract::SET_EFFECT_CTRLER, {_effectCtrl});
    if (!root->hasMethod(MovieContract::SET_FIGHTER_MC_CTRLER)) throw rt::ScriptError(NO_MC_HOOK);
    _fighterMcCtrl = rt::make<FighterMcCtrler>(fighter);
    _fighterMcCtrl->effectCtrler = _effectCtrl;
    root->call(MovieContract::SET_FIGHTER_MC_CTRLER, {_fighterMcCtrl});
}

// The hit model exists only between initFighter and destory; outside that span a definition
// throws, whereas a voice definition is silently dropped.
HitVOPtr FighterCtrler::defineAction(const std::string& id, const rt::Value& obj) {
    if (!hitModel) throw rt::ScriptError("FighterCtrler.defineAction :: no hit model");
    return hitModel->addHitVO(id, obj);
}

void FighterCtrler::defineVoice(int id, std::vector<rt::ClassPtr> sounds) {
    if (_voiceCtrl) _voiceCtrl->setVoice(id, std::move(sounds));
}

void FighterCtrler::defineHurtSound(std::vector<rt::ClassPtr> sounds) { defineVoice(FighterVoice::HURT, std::move(sounds)); }

void FighterCtrler::defineHurtFlySound(std::vector<rt::ClassPtr> sounds) { defineVoice(FighterVoice::HURT_FLY, std::move(sounds)); }

void FighterCtrler::defineDieSound(std::vector<rt::ClassPtr> sounds) { defineVoice(FighterVoice::DIE, std::move(sounds)); }

void FighterCtrler::defineBishaFace(const std::string& id, const rt::ClassPtr& face) {
    // The effect controller keeps the portraits; reached by name, as a movie reaches it.
    if (_effectCtrl && _effectCtrl->hasMethod("setBishaFace")) _effectCtrl->call("setBishaFace", {id, face});
}

// Wraps the movie's clip and ties it to the action machine. It also finishes a transformation
// begun by doWanKai, which leaves _doingWankai set for the next call here.
void FighterCtrler::initMc(const rt::MovieClipPtr& mc) {
    if (!mc) throw rt::ScriptError(NULL_MC);
    auto fighter = _fighter.lock();
    auto wrapper = rt::make<FighterMC>();
    // Installing the wrapper on the action machine puts the fighter in neutral, ending on
    // the go-to of the standing frame, so whatever that frame's script arms holds from the
    // fight's first frame. A second neutral here would undo it: the go-to of the frame
    // already shown runs no script again.
    wrapper->initlize(mc, fighter, _fighterMcCtrl);
    if (!_doingWankai) return;
    _doingWankai = false;
    // Has to follow initlize, whose neutral would otherwise replace this state and frame.
    if (fighter) fighter->actionState = FighterActionState::WAN_KAI_ING;
    wrapper->goFrame("开场", true);
}

// Moves the root movie to another frame to start a transformation. Frame 0 means the one after the
// current: at frame 3 it goes to 4.
void FighterCtrler::doWanKai(int frame) {
    auto fighter = _fighter.lock();
    auto root = fighter ? std::dynamic_pointer_cast<rt::MovieClip>(fighter->mc()) : nullptr;
    if (!root) return;
    // Set before the go-to, since the new frame's script may call initMc while the go-to is still
    // running, and initMc checks this flag.
    _doingWankai = true;
    root->gotoAndStop(rt::Value(frame == 0 ? root->currentFrame() + 1 : frame));
}

double FighterCtrler::hp() const {
    auto f = fighter();
    return f ? f->hp : 0;
}

// Sets the maximum along with the current value, so hp(1500) gives a full bar of 1500. Use addHp
// or loseHp to change health during a fight.
void FighterCtrler::hp(double v) {
    if (auto f = fighter()) {
        f->hp = v;
        f->hpMax = v;
        f->customHpMax = rt::Value::doubleToInt(v);
    }
}

double FighterCtrler::energy() const {
    auto f = fighter();
    return f ? f->energy : 0;
}

// Like hp, this sets the maximum too and so leaves the energy full.
void FighterCtrler::energy(double v) {
    if (auto f = fighter()) {
        f->energy = v;
        f->energyMax = v;
    }
}

double FighterCtrler::speed() const {
    auto f = fighter();
    return f ? f->speed : 0;
}

void FighterCtrler::speed(double v) {
    if (auto f = fighter()) f->speed = v;
}

double FighterCtrler::jumpPower() const {
    auto f = fighter();
    return f ? f->jumpPower : 0;
}

void FighterCtrler::jumpPower(double v) {
    if (auto f = fighter()) f->jumpPower = v;
}

double FighterCtrler::heavy() const {
    auto f = fighter();
    return f ? f->heavy : 0;
}

void FighterCtrler::heavy(double v) {
    if (auto f = fighter()) f->heavy = v;
}

int FighterCtrler::defenseType() const {
    auto f = fighter();
    return f ? f->defenseType : 0;
}

void FighterCtrler::defenseType(int v) {
    if (auto f = fighter()) f->defenseType = v;
}

void FighterCtrler::addHp(double v) {
    if (auto f = fighter()) f->addHp(v);
}

// The argument is a fraction of the maximum, not of the current health: with hpMax 1000, 0.1 adds
// 100.
void FighterCtrler::addHpPercent(double v) {
    if (auto f = fighter()) f->addHp(f->hpMax * v);
}

void FighterCtrler::loseHp(double v) {
    if (auto f = fighter()) f->loseHp(v);
}

void FighterCtrler::loseHpPercent(double v) {
    if (auto f = fighter()) f->loseHp(v * f->hpMax);
}

rt::Ref<rt::DisplayObject> FighterCtrler::self() const {
    auto f = fighter();
    return f ? f->getDisplay() : nullptr;
}

rt::Ref<IGameSprite> FighterCtrler::getTargetSP() const {
    auto f = fighter();
    return f ? f->getCurrentTarget() : nullptr;
}

rt::Ref<rt::DisplayObject> FighterCtrler::target() const {
    auto t = getTargetSP();
    return t ? t->getDisplay() : nullptr;
}

// Only a FighterMain has an action state, so any other target, or none, answers 0.
int FighterCtrler::getTargetState() const {
    auto t = std::dynamic_pointer_cast<FighterMain>(getTargetSP());
    return t ? t->actionState : 0;
}

// Casts to the wider sprite base, so unlike getTargetState it also reaches targets that are not
// fighters.
void FighterCtrler::setTargetVelocity(double x, double y) {
    if (auto t = std::dynamic_pointer_cast<BaseGameSprite>(getTargetSP())) t->setVelocity(x, y);
}

void FighterCtrler::setTargetDamping(double x, double y) {
    if (auto t = std::dynamic_pointer_cast<BaseGameSprite>(getTargetSP())) t->setDamping(x, y);
}

bool FighterCtrler::targetInRange(Range rx, Range ry) const {
    auto f = fighter();
    auto t = getTargetSP();
    if (!f || !t) return false;
    auto own = f->getDisplay();
    auto other = t->getDisplay();
    if (!own || !other) return false;
    // Distance is measured along the facing, so positive means in front. Facing left at x 300, a
    // target at 250 gives 50 and one at 350 gives -50. The vertical distance is not mirrored.
    const double dx = f->direct() > 0 ? other->x - own->x : own->x - other->x;
    const double dy = other->y - own->y;
    return inRange(rx, dx) && inRange(ry, dy);
}

// Reads the hit from the target's side: the answer comes from what the target last recorded, not
// from the attacker.
bool FighterCtrler::justHit(const std::string& hitId, bool includeDefense) const {
    auto t = std::dynamic_pointer_cast<FighterMain>(getTargetSP());
    if (!t) return false;
    // A recorded hurt decides alone; the defended hit is considered only when there is none, even
    // with includeDefense.
    if (t->hurtHit) return t->hurtHit->id == hitId;
    return includeDefense && t->defenseHit && t->defenseHit->id == hitId;
}

void FighterCtrler::render() {
    if (_fighterMcCtrl) _fighterMcCtrl->render();
}

void FighterCtrler::renderAnimate() {
    if (_fighterMcCtrl) _fighterMcCtrl->renderAnimate();
}

// Needs the machine from initFighter; before that the source is not kept, only a trace is written.
void FighterCtrler::setActionCtrl(const std::shared_ptr<IFighterActionCtrl>& ctrler) {
    if (!_fighterMcCtrl) {
        rt::Log::trace(NO_MACHINE);
        return;
    }
    _fighterMcCtrl->setActionCtrler(ctrler);
}

void FighterCtrler::setDirectToTarget() {
    auto f = fighter();
    auto t = f ? f->getCurrentTarget() : nullptr;
    if (!t) return;
    // At equal x the fighter turns left.
    f->direct(f->x() < t->x() ? 1 : -1);
}

void FighterCtrler::moveOnce(double x, double y) {
    if (auto f = fighter()) {
        // x counts along the facing and y does not: moveOnce(10, 5) from (300, 100) facing left
        // ends at (290, 105).
        f->x(f->x() + x * f->direct());
        f->y(f->y() + y);
    }
}

// Places the fighter relative to its target, each axis only when given. The x offset follows the
// facing held before the call, so a positive one lands on the side the fighter is looking towards
// from the target.
void FighterCtrler::moveToTarget(std::optional<double> x, std::optional<double> y, bool setDirect) {
    auto f = fighter();
    auto t = f ? f->getCurrentTarget() : nullptr;
    if (!t) return;
    if (x) {
        const double tx = t->x();
        double nx = tx + *x * f->direct();
        // Example with offset 50: a target at 30 puts the fighter at 80 whatever its facing, and
        // with the map's right edge at 1000 a target at 980 puts it at 930. The left test measures
        // from 0. Zero and negative offsets are used as they are.
        if (*x > 0) {
            // Keep the fighter on the stage: take the side with room.
            if (tx < *x)
                nx = tx + *x;
            else if (const auto& map = GameLogic::getMap(); map && tx > map->right - *x)
                nx = tx - *x;
        }
        f->x(nx);
    }
    if (y) f->y(t->y() + *y);
    // Comes last because it compares the new x with the target's; turning earlier would face the
    // fighter by its old position.
    if (setDirect) setDirectToTarget();
}

void FighterCtrler::setCross(bool v) {
    if (auto f = fighter()) f->isCross = v;
}

rt::Ref<FighterMC> FighterCtrler::getFighterMc() const {
    return _fighterMcCtrl ? _fighterMcCtrl->getFighterMc() : nullptr;
}

// Collects the attacks active on the current frame and refreshes each one's world area on the way.
// An error while reading the clip gives an empty list, so a half-built one never reaches the
// caller.
std::vector<HitVOPtr> FighterCtrler::getCurrentHits() {
    std::vector<HitVOPtr> hits;
    try {
        auto mc = getFighterMc();
        const auto* entry = mc ? mc->getCurrentHitArea() : nullptr;
        if (!entry) return hits;
        for (size_t i = 0; i < entry->size(); ++i) {
            const auto& record = (*entry)[i];
            if (!record->hitVO) continue;
            // The record's index is part of the cache id, so several hit areas in one frame do not
            // share a rectangle. The area is written into the attack record itself and holds until
            // the next call.
            record->hitVO->currentArea = getCurrentRect(record->area, "hit" + std::to_string(i));
            hits.push_back(record->hitVO);
        }
    } catch (const std::exception& e) {
        rt::Log::trace(std::string("FighterCtrler.getCurrentHits::") + e.what());
        hits.clear();
    }
    return hits;
}

// No clip, no body on this frame and an exception all give the same answer: none.
std::optional<rt::Rectangle> FighterCtrler::getBodyArea() {
    try {
        auto mc = getFighterMc();
        auto body = mc ? mc->getCurrentBodyArea() : std::nullopt;
        if (!body) return std::nullopt;
        return getCurrentRect(*body, "body");
    } catch (const std::exception& e) {
        rt::Log::trace(std::string("FighterCtrler.getBodyArea::") + e.what());
        return std::nullopt;
    }
}

std::optional<rt::Rectangle> FighterCtrler::getHitRange(std::string_view id) {
    auto mc = getFighterMc();
    auto range = mc ? mc->getHitRange(id) : std::nullopt;
    if (!range) return std::nullopt;
    // The id is part of the cache id here, while getHitCheckRect uses one entry for all names;
    // both return copies, so a later query leaves earlier results alone.
    return getCurrentRect(*range, "hitRange_" + std::string(id));
}

std::optional<rt::Rectangle> FighterCtrler::getHitCheckRect(std::string_view name) {
    auto mc = getFighterMc();
    auto rect = mc ? mc->getCheckHitRect(name) : std::nullopt;
    if (!rect) return std::nullopt;
    return getCurrentRect(*rect, "hit_check");
}

// Creates the rectangle on first use and returns the same object for that id until destory clears
// the cache.
std::shared_ptr<rt::Rectangle> FighterCtrler::cachedRect(const std::string& cacheId) {
    auto& slot = _rectCache[cacheId];
    if (!slot) slot = std::make_shared<rt::Rectangle>();
    return slot;
}

// Converts a rectangle from the clip's space to the world through the fighter, or passes it on
// unchanged when there is no fighter. The result is returned by value, apart from the cached
// object that the next call with this id overwrites.
rt::Rectangle FighterCtrler::getCurrentRect(const rt::Rectangle& rect, const std::string& cacheId) {
    auto fighter = _fighter.lock();
    auto out = cachedRect(cacheId);
    *out = fighter ? fighter->toWorldRect(rect) : rect;
    return *out;
}

std::vector<lumo::RecordField> FighterCtrler::recordFields() {
    using lumo::RecordField;
    using Kind = RecordField::Kind;
    // Getter and setter share a name, and the parameter types here pick the right overload of
    // each. Writes by name go through the setters, so a script that assigns hp also resets its
    // maximum.
    auto number = [this](const char* name, double (FighterCtrler::*get)() const, void (FighterCtrler::*put)(double)) {
        return RecordField::accessor(
            name, Kind::Number, [this, get] { return rt::Value((this->*get)()); },
            [this, put](const rt::Value& v) { (this->*put)(v.toNumber()); });
    };
    return {
        number("hp", &FighterCtrler::hp, &FighterCtrler::hp),
        number("energy", &FighterCtrler::energy, &FighterCtrler::energy),
        number("speed", &FighterCtrler::speed, &FighterCtrler::speed),
        number("jumpPower", &FighterCtrler::jumpPower, &FighterCtrler::jumpPower),
        number("heavy", &FighterCtrler::heavy, &FighterCtrler::heavy),
        RecordField::accessor(
            "defenseType", Kind::Int, [this] { return rt::Value(defenseType()); },
            [this](const rt::Value& v) { defenseType(v.toInt()); }),
        RecordField::constant("self", [this] { return rt::Value(self()); }),
        RecordField::constant("target", [this] { return rt::Value(target()); }),
        RecordField::constant("hitModel", [this] { return rt::Value(hitModel); }),
    };
}

// Each member is moved out before its destory runs, so code called back during the teardown finds
// it already empty, and a second call has nothing left to destroy. The fighter link is dropped
// last.
void FighterCtrler::destory() {
    if (auto effect = std::move(_effectCtrl)) effect->destory();
    if (auto machine = std::move(_fighterMcCtrl)) machine->destory();
    if (auto voices = std::move(_voiceCtrl)) voices->destory();
    if (auto model = std::move(hitModel)) model->destory();
    _rectCache.clear();
    _fighter.reset();
}

}  // namespace qarn
