// Every shipped fighter's moves do in a fight what its tables say, against the plain
// fighter standing with no one playing it (it neither dodges, guards nor strikes), with HP
// and gauges kept full, on each form frame of its root:
//  - every attack id of its table is carried by a hit box, a launched child or a bullet
//    (the kit's check, without play), and every carried id lands: each label that shows a
//    hit box is played with the opponent in front close by, at a middle range and far, in
//    both facings, and the ids of the hits that hurt it are noted;
//  - every follow-up slot a frame opens with a label can be taken: the move is started,
//    run to that frame, the slot's input pressed on the next, and the label plays;
// save what the movie's roster-expect.txt intends and what known-faults.txt lists.
#include <algorithm>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "RosterFaults.h"
#include "RosterRig.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"

namespace {

// The opponent's distances from the fighter: a middle range first (where most moves
// reach), then close by and far.
constexpr double GAPS[] = {110, 30, 260};

class RosterChecks : public roster::RosterRig, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        RosterRig::SetUp();
        fullGauges = true;
    }
    void TearDown() override {
        qarn::FighterEventDispatcher::removeEventListener(qarn::FighterEvent::HIT_TARGET, noteHit);
        RosterRig::TearDown();
    }
    void enterFight() {
        ASSERT_NO_FATAL_FAILURE(enter(GetParam(), roster::PLAIN_OPPONENT));
        qarn::FighterEventDispatcher::addEventListener(qarn::FighterEvent::HIT_TARGET, noteHit);
    }
    // The opponent on its feet `gap` px in front of the fighter, which faces right
    // (`right`) or left, mid-stage.
    void stand(double gap, bool right) {
        run([this] { return opponent()->actionState == qarn::FighterActionState::NORNAL; }, 240);
        opponent()->getCtrler()->getMcCtrl()->idle();
        const double mid = 450, side = right ? 1 : -1;
        me()->x(mid - side * gap / 2);
        opponent()->x(mid + side * gap / 2);
        me()->direct(right ? 1 : -1);
        opponent()->direct(right ? -1 : 1);
        frames(1);
    }
    // The ids of the hit boxes up on any of the fight's sprites but the opponent: the
    // fighter's own, its attack clips' and its bullets'.
    void noteActive(std::set<std::string>& ids) const {
        for (const auto& sp : screen->getGameSprites())
            if (sp && sp != opponent())
                for (const auto& h : sp->getCurrentHits())
                    if (h) ids.insert(h->id);
    }
    // The clip's labels by their first frames.
    std::map<int, std::string> starts() const {
        std::map<int, std::string> out;
        for (const auto& l : clip()->labels()) out[l.frame] = l.name;
        return out;
    }

    std::set<std::string> landed;
    rt::Listener noteHit = [this](rt::Event& e) {
        auto* event = dynamic_cast<qarn::FighterEvent*>(&e);
        auto params = event ? event->params.toObject() : nullptr;
        if (!params || params->get("target").as<qarn::FighterMain>() != opponent()) return;
        if (auto hit = params->get("hitvo").as<qarn::HitVO>()) landed.insert(hit->id);
    };
};

// The keys that give a slot's input, the opponent on the right.
std::set<std::string> keysOf(const std::string& slot) {
    static const std::map<std::string, std::set<std::string>> keys{
        {"jump", {"jump"}},
        {"jumpQuick", {"jump"}},
        {"jumpDown", {"down", "jump"}},
        {"dash", {"dash"}},
        {"attack", {"attack"}},
        {"skill1", {"down", "attack"}},
        {"skill2", {"up", "attack"}},
        {"zhao1", {"skill"}},
        {"zhao2", {"down", "skill"}},
        {"zhao3", {"up", "skill"}},
        {"catch1", {"right", "attack"}},
        {"catch2", {"right", "skill"}},
        {"bisha", {"superSkill"}},
        {"bishaUP", {"up", "superSkill"}},
        {"bishaSUPER", {"down", "superSkill"}},
        {"attackAIR", {"attack"}},
        {"skillAIR", {"skill"}},
        {"bishaAIR", {"superSkill"}},
        {"waiKai", {"wankai"}},
        {"waiKaiW", {"up", "wankai"}},
        {"waiKaiS", {"down", "wankai"}},
    };
    auto it = keys.find(slot);
    return it == keys.end() ? std::set<std::string>{} : it->second;
}

// A label, id or item as one word of a list's line ("<empty>" for an empty one).
std::string token(std::string text) {
    std::ranges::replace(text, ' ', '_');
    return text.empty() ? "<empty>" : text;
}

// A fighter that does not come back to neutral before a label (the fight held, a move
// that never ends) stops the check there: "stuck <label>" names it ("stuck-follow" in the
// follow-up check, whose moves run in another order).
TEST_P(RosterChecks, EveryAttackOfTheTableLands) {
    ASSERT_NO_FATAL_FAILURE(enterFight());
    std::set<std::string> uncarried;
    if (root()->hasMethod("kitUncarried"))
        if (auto list = root()->call("kitUncarried").as<rt::Array>())
            for (const auto& id : list->items) uncarried.insert(token(id.toString()));
    std::set<std::string> stuck;
    for (const int form : forms()) {
        if (!onForm(form)) {
            stuck.insert(token("form " + std::to_string(form)));
            continue;
        }
        const auto held = heldLabels();
        const auto labels = clip()->labels();
        for (const auto& l : labels) {
            if (held.contains(l.name) || !stuck.empty()) continue;
            std::set<std::string> shown;
            bool done = false;
            for (const double gap : GAPS)
                for (const bool right : {true, false}) {
                    if (done || !stuck.empty()) continue;
                    if (!onForm(form)) {
                        stuck.insert(token(l.name));
                        continue;
                    }
                    stand(gap, right);
                    playMove(l.name, [&] { noteActive(shown); }, 900);
                    if (!neutral()) machine().idle();
                    // A move that shows no hit box where most moves reach is not tried
                    // further; one whose boxes have all landed neither.
                    done = shown.empty() || std::ranges::all_of(shown, [&](const std::string& id) { return landed.contains(id); });
                }
        }
    }
    std::set<std::string> unlanded;
    for (const auto& hit : me()->getCtrler()->hitModel->getHitVOLike(""))
        if (!landed.contains(hit->id) && !uncarried.contains(token(hit->id))) unlanded.insert(token(hit->id));
    roster::compare(GetParam(), "uncarried", uncarried, {GetParam()}, true);
    roster::compare(GetParam(), "unlanded", unlanded, {GetParam()}, true);
    roster::compare(GetParam(), "stuck", stuck, {GetParam()}, true);
}

TEST_P(RosterChecks, EveryFollowUpCanBeTaken) {
    ASSERT_NO_FATAL_FAILURE(enterFight());
    std::set<std::string> untaken, stuck;
    for (const int form : forms()) {
        if (!stuck.empty()) break;
        if (!onForm(form)) {
            stuck.insert(token("form " + std::to_string(form)));
            break;
        }
        if (!clip()->hasMethod("kitFollowUps")) continue;
        auto list = clip()->call("kitFollowUps").as<rt::Array>();
        const auto moves = starts();
        for (const auto& entry : list ? list->items : std::vector<rt::Value>{}) {
            auto f = entry.toObject();
            if (!f || f->get("closed").toBool()) continue;
            const int at = f->get("frame").toInt();
            const std::string slot = f->get("slot").toString(), opened = f->get("label").toString();
            const std::string item = token(std::to_string(at) + ":" + slot + ":" + opened);
            auto move = moves.upper_bound(at);
            if (move == moves.begin()) continue;
            const std::string from = std::prev(move)->second;
            if (!onForm(form)) {
                stuck.insert(token(from));
                break;
            }
            stand(30, true);
            std::string why;
            // A slot its first frame opens is open once the move has started.
            const bool first = std::prev(move)->first == at;
            if (!startAction(from)) {
                why = "the move " + from + " does not start from neutral";
            } else if (!first && !run([&] { return frame() == at; }, 900)) {
                why = "the move " + from + " never reaches frame " + std::to_string(at) + " (" + stateLine() + ")";
            } else {
                press(keysOf(slot));
                if (!run([&] { return label() == opened || machine().getCurAction() == opened; }, 20))
                    why = "the input of " + slot + " after frame " + std::to_string(at) + " plays " + label() + " (" +
                          stateLine() + ")";
            }
            if (!why.empty()) {
                untaken.insert(item);
                std::cout << "untaken " << item << ": " << why << "\n";
            }
            if (!neutral()) machine().idle();
        }
    }
    roster::compare(GetParam(), "untaken", untaken, {GetParam()}, true);
    roster::compare(GetParam(), "stuck-follow", stuck, {GetParam()}, true);
}

INSTANTIATE_TEST_SUITE_P(Shipped, RosterChecks, testing::ValuesIn(roster::idsOf("fighter.xml")),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
