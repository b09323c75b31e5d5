/*
 * Keeps a frame table and answers questions about it without playing it. Adding steps fills steps_
 * and recorded_, placing children fills spans_, and the constructor's per-frame scripts look the
 * steps up when a frame is entered. The queries read those same tables and go down into kit clip
 * children by calling their build functions again, so they see what a child's constructor sets up,
 * not the state of a child on stage. A query reports the table as it stands at the call, so the
 * rows must be in place first. No kit clip may hold its own kind at any depth, or the walk would
 * not end.
 */
#include "KitClip.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "HitBox.h"
#include "fighter/MovieContract.h"
#include "rt/Array.h"
#include "rt/ScriptError.h"

namespace kit {

// The scripts capture only the frame number and find the steps on entry, so rows that a derived
// constructor adds after this one still play.
KitClip::KitClip(int totalFrames) : MovieClip(totalFrames) {
    // One script per frame runs the frame's steps, after the frame's drawing.
    for (int f = 1; f <= totalFrames; ++f) frame(f, [this, f] { enterFrame(f); });
    // The call is virtual and made when the member is invoked, so a derived clip's own checks are
    // included.
    method("kitCheck", [this] {
        auto out = rt::make<rt::Array>();
        for (auto& line : timelineProblems()) out->items.emplace_back(line);
        return rt::Value(out);
    });
    // For each label, the names that can strike while it plays, read from the table with
    // no play (a list of {label, names}): the children placed on the frames from the label
    // on to the first frame whose steps always end the run, with every name a kit clip child
    // among them carries, and the children launched and the ids struck on those frames. A
    // branch a test takes is a label of its own and carries its own frames.
    method("kitCarriers", [this] {
        // Keyed by the address of the entry in spans_, which holds as long as nothing is placed
        // during this call. Two placements of one name are separate keys.
        std::map<const Span*, std::set<std::string>> within;  // each kit clip child walked once
        const auto carriedBy = [&](const Span& s) -> const std::set<std::string>& {
            auto [it, fresh] = within.try_emplace(&s);
            if (!fresh) return it->second;
            it->second.insert(s.name);
            if (auto clip = std::dynamic_pointer_cast<KitClip>(s.build()))
                for (const auto& names : {clip->placedNames(), clip->launchedNames(), clip->struckNames()})
                    it->second.insert(names.begin(), names.end());
            return it->second;
        };
        auto out = rt::make<rt::Array>();
        for (const auto& l : MovieClip::labels()) {
            // With a label on 10 and the first ending step on 14, the run is 10..14; with no
            // ending step it reaches the last frame. Later labels on the way do not stop it.
            int last = l.frame;
            while (last < this->totalFrames() && !endsOn(last)) ++last;
            std::set<std::string> carried;
            // Any overlap with the run counts: for the run 10..14 a child on 5..12 is carried, one
            // on 5..9 is not.
            for (const auto& s : spans_)
                if (s.from <= last && s.to >= l.frame) {
                    const auto& names = carriedBy(s);
                    carried.insert(names.begin(), names.end());
                }
            // Struck ids need no child on the timeline, so the spans alone would miss them.
            for (const auto& r : recorded_)
                if (r.frame >= l.frame && r.frame <= last &&
                    (r.use.kind == Use::Kind::Launch || r.use.kind == Use::Kind::Strike))
                    carried.insert(r.use.name);
            auto item = rt::make<rt::Object>();
            auto names = rt::make<rt::Array>();
            for (const auto& n : carried) names->items.emplace_back(n);
            item->set("label", l.name);
            item->set("names", rt::Value(names));
            out->items.emplace_back(item);
        }
        return rt::Value(out);
    });
    // The labels its frames' steps name (a jump, a conditional one, a landing or counter
    // label), each with the frame (a list of {frame, label}): where a label no input opens
    // can be reached from.
    method("kitJumps", [this] {
        // Frame 0 entries are left out because a note has no frame to jump from. Children's jumps
        // are not listed, as their frames count on another timeline.
        auto out = rt::make<rt::Array>();
        for (const auto& r : recorded_)
            if (r.use.kind == Use::Kind::Label && r.frame > 0) {
                auto item = rt::make<rt::Object>();
                item->set("frame", r.frame);
                item->set("label", r.use.name);
                out->items.emplace_back(item);
            }
        return rt::Value(out);
    });
    method("kitFollowUps", [this] {
        auto out = rt::make<rt::Array>();
        for (const auto& f : followUps()) {
            auto item = rt::make<rt::Object>();
            item->set("frame", f.frame);
            item->set("slot", f.slot);
            item->set("label", f.label);
            item->set("closed", f.closed);
            out->items.emplace_back(item);
        }
        return rt::Value(out);
    });
}

// Frame 0 marks a note; it cannot clash with a table row, since add() refuses frames below 1.
// timelineProblems still checks the label.
void KitClip::jumpsTo(const std::string& labelName) { recorded_.push_back({0, {Use::Kind::Label, labelName}}); }

// Besides the check that the child is placed, the note takes the name out of this clip's
// hitBoxNames and boxSpans.
void KitClip::names(const std::string& childName) { recorded_.push_back({0, {Use::Kind::Child, childName}}); }

// Only stores the function; kitChildren calls it on each full walk and skips a null result. The
// child gets no span, so stands() does not find it.
void KitClip::creates(const std::string& childName, std::function<std::shared_ptr<KitClip>()> build) {
    created_.emplace_back(childName, std::move(build));
}

// For a Slot use the name is the label it opens, not the slot, which is kept in use.slot.
std::set<std::string> KitClip::usedNames(Use::Kind kind) const {
    std::set<std::string> out;
    for (const auto& r : recorded_)
        if (r.use.kind == kind) out.insert(r.use.name);
    return out;
}

// Each level adds its own names and asks its children in turn, created ones included, since
// kitChildren is called without a frame.
std::set<std::string> KitClip::usedNamesWithin(Use::Kind kind) const {
    std::set<std::string> out = usedNames(kind);
    for (const auto& [childName, clip] : kitChildren())
        for (const auto& n : clip->usedNamesWithin(kind)) out.insert(n);
    return out;
}

// Both ends of a span are inclusive, so a child placed on 5..9 stands on 5 and on 9.
bool KitClip::stands(const std::string& childName, int frameNumber) const {
    for (const auto& s : spans_)
        if (s.name == childName && s.from <= frameNumber && frameNumber <= s.to) return true;
    return false;
}

// One ending step is enough, wherever it comes in the frame's list.
bool KitClip::endsOn(int frameNumber) const {
    auto it = steps_.find(frameNumber);
    if (it == steps_.end()) return false;
    for (const auto& s : it->second)
        if (s.ends()) return true;
    return false;
}

// Builds are repeated on every call, and a child placed twice gives two entries. Children that are
// not kit clips fail the cast and drop out. Created clips have no span, so a call for one frame
// leaves them out.
std::vector<std::pair<std::string, std::shared_ptr<KitClip>>> KitClip::kitChildren(std::optional<int> frameNumber) const {
    std::vector<std::pair<std::string, std::shared_ptr<KitClip>>> out;
    for (const auto& s : spans_) {
        if (frameNumber && (*frameNumber < s.from || *frameNumber > s.to)) continue;
        if (auto clip = std::dynamic_pointer_cast<KitClip>(s.build())) out.emplace_back(s.name, clip);
    }
    if (!frameNumber)
        for (const auto& [childName, build] : created_)
            if (auto clip = build()) out.emplace_back(childName, clip);
    return out;
}

// Uses are checked in the order they were recorded, then the children. `told` keeps a fault that
// recurs on many frames to one line without disturbing that order.
std::vector<std::string> KitClip::timelineProblems() const {
    std::vector<std::string> out;
    std::set<std::string> told;
    auto once = [&](const std::string& line) {
        if (told.insert(line).second) out.push_back(line);
    };
    for (const auto& r : recorded_) {
        const auto& used = r.use.name;
        switch (r.use.kind) {
            case Use::Kind::Label:
                if (!hasLabel(used)) once("jump to missing label " + used);
                break;
            case Use::Kind::Slot:
                if (!hasLabel(used)) once("slot label " + used + " is missing");
                break;
            case Use::Kind::Child:
                if (std::none_of(spans_.begin(), spans_.end(), [&](const Span& s) { return s.name == used; }))
                    once("child " + used + " is named but never placed");
                break;
            // Stricter than Child, which accepts a placement on any frame: a child on 5..9 that is
            // launched on 10 is reported here.
            case Use::Kind::Launch:
                if (!stands(used, r.frame))
                    once("child " + used + " is launched on frame " + std::to_string(r.frame) +
                         " where it does not stand");
                break;
            case Use::Kind::Face:
            case Use::Kind::Close:
            case Use::Kind::Strike:
                break;
        }
    }
    // Prefixes pile up with depth: a fault in "fx" inside "mc" reads "mc: fx: ...".
    for (const auto& [childName, clip] : kitChildren())
        for (const auto& line : clip->timelineProblems()) once(childName + ": " + line);
    return out;
}

// Each clip filters by its own steps only, so a name launched here can still come back from a
// child that places a box of the same name.
std::set<std::string> KitClip::hitBoxNames() const {
    std::set<std::string> named = usedNames(Use::Kind::Child);
    for (const auto& n : usedNames(Use::Kind::Launch)) named.insert(n);
    std::set<std::string> out;
    for (const auto& s : spans_)
        if (s.name.find("atm") != std::string::npos && !named.contains(s.name)) out.insert(s.name);
    for (const auto& [childName, clip] : kitChildren())
        for (const auto& n : clip->hitBoxNames()) out.insert(n);
    return out;
}

std::set<std::string> KitClip::launchedNames() const { return usedNamesWithin(Use::Kind::Launch); }

std::set<std::string> KitClip::struckNames() const { return usedNamesWithin(Use::Kind::Strike); }

std::set<std::string> KitClip::placedNames() const {
    std::set<std::string> out;
    for (const auto& s : spans_) out.insert(s.name);
    for (const auto& [childName, clip] : kitChildren())
        for (const auto& n : clip->placedNames()) out.insert(n);
    return out;
}

// Spans are grouped by name first, because stretches of one box may be placed in any order and
// only neighbours after sorting can be merged.
std::vector<KitClip::BoxSpan> KitClip::boxSpans() const {
    std::set<std::string> named = usedNames(Use::Kind::Child);
    for (const auto& n : usedNames(Use::Kind::Launch)) named.insert(n);
    std::map<std::string, std::vector<std::pair<int, int>>> byName;
    for (const auto& s : spans_)
        if (s.name != qarn::MovieContract::BODY && s.name != qarn::MovieContract::AI_MAIN && !named.contains(s.name))
            byName[s.name].emplace_back(s.from, s.to);
    std::vector<BoxSpan> out;
    for (auto& [name, stretches] : byName) {
        // Sorting by first frame lets one pass merge: 5..10, 11..14 and 20..22 become 5..14 and
        // 20..22. The max keeps the longer end when a stretch lies inside another, as 7..9 in
        // 5..20.
        std::ranges::sort(stretches);
        for (const auto& [from, to] : stretches)
            if (!out.empty() && out.back().name == name && from <= out.back().to + 1)
                out.back().to = std::max(out.back().to, to);
            else
                out.push_back({"", name, from, to});
    }
    for (const auto& [childName, clip] : kitChildren())
        for (auto span : clip->boxSpans()) {
            // Each level puts its child name in front, so "fx." becomes "mc.fx." one clip further
            // up. Child spans are added after the merge and stay separate.
            span.within = childName + "." + span.within;
            out.push_back(std::move(span));
        }
    return out;
}

// try_emplace keeps the first count found: this clip's own 5 wins over a child's 3, and an earlier
// child wins over a later one.
std::map<std::string, int> KitClip::declaredRepeats() const {
    std::map<std::string, int> out = repeats_;
    for (const auto& [childName, clip] : kitChildren())
        for (const auto& [name, hits] : clip->declaredRepeats()) out.try_emplace(name, hits);
    return out;
}

void KitClip::repeats(const std::string& name, int hits) { repeats_[name] = hits; }

std::vector<KitClip::FollowUp> KitClip::followUps() const {
    std::vector<FollowUp> out;
    for (const auto& r : recorded_) {
        if (r.use.kind != Use::Kind::Slot || r.frame == 0) continue;
        // Only frame and slot are compared, not order, so a close given before the opening step
        // counts too. A Close use carries the slot in its name.
        const bool closed = std::ranges::any_of(recorded_, [&](const Recorded& c) {
            return c.frame == r.frame && c.use.kind == Use::Kind::Close && c.use.name == r.use.slot;
        });
        out.push_back({r.frame, r.use.slot, r.use.name, closed});
    }
    return out;
}

std::set<std::string> KitClip::facesShown() const { return usedNamesWithin(Use::Kind::Face); }

size_t KitClip::stepCount(int frameNumber) const {
    auto it = steps_.find(frameNumber);
    return it == steps_.end() ? 0 : it->second.size();
}

void KitClip::labels(std::initializer_list<std::pair<int, std::string>> table) {
    for (const auto& [f, text] : table) label(f, text);
}

// The span takes copies before the originals are moved on; in the other order it could store an
// emptied name and function.
rt::MovieClip::Placement& KitClip::place(int from, int to, std::string childName,
                                         std::function<rt::DisplayObjectPtr()> build) {
    spans_.push_back({childName, from, to, build});
    return MovieClip::place(from, to, std::move(childName), std::move(build));
}

// Width and height are copied because the box is built later, when the rectangle behind `area` may
// be gone.
rt::MovieClip::Placement& KitClip::hitBox(const std::string& id, int from, int to, const rt::Rectangle& area) {
    double w = area.width, h = area.height;
    return place(from, to, id, [w, h] { return std::make_shared<HitBox>(w, h); }).at(area.x, area.y);
}

void KitClip::inRange(int frameNumber) const {
    if (frameNumber < 1 || frameNumber > totalFrames())
        throw rt::ScriptError("frame table: frame " + std::to_string(frameNumber) + " is outside 1.." +
                              std::to_string(totalFrames()));
}

// The range check comes first, so a refused frame leaves the tables untouched. Uses and places are
// read before the step is moved away. Each carried child gets a span of this single frame, and its
// build function receives the frame number.
void KitClip::add(int frameNumber, Step step) {
    inRange(frameNumber);
    for (const auto& u : step.uses()) recorded_.push_back({frameNumber, u});
    for (const auto& c : step.places())
        place(frameNumber, frameNumber, c.name, [build = c.build, frameNumber] { return build(frameNumber); })
            .at(c.x, c.y);
    steps_[frameNumber].push_back(std::move(step));
}

// Steps run in the order given, after the painting. A step must not add to this same frame while
// it plays, as growing the vector would break the loop.
void KitClip::enterFrame(int frameNumber) {
    paintFrame(frameNumber);
    auto it = steps_.find(frameNumber);
    if (it == steps_.end()) return;
    for (const auto& step : it->second) step();
}

// Parent and self are looked up when the step plays, not while the table is filled; the clip must
// have a parent by then.
Step KitClip::toBack() {
    return [this] { parent()->setChildIndex(self<rt::DisplayObject>(), 0); };
}

}  // namespace kit
