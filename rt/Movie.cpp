/*
 * Carries one loaded movie from open to unload. open defines the collected symbols in the class
 * space, then builds the root under a Scope, so that current() returns this movie meanwhile.
 * onUnload gathers stop hooks, and adopt gathers weak references to display objects. unloadAndStop
 * stops the timelines, runs the hooks and releases the objects, in that order; once the unloaded
 * flag is set, adopt does nothing.
 */
#include "rt/Movie.h"

#include <algorithm>
#include <exception>

#include "rt/ClassSpace.h"
#include "rt/DisplayObject.h"
#include "rt/Log.h"
#include "rt/MovieClip.h"
#include "rt/ScriptError.h"

namespace rt {

namespace {

std::shared_ptr<Movie>& currentSlot() {
    static std::shared_ptr<Movie> m;
    return m;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Form decoding of one query component: "+" is a space, "%XX" a byte; a "%" without two
// hex digits stays as it is.
std::string urlDecode(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

Movie::Movie() = default;

Movie::~Movie() = default;

std::shared_ptr<Movie> Movie::current() { return currentSlot(); }

// All movies share one slot, and each scope puts back what it found, so nested scopes must end in
// reverse order.
Movie::Scope::Scope(std::shared_ptr<Movie> movie) : previous_(std::move(currentSlot())) {
    currentSlot() = std::move(movie);
}

Movie::Scope::~Scope() { currentSlot() = std::move(previous_); }

void Movie::onUnload(std::function<void()> stop) {
    if (unloaded_) {
        stop();
        return;
    }
    unloadHooks_.push_back(std::move(stop));
}

void Movie::runUnloadHooks() {
    // The flag is set and the list emptied before any hook runs, so a hook that calls onUnload has
    // the new one run at once instead of growing the list being walked.
    unloaded_ = true;
    auto hooks = std::move(unloadHooks_);
    unloadHooks_.clear();
    for (auto& h : hooks) {
        try {
            h();
        } catch (const std::exception& e) {
            Log::trace(std::string("Movie unload: ") + e.what());
        }
    }
}

std::map<std::string, std::string> Movie::parseQuery(std::string_view path) {
    std::map<std::string, std::string> out;
    auto q = path.find('?');
    if (q == std::string_view::npos) return out;
    std::string_view query = path.substr(q + 1);
    while (!query.empty()) {
        // Pairs are split before decoding, so "%26" inside a value becomes "&" without starting a
        // new pair.
        auto amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) continue;
        auto eq = pair.find('=');
        std::string key = urlDecode(pair.substr(0, eq));
        if (key.empty()) continue;
        // A repeated key keeps its last value, and a key without "=" gets an empty one:
        // "a=1&a=2&b" gives a "2" and b "".
        out[key] = eq == std::string_view::npos ? std::string() : urlDecode(pair.substr(eq + 1));
    }
    return out;
}

void Movie::open(std::string_view path, std::shared_ptr<ClassSpace> space) {
    if (space_) throw ScriptError("Movie.open: " + path_ + " is already open");
    if (!space) throw ScriptError("Movie.open: no class space");
    auto self = std::static_pointer_cast<Movie>(shared_from_this());
    path_ = std::string(path.substr(0, path.find('?')));
    parameters_ = parseQuery(path);
    // From here the movie counts as open even if a later step throws, so a second open is refused.
    space_ = std::move(space);
    for (auto& cls : symbols_) {
        cls->setMovie(self);
        if (!space_->define(cls)) Log::trace("Movie " + path_ + ": " + cls->name() + " is already defined; the first definition stays");
    }
    if (rootName_.empty()) throw ScriptError("Movie " + path_ + " has no root class");
    Scope scope(self);
    MovieClip::DeferFirstFrames made;  // the root's frame 1 runs once it is the movie's root
    auto obj = space_->getDefinition(rootName_)->newInstance();
    auto root = std::dynamic_pointer_cast<DisplayObject>(obj);
    if (!root) throw ScriptError("Movie " + path_ + ": the root " + rootName_ + " is not a display object");
    if (!root->movie()) root->setMovie(self);
    root_ = std::move(root);
}

void Movie::adopt(const std::shared_ptr<DisplayObject>& object) {
    if (!object || unloaded_) return;
    // Expired references are swept only at the threshold, which is then reset to twice the
    // survivors, at least 64: 100 left give 200, 10 left give 64.
    if (adopted_.size() >= pruneAt_) {
        std::erase_if(adopted_, [](const std::weak_ptr<DisplayObject>& w) { return w.expired(); });
        pruneAt_ = std::max<size_t>(64, adopted_.size() * 2);
    }
    adopted_.push_back(object);
}

void Movie::unloadAndStop() {
    if (unloaded_) return;
    // Strong references keep these objects alive while the hooks run, until each has been
    // released.
    std::vector<std::shared_ptr<DisplayObject>> objects;
    if (root_) objects.push_back(root_);
    for (auto& w : adopted_)
        if (auto o = w.lock()) objects.push_back(std::move(o));
    adopted_.clear();
    for (auto& o : objects) stopAllClips(*o);
    runUnloadHooks();
    for (auto& o : objects) o->release();
    root_.reset();
}

}  // namespace rt
