#pragma once
// The wrapper of a fighter's character clip. The engine, not the runtime's playback,
// moves the clip: one frame per animation tick while a label plays (never wrapping, never
// stopping at the end of a label), with the clip's animated children stepped on every
// tick and once more at every go-to. It also checks labels, measures the body box, the
// hit boxes, checker boxes and the computer's range boxes with caches, and runs the
// knock-down sequence (flying, landing, bounce, lying, getting up).
//
// Frame scripts run inside renderAnimate and goFrame; an error one of them throws ends
// that script and leaves the call, once the clip is in a consistent state, so that the
// fight's guard around the sprite's update sees it.
//
//   auto wrapper = rt::make<FighterMC>();
//   wrapper->initlize(characterClip, fighter, mcCtrler);   // the machine now owns it
//   wrapper->goFrame("防御", true, 3);                      // three frames, then hold
//   wrapper->renderAnimate();                               // once per animation tick
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fighter/utils/McAreaCacher.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"
#include "rt/Rectangle.h"
#include "rt/Ref.h"

namespace qarn {

class FighterMain;
class FighterMcCtrler;

class FighterMC : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.fighter::FighterMC")

    // A go-to to run a few animation ticks later: `call` when set, else a go-to of `name`.
    // It runs on the (delay + 1)-th tick after the go-to that set it.
    struct GoFrameDelay {
        std::string name;
        bool isPlay = true;
        int playFrame = 0;
        std::function<void()> call;
        int delay = 0;

        static GoFrameDelay to(std::string name, int delay, bool isPlay = true, int playFrame = 0) {
            return {std::move(name), isPlay, playFrame, nullptr, delay};
        }
        static GoFrameDelay calling(std::function<void()> call, int delay) {
            return {{}, true, 0, std::move(call), delay};
        }
    };

    FighterMC();

    // Stores the clip, the fighter with its root display and the action machine, and
    // installs this wrapper on the machine.
    void initlize(rt::MovieClipPtr mc, const std::shared_ptr<FighterMain>& fighter,
                  const std::shared_ptr<FighterMcCtrler>& mcCtrler);
    // Drops the caches, the fighter, its root display and the missing-label list.
    void destory();

    const std::string& currentFrameName() const { return _curFrameName; }
    int getCurrentFrame() const;
    // The frame shown entered again, its script run (see rt::MovieClip::enterAgain).
    void enterFrameAgain();
    int getCurrentFrameCount() const { return _curFrameCount; }

    // The character clip's position inside the fighter's root.
    double x() const;
    void x(double v);
    double y() const;
    void y(double v);

    rt::Ref<rt::DisplayObject> getChildByName(std::string_view name) const;

    // One animation tick: advance, step the children, measure, knock-down step, count,
    // delayed go-to.
    void renderAnimate();

    // Goes to a label and holds it or plays it (with playFrame above 0, for that many
    // ticks). Any pending delayed go-to is replaced by goFrameDelay when that is usable
    // (a name or a call, delay above 0), else cancelled. A missing label raises the
    // runtime's error.
    void goFrame(const std::string& name, bool isPlay = true, int playFrame = 0,
                 std::optional<GoFrameDelay> goFrameDelay = std::nullopt);
    void stopRenderMainAnimate() { _renderMainAnimate = false; }
    void resumeRenderMainAnimate() { _renderMainAnimate = true; }

    // Whether the clip has the label; a missing label is traced once per wrapper.
    bool checkFrame(const std::string& name);

    // Every child whose name contains "atm", in child order.
    std::vector<rt::DisplayObjectPtr> getCurrentHitSprite() const;
    // Measured for the current frame number by an animation tick; none before. The hit
    // list belongs to the cache and lasts until the wrapper is destroyed.
    std::optional<rt::Rectangle> getCurrentBodyArea() const;
    const McAreaCacher::FrameEntry* getCurrentHitArea() const;
    // The named child's rectangle in the fighter root's space; none when it is absent.
    std::optional<rt::Rectangle> getCheckHitRect(std::string_view name);

    // Knock-down: thrown with knock-back (hitx, hity), through the stagger frame first
    // when showBeHit.
    void playHurtFly(double hitx, double hity, bool showBeHit = true);
    // A fighter falling where it stands.
    void playHurtDown();
    void stopHurtFly() { _hurtFlyState = 0; }

    // A range box (FighterHitRange name) in the fighter root's space; none without it.
    std::optional<rt::Rectangle> getHitRange(std::string_view id);

private:
    void renderChildren();
    void renderHurtFly();
    void measureCurrentFrame();
    // The child's record in the cache, measured in the root's space when new; none when
    // the root is gone.
    McAreaCacher::AreaPtr areaOf(McAreaCacher& cache, const rt::DisplayObject& child, HitVOPtr hitVO = nullptr) const;
    void setActionState(int state) const;
    void lieDown();

    std::weak_ptr<FighterMcCtrler> _mcCtrler;
    std::weak_ptr<FighterMain> _fighter;
    std::weak_ptr<rt::DisplayObject> _fighterDisplay;
    bool _renderMainAnimate = false;
    int _renderMainAnimateFrame = 0;
    std::string _curFrameName;
    int _curFrameCount = 0;
    rt::MovieClipPtr _mc;
    int _hurtFlyFrame = 0;
    int _hurtDownFrame = 0;
    int _hurtFlyState = 0;
    double _hurtYMin = 0;
    bool _isHeavyDownAttack = false;
    bool _hitRangeInited = false;
    std::map<std::string, rt::Rectangle, std::less<>> _hitRangeObj;
    std::optional<GoFrameDelay> _goFrameDelay;
    double _hity = 0;
    std::vector<std::string> _undefinedFrames;
    McAreaCacherPtr _bodyAreaCache;
    McAreaCacherPtr _hitAreaCache;
    McAreaCacherPtr _hitCheckAreaCache;
};

using FighterMCPtr = std::shared_ptr<FighterMC>;

}  // namespace qarn
