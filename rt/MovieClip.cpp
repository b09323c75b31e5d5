#include "rt/MovieClip.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "rt/Log.h"
#include "rt/Movie.h"
#include "rt/Playback.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"
#include "rt/Unanswered.h"

namespace rt {

namespace {

// Frame scripts that keep jumping (1 -> 2 -> 1 ...) are cut off after this many chained
// destinations within one move.
constexpr int kMaxChainedJumps = 64;

// The clips made while each open DeferFirstFrames scope lives, innermost last.
std::vector<std::vector<std::weak_ptr<MovieClip>>>& madeStack() {
    static std::vector<std::vector<std::weak_ptr<MovieClip>>> stack;
    return stack;
}

bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

MovieClip::MovieClip(int totalFrames) : total_(std::max(1, totalFrames)) {
    // Clips made while a movie's code runs belong to that movie.
    if (auto m = Movie::current(); m && !m->unloaded()) setMovie(m);
}

MovieClip::~MovieClip() = default;

void MovieClip::init() {
    if (entered_) return;
    if (auto* runtime = Runtime::current()) runtime->service<Playback>();
    // Made by the movie's code, wherever it ran from: its unload stops and releases it.
    if (auto m = movie(); m && !m->unloaded()) m->adopt(std::static_pointer_cast<MovieClip>(shared_from_this()));
    auto& stack = madeStack();
    if (stack.empty()) return enter(1);
    // Made by a script, a handler or an engine call: its frame 1 is entered now (so that
    // its timeline children exist at once) and its scripts run when that call ends.
    stack.back().push_back(std::static_pointer_cast<MovieClip>(shared_from_this()));
    firstDue_ = true;
    frame_ = 1;
    entered_ = true;
    std::optional<Movie::Scope> scope;
    if (auto m = scriptMovie()) scope.emplace(std::move(m));
    syncChildren();
}

void MovieClip::runFirstFrame() {
    if (!firstDue_) return;
    firstDue_ = false;
    runEntered();
}

MovieClip::DeferFirstFrames::DeferFirstFrames() { madeStack().emplace_back(); }

MovieClip::DeferFirstFrames::~DeferFirstFrames() {
    auto& stack = madeStack();
    auto made = std::move(stack.back());
    stack.pop_back();
    for (auto& weak : made) {
        auto clip = weak.lock();
        if (!clip) continue;
        try {
            clip->runFirstFrame();
        } catch (const std::exception& e) {
            Log::trace("Error in frame script of " + clip->className() + " at frame 1: " + e.what());
        }
    }
}

std::string MovieClip::currentLabel() const {
    auto it = std::upper_bound(labels_.begin(), labels_.end(), frame_,
                               [](int f, const FrameLabel& l) { return f < l.frame; });
    return it == labels_.begin() ? std::string() : std::prev(it)->name;
}

std::string MovieClip::currentFrameLabel() const {
    auto it = std::upper_bound(labels_.begin(), labels_.end(), frame_,
                               [](int f, const FrameLabel& l) { return f < l.frame; });
    if (it == labels_.begin() || std::prev(it)->frame != frame_) return {};
    return std::prev(it)->name;
}

bool MovieClip::hasLabel(std::string_view labelName) const {
    return std::any_of(labels_.begin(), labels_.end(), [&](const FrameLabel& l) { return l.name == labelName; });
}

int MovieClip::resolve(const Value& v, const char* op) const {
    if (v.isNumber()) return std::clamp(v.toInt(), 1, total_);
    if (v.isString()) {
        std::string text = v.toString();
        for (auto& l : labels_)
            if (l.name == text) return l.frame;
        if (allDigits(text)) {
            long long n = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (ec == std::errc::result_out_of_range) return total_;
            return static_cast<int>(std::clamp<long long>(n, 1, total_));
        }
        throw ScriptError(std::string(op) + ": " + className() + " has no frame label \"" + text + "\"");
    }
    if (v.isNone()) throw ScriptError(std::string(op) + ": no frame given (" + v.toString() + ")");
    throw ScriptError(std::string(op) + ": not a frame number or label: " + v.toString());
}

int MovieClip::checkedFrame(int f, const char* op) const {
    if (f == -1) f = total_;
    if (f < 1 || f > total_)
        throw ScriptError(std::string(op) + ": frame " + std::to_string(f) + " is outside 1.." +
                          std::to_string(total_) + " of " + className());
    return f;
}

void MovieClip::gotoAndStop(const Value& f) {
    int target = resolve(f, "gotoAndStop");
    runFirstFrame();  // moved before the call that made it ended: frame 1's stop() comes first
    playing_ = false;
    moveTo(target);
}

void MovieClip::gotoAndPlay(const Value& f) {
    int target = resolve(f, "gotoAndPlay");
    runFirstFrame();  // moved before the call that made it ended: frame 1's stop() comes first
    playing_ = true;
    moveTo(target);
}

void MovieClip::enterAgain() {
    runFirstFrame();
    if (busy_ || !entered_) return;
    enter(frame_);
}

void MovieClip::nextFrame() {
    runFirstFrame();
    playing_ = false;
    if (frame_ < total_) moveTo(frame_ + 1);
}

void MovieClip::prevFrame() {
    runFirstFrame();
    playing_ = false;
    if (frame_ > 1) moveTo(frame_ - 1);
}

void MovieClip::advance() { moveTo(frame_ < total_ ? frame_ + 1 : 1); }

void MovieClip::moveTo(int target) {
    runFirstFrame();  // moved before the call that made it ended
    if (busy_) {
        // Called from this clip's own frame script (or from code that script called): the
        // playhead, the label and the children move at once; the new frame's script runs
        // once the rest of the calling script has run.
        if (target == frame_) return;
        frame_ = target;
        syncChildren();
        moved_ = true;
        return;
    }
    if (entered_ && target == frame_) return;
    enter(target);
}

void MovieClip::enter(int target) {
    auto keep = weak_from_this().lock();  // a script may drop the clip's last owner
    DeferFirstFrames children;            // timeline children start after this frame's script
    frame_ = target;
    entered_ = true;
    {
        std::optional<Movie::Scope> scope;
        if (auto m = scriptMovie()) scope.emplace(std::move(m));
        syncChildren();
    }
    runEntered();
}

void MovieClip::runEntered() {
    auto keep = weak_from_this().lock();
    std::optional<Movie::Scope> scope;
    if (auto m = scriptMovie()) scope.emplace(std::move(m));
    std::exception_ptr firstError;
    {
        DeferFirstFrames made;  // clips the scripts make start once this clip is done
        busy_ = true;
        for (int jumps = 0;; ++jumps) {
            const int ran = frame_;
            moved_ = false;
            if (auto error = runScripts(); error && !firstError) firstError = error;
            if (!moved_ || frame_ == ran) break;
            if (jumps == kMaxChainedJumps) {
                Log::trace("MovieClip " + className() + ": more than " + std::to_string(kMaxChainedJumps) +
                           " chained go-tos from frame scripts; stopped at frame " + std::to_string(frame_));
                break;
            }
        }
        busy_ = false;
    }
    if (firstError) std::rethrow_exception(firstError);
}

std::exception_ptr MovieClip::runScripts() {
    auto byFrame = [](const Script& s, int f) { return s.frame < f; };
    const int f = frame_;
    std::exception_ptr firstError;
    for (size_t k = 0;; ++k) {
        // Looked up again for each script: a script may add scripts or release the clip.
        auto it = std::lower_bound(scripts_.begin(), scripts_.end(), f, byFrame);
        if (static_cast<size_t>(scripts_.end() - it) <= k || (it + static_cast<long>(k))->frame != f) break;
        auto fn = (it + static_cast<long>(k))->fn;
        try {
            fn();
        } catch (const std::exception& e) {
            if (propagateErrors_ > 0) {
                if (!firstError) firstError = std::current_exception();
                continue;
            }
            Log::trace("Error in frame script of " + className() + " at frame " + std::to_string(f) + ": " + e.what());
        }
    }
    return firstError;
}

void MovieClip::syncChildren() {
    auto inSpan = [this](const Placement& p) { return p.from <= frame_ && frame_ <= p.to; };
    // Leaving children first, so that a name handed from one span to the next ends up on
    // the entering child.
    for (size_t i = 0; i < placed_.size(); ++i) {
        if (inSpan(placed_[i].placement)) continue;
        placed_[i].taken = false;
        auto obj = std::move(placed_[i].instance);
        if (!obj) continue;
        const std::string& field = placed_[i].placement.name;
        if (getIfSet(*this, field) == Value(obj)) erase(field);
        if (obj->parent().get() == this) removeChild(obj);
    }
    for (size_t i = 0; i < placed_.size(); ++i) {
        auto& p = placed_[i];
        if (!inSpan(p.placement)) continue;
        if (p.instance) {
            // Still ours, or taken away by a script: then it stays away while the span lasts.
            if (p.instance->parent().get() != this) {
                if (getIfSet(*this, p.placement.name) == Value(p.instance)) erase(p.placement.name);
                p.instance.reset();
                p.taken = true;
            }
            continue;
        }
        if (p.taken) continue;
        // Copies: the builder may release this clip, and its placements with it.
        auto build = p.placement.build;
        std::string field = p.placement.name;
        DisplayObjectPtr obj;
        try {
            obj = build();
        } catch (const std::exception& e) {
            Log::trace("Error building timeline child \"" + field + "\" of " + className() + " at frame " +
                       std::to_string(frame_) + ": " + e.what());
        }
        if (i >= placed_.size()) return;  // the builder released this clip
        if (!obj) {
            placed_[i].taken = true;  // not retried on every frame of the span
            continue;
        }
        const Placement& where = placed_[i].placement;
        obj->name = where.name;
        obj->x = where.x;
        obj->y = where.y;
        obj->scaleX = where.scaleX;
        obj->scaleY = where.scaleY;
        obj->rotation = where.rotation;
        addChildAt(obj, insertionIndex(i));
        if (i >= placed_.size()) return;
        placed_[i].instance = obj;
        set(field, obj);
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(obj)) clip->init();
    }
}

int MovieClip::insertionIndex(size_t placedIndex) const {
    // Timeline children keep the order of their placements, below children added by scripts.
    auto mine = [this](const Placed& p) { return p.instance && p.instance->parent().get() == this; };
    for (size_t j = placedIndex + 1; j < placed_.size(); ++j)
        if (mine(placed_[j])) return getChildIndex(placed_[j].instance);
    for (size_t j = placedIndex; j-- > 0;)
        if (mine(placed_[j])) return getChildIndex(placed_[j].instance) + 1;
    return 0;
}

void MovieClip::addFrameScript(int f, std::function<void()> script) {
    f = checkedFrame(f, "addFrameScript");
    if (!script) return;
    auto it = std::upper_bound(scripts_.begin(), scripts_.end(), f, [](int n, const Script& s) { return n < s.frame; });
    scripts_.insert(it, Script{f, false, std::move(script)});
}

void MovieClip::label(int f, std::string labelName) {
    f = checkedFrame(f, "label");
    auto it = std::upper_bound(labels_.begin(), labels_.end(), f, [](int n, const FrameLabel& l) { return n < l.frame; });
    labels_.insert(it, FrameLabel{std::move(labelName), f});
}

void MovieClip::frame(int f, std::function<void()> script) {
    f = checkedFrame(f, "frame");
    auto it = std::lower_bound(scripts_.begin(), scripts_.end(), f, [](const Script& s, int n) { return s.frame < n; });
    if (it != scripts_.end() && it->frame == f && it->authored) {
        if (script)
            it->fn = std::move(script);
        else
            scripts_.erase(it);
        return;
    }
    if (script) scripts_.insert(it, Script{f, true, std::move(script)});
}

MovieClip::Placement& MovieClip::place(int from, int to, std::string childName,
                                       std::function<DisplayObjectPtr()> build) {
    from = checkedFrame(from, "place");
    to = checkedFrame(to, "place");
    if (from > to) throw ScriptError("place: the span " + std::to_string(from) + ".." + std::to_string(to) + " of \"" +
                                     childName + "\" is empty");
    if (!build) throw ScriptError("place: \"" + childName + "\" has no builder");
    placed_.push_back(Placed{Placement{from, to, std::move(childName), std::move(build)}, nullptr, false});
    return placed_.back().placement;
}

void MovieClip::release() {
    playing_ = false;
    moved_ = false;
    firstDue_ = false;
    auto scripts = std::move(scripts_);
    scripts_.clear();
    auto placed = std::move(placed_);
    placed_.clear();
    Sprite::release();
}

MovieClip::PropagateScriptErrors::PropagateScriptErrors(std::shared_ptr<MovieClip> clip) : clip_(std::move(clip)) {
    if (clip_) ++clip_->propagateErrors_;
}

MovieClip::PropagateScriptErrors::~PropagateScriptErrors() {
    if (clip_) --clip_->propagateErrors_;
}

void stopAllClips(DisplayObject& root) {
    if (auto* clip = dynamic_cast<MovieClip*>(&root)) clip->stop();
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&root))
        for (auto& child : c->children()) stopAllClips(*child);
}

}  // namespace rt
