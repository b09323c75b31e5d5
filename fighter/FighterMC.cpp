/*
 * Wraps a fighter's character clip and drives it by frame labels. goFrame jumps to a label and
 * sets how it plays on; each renderAnimate then advances the clip, steps its children, measures
 * boxes, runs the knock-down and counts down a delayed jump. Boxes are measured once per frame
 * number and served from caches afterwards. The knock-down is a state machine in _hurtFlyState: 1
 * flying, 2 landing, 3 bouncing, 4 lying, 0 none. The fighter is held weakly, so most steps first
 * check that it still exists.
 */
#include "fighter/FighterMC.h"

#include <algorithm>

#include "fighter/FighterActionState.h"
#include "fighter/FighterHitRange.h"
#include "fighter/FighterMain.h"
#include "fighter/MovieContract.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/events/FighterEventDispatcher.h"
#include "rt/Log.h"
#include "rt/Value.h"
#include "utils/MCUtils.h"

namespace qarn {

namespace {

bool containsAtm(std::string_view name) { return name.find("atm") != std::string_view::npos; }

}  // namespace

FighterMC::FighterMC()
    : _bodyAreaCache(rt::make<McAreaCacher>("body")),
      _hitAreaCache(rt::make<McAreaCacher>("hit")),
      _hitCheckAreaCache(rt::make<McAreaCacher>("hit_check")) {}

void FighterMC::initlize(rt::MovieClipPtr mc, const std::shared_ptr<FighterMain>& fighter,
                         const std::shared_ptr<FighterMcCtrler>& mcCtrler) {
    _mc = std::move(mc);
    _fighter = fighter;
    if (fighter) _fighterDisplay = fighter->getDisplay();
    _mcCtrler = mcCtrler;
    if (mcCtrler) mcCtrler->setMc(self<FighterMC>());
}

// Drops the caches and the links to the fighter but keeps the clip, so frame and position can
// still be read. The getters that use a cache answer nothing from then on.
void FighterMC::destory() {
    for (auto* cache : {&_bodyAreaCache, &_hitAreaCache, &_hitCheckAreaCache}) {
        if (*cache) (*cache)->destory();
        cache->reset();
    }
    _fighter.reset();
    _fighterDisplay.reset();
    _undefinedFrames.clear();
}

int FighterMC::getCurrentFrame() const { return _mc ? _mc->currentFrame() : 0; }

double FighterMC::x() const { return _mc ? _mc->x : 0; }

void FighterMC::x(double v) {
    if (_mc) _mc->x = v;
}

double FighterMC::y() const { return _mc ? _mc->y : 0; }

void FighterMC::y(double v) {
    if (_mc) _mc->y = v;
}

rt::Ref<rt::DisplayObject> FighterMC::getChildByName(std::string_view name) const {
    return _mc ? _mc->getChildByName(name) : nullptr;
}

void FighterMC::renderAnimate() {
    if (!_mc) return;
    // A frame script may drop the wrapper's owner (a transformation installs a new one).
    auto keep = self<FighterMC>();
    // A local copy keeps the clip alive while its script runs, even if that script replaces _mc.
    auto mc = _mc;
    {
        rt::MovieClip::PropagateScriptErrors scope(mc);
        if (_renderMainAnimate) {
            // Zero means no limit. With playFrame 3 the counter goes 2, 1, 0; the third call
            // clears the flag but still advances below, so exactly three frames are played.
            if (_renderMainAnimateFrame > 0 && --_renderMainAnimateFrame <= 0) _renderMainAnimate = false;
            mc->nextFrame();
        }
    }
    renderChildren();
    // After the step and before the knock-down, so the boxes match the frame the clip has just
    // reached.
    measureCurrentFrame();
    if (_hurtFlyState != 0) renderHurtFly();
    // Counted after renderHurtFly, so a label entered there already reads 1 when the next call
    // tests it.
    ++_curFrameCount;
    if (_goFrameDelay) {
        // Tests the value before the decrement: a delay of 1 passes the first check and falls due
        // on the second.
        const int tested = _goFrameDelay->delay--;
        if (tested <= 0) {
            // Taken out before it runs, because goFrame overwrites _goFrameDelay and would
            // otherwise destroy the name it is working from.
            GoFrameDelay due = std::move(*_goFrameDelay);
            _goFrameDelay.reset();
            if (due.call)
                due.call();
            else
                goFrame(due.name, due.isPlay, due.playFrame);
            // One set while it ran does not survive it.
            _goFrameDelay.reset();
        }
    }
}

void FighterMC::renderChildren() {
    MCUtils::stepChildren(_mc, [](std::string_view name) { return name == "AImain" || name == "bdmn" || containsAtm(name); });
}

void FighterMC::goFrame(const std::string& name, bool isPlay, int playFrame, std::optional<GoFrameDelay> goFrameDelay) {
    if (!_mc) return;
    auto keep = self<FighterMC>();
    auto mc = _mc;
    // The bookkeeping is complete before the jump, so when a frame script calls goFrame itself,
    // the inner call's label, play flag and delay remain in force.
    _curFrameName = name;
    _curFrameCount = 0;
    _renderMainAnimate = isPlay;
    // The clip is always stopped on the label; playing on means that renderAnimate advances it
    // while the flag is set.
    _renderMainAnimateFrame = isPlay ? playFrame : 0;
    // A delay needs a label or a call and must be above 0. Otherwise a pending one is cancelled,
    // so a plain goFrame always drops an earlier delayed jump.
    if (goFrameDelay && (!goFrameDelay->name.empty() || goFrameDelay->call) && goFrameDelay->delay > 0)
        _goFrameDelay = std::move(goFrameDelay);
    else
        _goFrameDelay.reset();
    {
        rt::MovieClip::PropagateScriptErrors scope(mc);
        mc->gotoAndStop(rt::Value(name));
    }
    renderChildren();
}

// Unlike goFrame, this leaves the frame count, the play flag and a pending delay as they are.
void FighterMC::enterFrameAgain() {
    if (!_mc) return;
    auto keep = self<FighterMC>();
    auto mc = _mc;
    {
        rt::MovieClip::PropagateScriptErrors scope(mc);
        mc->enterAgain();
    }
    renderChildren();
}

bool FighterMC::checkFrame(const std::string& name) {
    // Labels missed before are answered without a new search or trace. initlize does not clear
    // this list, so a miss also holds for a clip handed in later.
    if (std::find(_undefinedFrames.begin(), _undefinedFrames.end(), name) != _undefinedFrames.end()) return false;
    // The absence of a clip is not recorded as a miss, so the label is looked up again next time.
    if (!_mc) return false;
    if (MCUtils::hasFrameLabel(_mc, name)) return true;
    _undefinedFrames.push_back(name);
    rt::Log::trace("未找到帧：" + name);
    return false;
}

std::vector<rt::DisplayObjectPtr> FighterMC::getCurrentHitSprite() const {
    std::vector<rt::DisplayObjectPtr> out;
    if (!_mc) return out;
    for (const auto& child : _mc->children())
        if (containsAtm(child->name)) out.push_back(child);
    return out;
}

// Answers the cached record of the child or measures it in the coordinates of the fighter's
// display, which makes the box independent of where the fighter stands. On a cached child the
// given hitVO is ignored; without a display nothing is measured.
McAreaCacher::AreaPtr FighterMC::areaOf(McAreaCacher& cache, const rt::DisplayObject& child, HitVOPtr hitVO) const {
    if (auto record = cache.getAreaByDisplay(child)) return record;
    auto root = _fighterDisplay.lock();
    if (!root) return nullptr;
    return cache.cacheAreaByDisplay(child, child.getBounds(root.get()), std::move(hitVO));
}

void FighterMC::measureCurrentFrame() {
    if (!_mc || !_bodyAreaCache || !_hitAreaCache || _fighterDisplay.expired()) return;
    const int frame = _mc->currentFrame();
    if (!_bodyAreaCache->areaFrameDefined(frame)) {
        McAreaCacher::FrameEntry entry;
        if (auto bdmn = _mc->getChildByName("bdmn"))
            if (auto record = areaOf(*_bodyAreaCache, *bdmn)) entry.push_back(std::move(record));
        // Stored even when empty, so a frame without a body box is not searched on each pass.
        _bodyAreaCache->cacheAreaByFrame(frame, std::move(entry));
    }
    if (!_hitAreaCache->areaFrameDefined(frame)) {
        McAreaCacher::FrameEntry entry;
        auto fighter = _fighter.lock();
        auto ctrler = fighter ? fighter->getCtrler() : nullptr;
        // Without a controller or hit model an empty entry is stored below, so the model has to be
        // in place before a frame is first measured.
        if (auto model = ctrler ? ctrler->hitModel : nullptr) {
            for (const auto& child : _mc->children()) {
                auto hitVO = model->getHitVOByDisplayName(child->name);
                // The hit model decides which children are hit boxes, not the "atm" in a name as
                // in getCurrentHitSprite.
                if (!hitVO) continue;
                if (auto record = areaOf(*_hitAreaCache, *child, hitVO)) entry.push_back(std::move(record));
            }
        }
        _hitAreaCache->cacheAreaByFrame(frame, std::move(entry));
    }
}

std::optional<rt::Rectangle> FighterMC::getCurrentBodyArea() const {
    if (!_mc || !_bodyAreaCache) return std::nullopt;
    const auto* entry = _bodyAreaCache->getAreaByFrame(_mc->currentFrame());
    if (!entry) return std::nullopt;
    // At most one record is stored per frame here, that of "bdmn", so the front one is the body
    // box.
    return entry->front()->area;
}

const McAreaCacher::FrameEntry* FighterMC::getCurrentHitArea() const {
    if (!_mc || !_hitAreaCache) return nullptr;
    return _hitAreaCache->getAreaByFrame(_mc->currentFrame());
}

std::optional<rt::Rectangle> FighterMC::getCheckHitRect(std::string_view name) {
    auto child = getChildByName(name);
    if (!child || !_hitCheckAreaCache) return std::nullopt;
    auto record = areaOf(*_hitCheckAreaCache, *child);
    if (!record) return std::nullopt;
    return record->area;
}

std::optional<rt::Rectangle> FighterMC::getHitRange(std::string_view id) {
    if (!_hitRangeInited) {
        auto root = _fighterDisplay.lock();
        if (!_mc || !root) return std::nullopt;
        // Set only once clip and display exist, so a call that comes too early is tried again
        // later. After that the ranges are never measured anew.
        _hitRangeInited = true;
        // Without "AImain" there are no range boxes: every range is out of reach.
        if (auto holder = std::dynamic_pointer_cast<rt::MovieClip>(_mc->getChildByName("AImain"))) {
            // The boxes are looked up on the holder's second frame; afterwards it goes back to the
            // first and is hidden.
            holder->gotoAndStop(rt::Value(2));
            for (const auto& rangeName : FighterHitRange::getALL())
                if (auto box = holder->getChildByName(rangeName)) _hitRangeObj[rangeName] = box->getBounds(root.get());
            holder->gotoAndStop(rt::Value(1));
            holder->visible = false;
        }
    }
    auto it = _hitRangeObj.find(id);
    if (it == _hitRangeObj.end()) return std::nullopt;
    return it->second;
}

void FighterMC::setActionState(int state) const {
    if (auto fighter = _fighter.lock()) fighter->actionState = state;
}

void FighterMC::playHurtFly(double hitx, double hity, bool showBeHit) {
    auto fighter = _fighter.lock();
    if (!fighter) return;
    // Turns the fighter against the push: a hit towards positive x makes it face -1. A purely
    // vertical hit keeps the facing.
    if (hitx != 0) fighter->direct(hitx > 0 ? -1 : 1);
    if (showBeHit) {
        // Shows the struck pose first; the flying pose follows through the delayed jump.
        goFrame("被打", false, 0, GoFrameDelay::to("击飞", 1, false));
    } else {
        goFrame("击飞", false);
    }
    _isHeavyDownAttack = hity > 5;
    // A light hit stays in the flying state for at least 15 checks, even on the ground. A heavy
    // one may land at the first check.
    _hurtFlyFrame = _isHeavyDownAttack ? 0 : 15;
    fighter->setVelocity(hitx, hity);
    fighter->setDamping(0, 0.5);
    _hurtFlyState = 1;
    // Since y grows downwards, the smallest value is the top of the flight, from which the fall is
    // measured.
    _hurtYMin = fighter->y();
    _hity = hity;
}

void FighterMC::renderHurtFly() {
    auto fighter = _fighter.lock();
    if (!fighter) return;
    auto mcCtrler = _mcCtrler.lock();
    auto effect = mcCtrler ? mcCtrler->effectCtrler : nullptr;
    switch (_hurtFlyState) {
        case 1:
            --_hurtFlyFrame;
            if (_hurtFlyFrame <= 0 && !fighter->isInAir) {
                goFrame("击飞_落", true);
                _hurtFlyState = 2;
            }
            _hurtYMin = std::min(_hurtYMin, fighter->y());
            break;
        case 2: {
            if (_curFrameCount < MovieContract::HURT_LAND_FRAMES) break;
            // The height dropped from the top of the flight to the floor; it scales the shake or
            // the bounce.
            const double fall = fighter->y() - _hurtYMin;
            if (_isHeavyDownAttack) {
                _hurtDownFrame = 30;
                goFrame("击飞_倒", false);
                setActionState(FighterActionState::HURT_DOWN);
                FighterEventDispatcher::dispatchEvent(fighter, FighterEvent::HURT_DOWN);
                fighter->setDamping(4, 0);
                _hurtFlyState = 4;
                // A fall of 50 with _hity 6 gives 2 x 1.6 = 3.2. A fall of 100 with _hity 10 gives
                // 8, which is cut to 5.
                const double strength = std::clamp(fall / 25 * (1 + _hity * 0.1), 2.0, 5.0);
                if (effect) {
                    effect->shake(0, strength);
                    effect->hitFloor(2);
                }
            } else {
                goFrame("击飞_弹", false);
                // Negative is upwards. A fall of 100 bounces at 4, one of 20 at the minimum of 3
                // and one of 250 at the maximum of 8.
                fighter->setVecY(-std::clamp(fall / 25, 3.0, 8.0));
                _hurtFlyState = 3;
                setActionState(FighterActionState::HURT_DOWN_TAN);
                if (effect) {
                    effect->shake(0, 3);
                    effect->hitFloor(0);
                }
            }
            break;
        }
        case 3:
            // The first check after the bounce starts reads a count of 1 and waits. Without this,
            // a fighter not yet lifted off the floor would end its bounce at once.
            if (_curFrameCount < 2 || fighter->isInAir) break;
            goFrame("击飞_倒", false);
            fighter->setDamping(2, 0);
            _hurtDownFrame = 15;
            _hurtFlyState = 4;
            if (effect) {
                effect->shake(0, 1);
                effect->hitFloor(1);
            }
            setActionState(FighterActionState::HURT_DOWN);
            FighterEventDispatcher::dispatchEvent(fighter, FighterEvent::HURT_DOWN);
            break;
        case 4:
            // Tested before the countdown, so a dead fighter stays on the floor and never plays
            // the rise.
            if (!fighter->isAlive) {
                _hurtFlyState = 0;
                setActionState(FighterActionState::DEAD);
            } else if (--_hurtDownFrame <= 0) {
                goFrame("击飞_起", true);
                _hurtFlyState = 0;
            }
            break;
        default:
            break;
    }
}

void FighterMC::playHurtDown() {
    // With a delay of 2, lieDown runs on the third check, unless another goFrame cancels it first.
    // Capturing this is enough: the call is stored in this wrapper, and renderAnimate keeps the
    // wrapper alive while it runs.
    goFrame("击飞_弹", false, 0, GoFrameDelay::calling([this] { lieDown(); }, 2));
    auto mcCtrler = _mcCtrler.lock();
    if (auto effect = mcCtrler ? mcCtrler->effectCtrler : nullptr) {
        effect->shake(0, 2);
        effect->hitFloor(1);
    }
    if (auto fighter = _fighter.lock()) fighter->setDamping(2, 0);
}

void FighterMC::lieDown() {
    goFrame("击飞_倒", false);
    _hurtDownFrame = 15;
    // Joins the knock-down at its lying state, so renderHurtFly handles the 15-frame wait and then
    // the rise or death, just as after a flight.
    _hurtFlyState = 4;
    if (auto mcCtrler = _mcCtrler.lock()) mcCtrler->touchFloor();
    setActionState(FighterActionState::HURT_DOWN);
    if (auto fighter = _fighter.lock()) FighterEventDispatcher::dispatchEvent(fighter, FighterEvent::HURT_DOWN);
}

}  // namespace qarn
