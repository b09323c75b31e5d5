/*
 * Keeps one record per form frame and, when the playhead enters that frame, feeds the record to
 * the fighter controller kept in a field of the root. The hooks installed by the constructor
 * therefore have to run before a form frame is entered, since setUp gives up without a fighter
 * controller. The checks read the same records: they walk the clips of each form frame and compare
 * box names, faces and symbols with the tables, with no fight running. Path switching takes the
 * same route as the engine, moving the root to another frame so that this frame's own step does
 * the set-up.
 */
#include "FighterRoot.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "FacePicture.h"
#include "core/GameConfig.h"
#include "fighter/MovieContract.h"
#include "rt/Array.h"
#include "rt/ClassSpace.h"
#include "rt/Function.h"
#include "rt/Movie.h"
#include "rt/ScriptError.h"
#include "rt/Timeout.h"
#include "rt/Unanswered.h"

namespace kit {

namespace {

using qarn::MovieContract;

// The attack a child's name gives: the id it is, or the id it is with its first "atm"
// taken out, as the engine reads a child's name.
std::optional<std::string> attackOf(const std::string& name, const std::vector<Attack>& table) {
    // Only the first "atm" goes, wherever it stands: "k1atm" is looked up both as "k1atm" and as
    // "k1". The first table line that fits either way wins, so the order of the table decides when
    // both ids exist.
    std::string without = name;
    if (auto at = without.find("atm"); at != std::string::npos) without.erase(at, 3);
    for (const auto& a : table)
        if (a.id == name || a.id == without) return a.id;
    return std::nullopt;
}

bool namesAttack(const std::string& name, const std::vector<Attack>& table) { return attackOf(name, table).has_value(); }

// The frames a label has: up to the next label, or to the end of the clip.
int labelLength(const rt::MovieClip& clip, const rt::MovieClip::FrameLabel& label) {
    // Starting one past the end gives the last label its full length: in a clip of 20 frames a
    // label on frame 18 has 21 - 18 = 3. The labels need no order, as the nearest later one is
    // searched for, and labels on the same frame do not shorten each other.
    int next = clip.totalFrames() + 1;
    for (const auto& l : clip.labels())
        if (l.frame > label.frame) next = std::min(next, l.frame);
    return next - label.frame;
}

}  // namespace

FighterRoot::FighterRoot(int totalFrames) : KitClip(totalFrames) {
    at(1, [this] { MovieClip::stop(); });
    // The value is copied here, not moved as in the two hooks below, because it is read again for
    // its defineAction. A value that is no object still replaces the controller field but leaves
    // the kept defineAction as it was.
    method(MovieContract::SET_FIGHTER_CTRLER, [this](rt::Value c) {
        set(MovieContract::FIGHTER_CTRLER_FIELD, c);
        if (auto ctrler = c.toObject()) set("defineAction", ctrler->get("defineAction"));
    });
    method(MovieContract::SET_EFFECT_CTRLER, [this](rt::Value c) {
        set(MovieContract::EFFECT_CTRLER_FIELD, std::move(c));
        effectCtrlerCame_();
    });
    method(MovieContract::SET_FIGHTER_MC_CTRLER, [this](rt::Value c) { set(MovieContract::MC_CTRLER_FIELD, std::move(c)); });
    method("kitUncarried", [this] {
        auto out = rt::make<rt::Array>();
        for (const auto& id : uncarriedAttacks()) out->items.emplace_back(id);
        return rt::Value(out);
    });
    method("kitFightCheck", [this] {
        auto out = rt::make<rt::Array>();
        for (const auto& f : fightProblems()) {
            auto item = rt::make<rt::Object>();
            item->set("kind", f.kind);
            item->set("item", f.item);
            item->set("cause", f.cause);
            out->items.emplace_back(item);
        }
        return rt::Value(out);
    });
    method("kitRepeats", [this] {
        auto out = rt::make<rt::Array>();
        // One attack may have declared boxes on several clips or forms; the largest count wins, so
        // 2 and 5 give 5. Names that fit no attack are dropped, and the map puts the list in order
        // of id.
        std::map<std::string, int> byId;
        for (const auto& [frameNumber, f] : forms_)
            for (const auto& [childName, clip] : kitChildren(frameNumber))
                for (const auto& [box, hits] : clip->declaredRepeats())
                    if (auto id = attackOf(box, everyForm())) byId[*id] = std::max(byId[*id], hits);
        for (const auto& [id, hits] : byId) {
            auto item = rt::make<rt::Object>();
            item->set("id", id);
            item->set("hits", hits);
            out->items.emplace_back(item);
        }
        return rt::Value(out);
    });
    method("kitForms", [this] {
        auto out = rt::make<rt::Array>();
        for (const auto& [frameNumber, f] : forms_) out->items.emplace_back(frameNumber);
        return rt::Value(out);
    });
}

std::vector<std::string> FighterRoot::uncarriedAttacks() const {
    // A box named "<id>atm", or any child named exactly by the id (placed or launched).
    std::set<std::string> boxes = hitBoxNames();
    std::set<std::string> named = placedNames();
    for (const auto& n : launchedNames()) named.insert(n);
    for (const auto& n : struckNames()) named.insert(n);
    std::vector<std::string> out;
    for (const auto& [frameNumber, f] : forms_)
        for (const auto& a : f.attacks) {
            // Three ways to be carried: a placed, launched or struck name equal to the id, a hit
            // box whose name gives the id, or one of those other names that gives it once "atm" is
            // taken out. The table passed is this one attack, so that an earlier line of the form
            // cannot take the match.
            const bool carried = named.contains(a.id) || std::ranges::any_of(boxes, [&](const std::string& n) {
                                     return namesAttack(n, {a});
                                 }) || std::ranges::any_of(named, [&](const std::string& n) {
                                     return n.find("atm") != std::string::npos && namesAttack(n, {a});
                                 });
            // An id that several forms share is told once, at the first form that has it.
            if (!carried && std::ranges::find(out, a.id) == out.end()) out.push_back(a.id);
        }
    return out;
}

void FighterRoot::form(int frameNumber, Form f, std::function<rt::DisplayObjectPtr()> clip) {
    // The clip's name is read here, so this has to come before the record is moved into the map.
    place(frameNumber, frameNumber, f.clip, std::move(clip));
    // The step below keeps a reference to this entry. That holds because a std::map never moves
    // its entries when others are added; a vector here would leave the steps of earlier forms
    // dangling.
    auto& kept = forms_[frameNumber] = std::move(f);
    at(frameNumber, [this, &kept] { setUp(kept); });
}

rt::ClassPtr FighterRoot::symbol(const std::string& symbolName) const {
    auto owner = movie();
    // A lookup needs a movie with a class space. Both failures raise with the class name in front,
    // so a wrong symbol stops the set-up at the entry that uses it.
    if (!owner || !owner->space()) throw rt::ScriptError(className() + ": the root belongs to no movie");
    if (!owner->space()->hasDefinition(symbolName)) throw rt::ScriptError(className() + ": the movie has no symbol " + symbolName);
    return owner->space()->getDefinition(symbolName);
}

void FighterRoot::setUp(const Form& f) {
    // Each call below goes through the controller, so the check comes first and no part of a form
    // is registered without it.
    if (!fighter.ref().resolve()) return;
    defineAttacks(f.attacks);
    for (const auto& face : f.faces) fighter.ref().call("defineBishaFace", {face.id, symbol(face.symbol)});
    // An empty name is an empty entry, which the engine leaves out of the bank: a bank of
    // only that plays nothing.
    const auto voices = [this](const char* define, const std::vector<std::string>& names) {
        // All names of a bank go out as the arguments of one call: two names make one call with
        // two classes, and an empty list still makes a call, with none.
        rt::Args classes;
        for (const auto& n : names) classes.emplace_back(n.empty() ? rt::Value() : rt::Value(symbol(n)));
        fighter.ref().call(define, classes);
    };
    voices("defineHurtSound", f.voices.hurt);
    voices("defineHurtFlySound", f.voices.hurtFly);
    voices("defineDieSound", f.voices.die);
    const Stats& s = f.stats;
    // The test is whether a value was given, not whether it is nonzero, so a 0 is written too.
    // Each of these calls builds a step, and the trailing parentheses run it at once.
    if (s.speed) fighter.speed(*s.speed)();
    if (s.jumpPower) fighter.jumpPower(*s.jumpPower)();
    if (s.heavy) fighter.heavy(*s.heavy)();
    if (s.defenseType) fighter.defenseType(*s.defenseType)();
    if (s.hp) fighter.hp(*s.hp)();
    if (s.energy) fighter.energy(*s.energy)();
    // Coming after the statistics, this step can still change what they wrote.
    f.then();
    // The clip is looked up by name only now, so the controller gets the instance that stands on
    // the frame at this moment.
    fighter.ref().call("initMc", {get(f.clip)});
}

void FighterRoot::defineAttacks(const std::vector<Attack>& table) const {
    defineThroughKept(*this, table);
}

void FighterRoot::offerFace(Figure figure, FigurePicture::Poses poses) {
    FacePicture::offer(*this, [figure] { return figure; }, std::move(poses));
}

void FighterRoot::offerPathSwitch() {
    method("pathSwitch", std::make_shared<rt::Function>(
                             [this](const rt::Args& a) {
                                 // A missing or undefined count means 1, while null goes through
                                 // toInt. For the label, null and undefined both become the empty
                                 // string, which switchPath takes as no label.
                                 const int frames = a.size() > 0 && !a[0].isUndefined() ? a[0].toInt() : 1;
                                 const std::string label = a.size() > 1 && !a[1].isNull() && !a[1].isUndefined()
                                                               ? a[1].toString()
                                                               : std::string{};
                                 switchPath(frames, label, a.size() > 2 && a[2].toBool());
                                 return rt::Value();
                             },
                             0, 3));
}

void FighterRoot::switchPath(int frames, const std::string& label, bool isStop) {
    // One object is reused for all switches of this root. Time-outs hold on to it and not to
    // copies of its values, which is how a later switch reaches those still pending.
    auto kept = rt::getIfSet(*this, "lastSwitchParam").toObject();
    if (!kept) {
        kept = rt::make<rt::Object>();
        set("lastSwitchParam", kept);
    }
    // Entering the frame sets the new form up, so this precedes the idle call, which has to act on
    // the new clip. From frame 3, a count of -1 goes to frame 2.
    gotoAndStop(currentFrame() + frames);
    // Without a label the kept values stay untouched, so a time-out pending from an earlier switch
    // still plays the label it was given.
    if (label.empty()) return;
    kept->set("label", label);
    kept->set("isStop", isStop);
    machine.idle(label)();
    // The label is played again once the new clip has stood a moment, as the last switch asked.
    std::weak_ptr<rt::Object> root = shared_from_this();
    // Both pointers are weak, so a pending time-out does not keep a removed root alive; it finds
    // nothing and returns.
    std::weak_ptr<rt::Object> param = kept;
    rt::setTimeout(
        [root, param] {
            auto self = root.lock();
            auto p = param.lock();
            // The action machine is read when the time-out fires, so a controller replaced in the
            // meantime is the one that gets the call.
            auto machineNow = self ? self->get(qarn::MovieContract::MC_CTRLER_FIELD).toObject() : nullptr;
            if (!p || !machineNow) return;
            machineNow->call(p->get("isStop").toBool() ? "gotoAndStop" : "gotoAndPlay", {p->get("label")});
        },
        100);
}

void FighterRoot::offerFaces(std::map<int, Figure> byFrame, FigurePicture::Poses poses) {
    // The callback below falls back on the first entry, which an empty map does not have.
    if (byFrame.empty()) throw std::invalid_argument(className() + ": no figure to offer");
    FacePicture::offer(
        *this,
        [this, byFrame = std::move(byFrame)] {
            // Looked up at each call, not once. With figures on frames 2 and 5, frame 5 gives the
            // second and frame 1 falls back on the one for frame 2.
            auto shown = byFrame.find(currentFrame());
            return shown != byFrame.end() ? shown->second : byFrame.begin()->second;
        },
        std::move(poses));
}

std::vector<Attack> FighterRoot::everyForm() const {
    std::vector<Attack> out;
    // Ids shared between forms stay in the list more than once, in order of form frame; a lookup
    // by name takes the first.
    for (const auto& [frameNumber, f] : forms_) out.insert(out.end(), f.attacks.begin(), f.attacks.end());
    return out;
}

std::vector<FighterRoot::Finding> FighterRoot::fightProblems() const {
    std::vector<Finding> out;
    std::set<std::string> told;
    const auto table = everyForm();
    for (const auto& [frameNumber, f] : forms_) {
        const std::string form = forms_.size() > 1 ? "f" + std::to_string(frameNumber) + "." : "";
        for (const auto& [childName, clip] : kitChildren(frameNumber)) {
            const auto declared = clip->declaredRepeats();
            for (const auto& span : clip->boxSpans()) {
                const int frames = span.to - span.from + 1;
                // A box that stands exactly as long as the gap strikes once, so only longer ones
                // count. Boxes with declared repeats and boxes that name no attack are passed
                // over.
                if (frames <= qarn::GameConfig::HURT_GAP_FRAME || declared.contains(span.name) || !namesAttack(span.name, table))
                    continue;
                const std::string item = form + childName + "." + span.within + span.name + "@" + std::to_string(span.from);
                if (!told.insert(item).second) continue;
                // The first strike lands on the first frame and one more follows per full gap.
                // With a gap of 10, 11 to 20 frames give 2 strikes and 21 give 3.
                const int strikes = (frames - 1) / qarn::GameConfig::HURT_GAP_FRAME + 1;
                out.push_back({"repeats", item, "the box " + span.name + " stands on frames " + std::to_string(span.from) + "-" +
                                         std::to_string(span.to) + " (" + std::to_string(frames) + "), past the " +
                                         std::to_string(qarn::GameConfig::HURT_GAP_FRAME) +
                                         "-tick hit gap: it strikes up to " + std::to_string(strikes) +
                                         " times where no repeats are declared"});
            }
            // Engine labels matter only on the character clip; the boxes above are checked on
            // every kit clip of the frame.
            if (childName != f.clip) continue;
            for (const auto& l : static_cast<const rt::MovieClip&>(*clip).labels())
                for (const auto& played : MovieContract::playedLabels()) {
                    const int length = labelLength(*clip, l);
                    // The engine shows the first frame and played.frames more, so a label needs
                    // played.frames + 1 of its own. With 3, a label of 4 frames passes and one of
                    // 3 is reported.
                    if (l.name != played.label || length > played.frames) continue;
                    out.push_back({"pose", form + l.name + "@" + std::to_string(l.frame),
                                   "\"" + l.name + "\" has " + std::to_string(length) + " frame" + (length == 1 ? "" : "s") +
                                       " from " + std::to_string(l.frame) + ", but the engine shows it for " +
                                       std::to_string(played.frames + 1) + " (its first and " +
                                       std::to_string(played.frames) + " more): the frames after it show under its hold"});
                }
        }
    }
    return out;
}

std::vector<std::string> FighterRoot::timelineProblems() const {
    std::vector<std::string> out = KitClip::timelineProblems();
    auto owner = movie();
    // The hit model keeps every form's attacks once registered, so on a root of several
    // forms a hit box may name an attack another form registers.
    const std::vector<Attack> everyForm = this->everyForm();
    for (const auto& [frameNumber, f] : forms_) {
        const std::string where = "form on frame " + std::to_string(frameNumber) + ": ";
        for (const auto& [childName, clip] : kitChildren(frameNumber)) {
            for (const auto& box : clip->hitBoxNames())
                if (!namesAttack(box, everyForm)) out.push_back(where + "hit box " + box + " names no attack");
            for (const auto& face : clip->facesShown())
                if (std::none_of(f.faces.begin(), f.faces.end(), [&](const SuperFace& registered) { return registered.id == face; }))
                    out.push_back(where + "face " + face + " is not registered");
        }
        // Without a movie there is nothing to look symbols up in, so only this part is left out;
        // the name checks above have already run.
        if (!owner || !owner->space()) continue;
        std::vector<std::string> symbols;
        for (const auto& face : f.faces) symbols.push_back(face.symbol);
        for (const auto* list : {&f.voices.hurt, &f.voices.hurtFly, &f.voices.die})
            symbols.insert(symbols.end(), list->begin(), list->end());
        for (const auto& s : symbols)
            if (!s.empty() && !owner->space()->hasDefinition(s)) out.push_back(where + "the movie has no symbol " + s);
    }
    return out;
}

Step pathSwitch(const EngineRef& root, int frames, std::string label, bool isStop) {
    // The root is asked by name when the step runs, so it must have called offerPathSwitch. The
    // arguments are captured by value, as the step outlives this call.
    return Step([root, frames, label, isStop] { root.call("pathSwitch", {frames, label, isStop}); }, {}, true);
}

}  // namespace kit
