#pragma once
// A timeline clip: a sprite with numbered frames (from 1), frame labels, frame scripts and
// children placed on spans of frames. Movie symbol classes derive from it and lay their
// timeline out in their constructor, so that the constructor reads like a frame table:
//
//   struct DodgeClip : rt::MovieClip {
//       RT_CLASS("dodge::DodgeClip")
//       DodgeClip() : MovieClip(1188) {
//           label(1, "站立");
//           label(18, "走");
//           frame(1, [this] { stop(); });
//           frame(60, [this] { ctrl().move(-5, 0); if (gutou() <= 0) return gotoAndPlay("受伤"); });
//           place<BodyBox>(1, 1188, "bdmn");              // a timeline child on frames 1..1188
//           place(61, 64, "miss", [] { return std::make_shared<MissClip>(); }).at(10, -40);
//       }
//   };
//   auto clip = rt::make<DodgeClip>();   // enters frame 1: builds its children, runs its script
//
// Rules the content relies on:
//   - A new clip's frame-1 script runs once the script, handler or engine call that made
//     it has finished, before the frame is drawn: for clips built by class, by the engine
//     and as timeline children (after the parent's script of that frame). The clip is on
//     frame 1 with its children from the start; what made it may add it to a parent and
//     hand it its controller first. Made outside any script or handler, it runs frame 1
//     inside rt::make; engine code opens a DeferFirstFrames scope to hand things over
//     first. A clip moved before its frame 1 ran runs it first. Off the display list,
//     frame 1 sees no stage.
//   - Entering a frame, by a step or a jump, runs its scripts; frames a jump skips run none.
//     A go-to of the frame already shown runs nothing again (it only sets play or stop).
//   - A go-to made from outside the clip's own frame script runs the new frame's script
//     before it returns. A go-to made while the clip runs its own frame script (or engine
//     code that script calls) moves the playhead, the label and the children at once, so
//     that currentFrame, currentLabel, the new frame's children and a following nextFrame
//     see the new frame; the new frame's script runs after the rest of the calling script,
//     and only the last destination's. Chains of such jumps are capped and logged.
//   - A member used on none (a parent, stage, child or field that holds nothing: see Ref)
//     raises ScriptError like a missing member: the script ends, the clip goes on.
//   - A frame script that throws is logged with the clip's class and frame; it ends that
//     script only, and the clip goes on. Under a PropagateScriptErrors scope the error is
//     not logged but leaves the go-to or step that ran the script instead (see below).
//   - Timeline children of the new frame exist before the parent's script of that frame
//     runs. A child is built when its span is entered: made, named, added to the parent and
//     published as the parent's dynamic field of its name; its frame-1 script runs after
//     the parent's script, so it sees its parent. It leaves when the parent goes to a frame
//     outside the span, and coming back builds a new instance. A child that a script took away (removed or moved elsewhere) is
//     not put back while the span lasts.
//   - Labels, scripts and placements are authored in the constructor (scripts capture
//     `this`, so each instance holds its own small table); the rest of an instance is the
//     playhead, the play flag and the children currently placed.
//   - A clip made while a movie's code runs belongs to that movie (DisplayObject::movie);
//     while the clip enters a frame, its movie is the current movie.
//
// Playing clips on the stage's display list advance by themselves at the stage rate (see
// Playback); clips the engine steps are stopped and moved with nextFrame or gotoAndStop.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/Sprite.h"
#include "rt/Value.h"

namespace rt {

class MovieClip : public Sprite {
public:
    RT_CLASS("rt::MovieClip")

    struct FrameLabel {
        std::string name;
        int frame;
    };

    // Where and how a timeline child is shown; chain the setters after `place`.
    struct Placement {
        int from;
        int to;
        std::string name;
        std::function<DisplayObjectPtr()> build;
        double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;

        Placement& at(double px, double py) {
            x = px;
            y = py;
            return *this;
        }
        Placement& scale(double sx, double sy) {
            scaleX = sx;
            scaleY = sy;
            return *this;
        }
        Placement& rotate(double degrees) {
            rotation = degrees;
            return *this;
        }
    };

    explicit MovieClip(int totalFrames = 1);
    ~MovieClip() override;

    // Enters frame 1 once (rt::make calls it after construction). A derived class that
    // defines its own init() must call this one.
    void init();

    int currentFrame() const { return frame_; }
    int totalFrames() const { return total_; }
    bool isPlaying() const { return playing_; }
    // The latest label at or before the current frame; empty when there is none.
    std::string currentLabel() const;
    // The label on the current frame itself; empty when it has none.
    std::string currentFrameLabel() const;
    bool hasLabel(std::string_view labelName) const;
    // Every label, by frame.
    const std::vector<FrameLabel>& labels() const { return labels_; }

    // A frame number, a label, or a text of digits ("12" is frame 12, unless a label is
    // called "12"). Numbers are clamped to the clip's frames. A missing label, none, or a
    // value of another kind raises ScriptError in the caller.
    void gotoAndStop(const Value& frame);
    void gotoAndPlay(const Value& frame);
    // Enters the frame shown again, running its scripts as any entry does (a go-to of the
    // frame shown runs none). Nothing while the clip's own script runs.
    void enterAgain();
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // One frame on and stop; on the last frame it only stops.
    void nextFrame();
    // One frame back and stop; on frame 1 it only stops.
    void prevFrame();
    // One frame of playback: the next frame, the last going back to frame 1. The play flag
    // is left as it is.
    void advance();

    // Adds a script to a frame at run time; it runs after the frame's authored script.
    // Frame -1 is the last frame.
    void addFrameScript(int frame, std::function<void()> script);

    // Drops the timeline (scripts, placements) with the fields, listeners and children.
    void release() override;

    // While one of these lives, an error thrown by a frame script of `clip` is not logged:
    // it ends that script, the move is finished as usual (the other scripts of the frame
    // run, a go-to the scripts asked for is entered, the clip is ready for the next call),
    // and then the first such error is rethrown out of the go-to or step that entered the
    // frame. A go-to deferred because the clip is entering a frame throws nothing itself;
    // the move that enters it does. Scopes nest. For callers that step clips inside a
    // guard of their own and must see a failing script:
    //
    //   rt::MovieClip::PropagateScriptErrors scope(clip);
    //   clip->nextFrame();                 // a throwing frame script surfaces here
    class PropagateScriptErrors {
    public:
        explicit PropagateScriptErrors(std::shared_ptr<MovieClip> clip);
        ~PropagateScriptErrors();
        PropagateScriptErrors(const PropagateScriptErrors&) = delete;
        PropagateScriptErrors& operator=(const PropagateScriptErrors&) = delete;

    private:
        std::shared_ptr<MovieClip> clip_;
    };

    // While one lives, clips that are made (by class, by the engine, as timeline children)
    // enter frame 1 at once, their timeline children built, but their frame-1 scripts
    // wait; when it ends they run, in the order the clips were made. Frame scripts,
    // listeners and handlers, timer and tween callbacks and the runtime's frame work each
    // run inside one. An engine call that builds a clip and hands it what its first
    // script uses (a controller) opens one around both:
    //
    //   { rt::MovieClip::DeferFirstFrames handOver;
    //     auto clip = cls->newInstanceAs<rt::MovieClip>();
    //     clip->call("setAttackerCtrler", {ctrler}); }      // frame 1 runs here
    //
    // Outside any, a clip made runs its frame 1 inside rt::make. A clip moved before its
    // first scripts ran runs them first.
    class DeferFirstFrames {
    public:
        DeferFirstFrames();
        ~DeferFirstFrames();
        DeferFirstFrames(const DeferFirstFrames&) = delete;
        DeferFirstFrames& operator=(const DeferFirstFrames&) = delete;
    };

    template <class M>
    std::shared_ptr<M> movieAs() const {
        return std::dynamic_pointer_cast<M>(movie());
    }

protected:
    // Authoring, from the constructor of a symbol class.
    void label(int frame, std::string labelName);
    // Sets the authored script of a frame (a later call for the same frame replaces it,
    // so that a derived symbol can override a frame of its base).
    void frame(int frame, std::function<void()> script);
    // A timeline child on frames from..to, built by `build` each time the span is entered.
    // The Placement answered is for chaining at once (.at(x, y)); do not keep it.
    Placement& place(int from, int to, std::string childName, std::function<DisplayObjectPtr()> build);
    template <class T>
    Placement& place(int from, int to, std::string childName) {
        return place(from, to, std::move(childName), [] { return std::make_shared<T>(); });
    }

private:
    struct Script {
        int frame;
        bool authored;
        std::function<void()> fn;
    };
    struct Placed {
        Placement placement;
        DisplayObjectPtr instance;
        bool taken = false;
    };

    int resolve(const Value& frame, const char* op) const;
    int checkedFrame(int frame, const char* op) const;
    void moveTo(int target);
    void enter(int target);
    // Runs the scripts of the frame just entered, then those of the frame they moved to.
    void runEntered();
    void runFirstFrame();
    void syncChildren();
    // Runs the scripts of the current frame; answers the first error kept back under a
    // PropagateScriptErrors scope.
    std::exception_ptr runScripts();
    int insertionIndex(size_t placedIndex) const;

    int total_;
    int frame_ = 1;
    bool playing_ = true;
    bool entered_ = false;
    bool busy_ = false;
    bool moved_ = false;
    bool firstDue_ = false;
    int propagateErrors_ = 0;
    std::vector<FrameLabel> labels_;
    std::vector<Script> scripts_;
    std::vector<Placed> placed_;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

// Stops the object, when it is a clip, and every clip below it.
void stopAllClips(DisplayObject& root);

}  // namespace rt
