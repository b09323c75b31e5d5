// Whole fights of the shipped roster, computer against computer on map0, each played to its
// end and watched frame by frame (FightWatch): every round starts and both fighters act in
// it, the fight logic never stands still for longer than a movie may hold it, no fighter
// spends a round in one hurt, fall or guard state, no script failure repeats frame after
// frame and nothing moves before "FIGHT!". Every fighter record meets at least three
// others, the movies that pause the fight, hold it or stop time all meet each other, and the
// pairings that once went wrong are fought again.
//
// A fault known and not yet mended is listed in known-faults.txt ("<fighter> <opponent>
// <kind>  <note>"): its bout is expected to show it, and a listed fault that no longer shows
// fails too, so that the list is kept true.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BoutPlay.h"
#include "support/RosterCatalogue.h"

namespace {

// The movies whose scripts pause the fight logic, hold the fight or stop time, by one
// fighter record each.
const std::vector<std::string> TIME_MOVIES = {
    "cloneSummonFighter", "staffFighter",      "threeFormFighter", "coolDownFighter", "trioFighter",
    "intangibleFighter",  "compactStopFighter", "cinematicFighter", "frameRateFighter",
};

// The longest stand-still of the fight logic a bout may show, at 60 frames a second. The
// bat fighter's ultimate dims the fight for 948 animation ticks (1,896 frames), the longest
// a movie holds it; the first fighter of the trio movie dims it for its long-range attack
// "招1" for 660 (1,320 frames); the blood-drain fighter's drain "吸血" for 909 (1,818
// frames); nothing else comes near 15 s (the cinematic fighter's cut-scene runs 306 frames).
int holdFramesOf(const std::string& fighter, const std::string& opponent) {
    const auto either = [&](const char* id) { return fighter.starts_with(id) || opponent.starts_with(id); };
    return either("batFighter") || either("bloodDrainFighter") ? 2000 : either("trioFighter") ? 1600 : 900;
}

// The longest a bout may go without the fighters let act (a round's end and the next
// round's start). A round that ends on time during the first trio fighter's super "必杀"
// (1,037 animation ticks, about 2,070 frames) waits for its end before the next one starts.
// The wall-bounce fighter's intro against the cinematic fighter (its own variant, about
// 380 animation ticks) and the cinematic fighter's special intro against it (about 510)
// play one after the other before the first round: about 1,900 frames.
int sequenceFramesOf(const std::string& fighter, const std::string& opponent) {
    const auto either = [&](const char* id) { return fighter == id || opponent == id; };
    return either("trioFighter") || (either("wallBounceFighter") && either("cinematicFighter")) ? 2400 : 1800;
}

struct Bout {
    std::string fighter;
    std::string opponent;
};
void PrintTo(const Bout& b, std::ostream* out) { *out << b.fighter << " vs " << b.opponent; }

// Pairings whose bouts once went wrong: the game paused for good after the plain fighter's
// throw broke off the blood-drain fighter's drain with its super screen open; the scripts of
// the boss's opponents failing frame after frame once the knocked-out boss's bonus gave it
// HP back and the aim passed to the bonus; the cinematic fighter's super carry waiting for
// the rooted titan to reach a stage side, which its movie never lets it.
const std::vector<Bout> ONCE_WRONG = {
    {"plainFighter", "bloodDrainFighter"},
    {"standHeroFighter", "bossModeFighterBoss"},
    {"gateFighter", "bossModeFighterBoss"},
    {"giantFormFighterWarden", "cinematicFighter"},
    {"cinematicFighter", "giantFormFighterWarden"},
};

// Each pair of the time movies once, sides taken in turn; then every other record against
// three time movies, taken round the list, any record still short of three opponents
// against the next records of the catalogue, and the pairings that once went wrong.
std::vector<Bout> bouts() {
    const auto ids = roster::idsOf("fighter.xml");
    std::vector<std::string> time;
    for (const auto& id : TIME_MOVIES)
        if (std::ranges::find(ids, id) != ids.end()) time.push_back(id);
    std::vector<Bout> out;
    for (size_t i = 0; i < time.size(); ++i)
        for (size_t j = i + 1; j < time.size(); ++j)
            out.push_back((i + j) % 2 ? Bout{time[i], time[j]} : Bout{time[j], time[i]});
    size_t next = 0;
    for (const auto& id : ids) {
        if (std::ranges::find(time, id) != time.end() || time.size() < 3) continue;
        for (int k = 0; k < 3; ++k, ++next) out.push_back({id, time[next % time.size()]});
    }
    const auto met = [&](const std::string& id) {
        std::set<std::string> others;
        for (const auto& b : out) {
            if (b.fighter == id) others.insert(b.opponent);
            if (b.opponent == id) others.insert(b.fighter);
        }
        others.erase(id);
        return others;
    };
    for (size_t i = 0; i < ids.size(); ++i)
        for (size_t k = 1; k < ids.size() && met(ids[i]).size() < 3; ++k)
            if (!met(ids[i]).contains(ids[(i + k) % ids.size()])) out.push_back({ids[i], ids[(i + k) % ids.size()]});
    for (const auto& b : ONCE_WRONG)
        if (std::ranges::none_of(out, [&](const Bout& o) { return o.fighter == b.fighter && o.opponent == b.opponent; }))
            out.push_back(b);
    return out;
}

// The listed faults, as "<fighter> <opponent> <kind>".
std::set<std::string> knownFaults() {
    std::set<std::string> out;
    std::ifstream list(std::string(QARN_SOURCE_DIR) + "/tests/fight_roster/known-faults.txt");
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream words(line);
        std::string fighter, opponent, kind;
        if (words >> fighter >> opponent >> kind) out.insert(fighter + " " + opponent + " " + kind);
    }
    return out;
}

class RosterBout : public testing::TestWithParam<Bout> {};

TEST_P(RosterBout, FightsToAProperEnd) {
    const auto& [fighter, opponent] = GetParam();
    fightroster::BoutSetting setting;
    setting.limits.holdFrames = holdFramesOf(fighter, opponent);
    setting.limits.sequenceFrames = sequenceFramesOf(fighter, opponent);
    const auto played = fightroster::playBout(fighter, opponent, setting);
    std::cout << fighter << " vs " << opponent << ": " << played.frames << " frames, longest stand-still "
              << played.longestHold << " frames\n";
    const auto known = knownFaults();
    for (const char* kind : {"start", "idle", "stuck", "hold", "error", "intro", "end"}) {
        const bool listed = known.contains(fighter + " " + opponent + " " + kind);
        const auto found = played.faults.find(kind);
        if (found != played.faults.end() && !listed) ADD_FAILURE() << kind << " at " << found->second;
        if (found == played.faults.end() && listed)
            ADD_FAILURE() << "the listed fault \"" << kind << "\" no longer shows: take it off known-faults.txt";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, RosterBout, testing::ValuesIn(bouts()), [](const testing::TestParamInfo<Bout>& i) {
    return i.param.fighter + "_vs_" + i.param.opponent;
});

}  // namespace
