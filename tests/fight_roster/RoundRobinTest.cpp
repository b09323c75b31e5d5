// A round robin of the shipped roster, kept out of CI (its tests are disabled): every ordered
// pairing of the fighter records (a record against itself too), computer against computer
// on map0, seeded, each fight played to its end and watched as the roster bouts are
// (FightWatch), and besides:
//   - the script failures logged, with the lines logged most often;
//   - the HP each side's hits took, by hit id;
//   - the winner of each fight, for each record's win rate.
// Each fight is one line of the report file; the summary reads the report files back.
//
//   cd build/app
//   QARN_ROBIN_SEEDS=17,5,201787 QARN_ROBIN_SHARD=0/3 QARN_ROBIN_OUT=/tmp/robin-0.txt \
//     ../tests/test_fight_roster --gtest_also_run_disabled_tests --gtest_filter=RoundRobin.DISABLED_EveryPairing
//   QARN_ROBIN_OUT=/tmp/robin-0.txt,/tmp/robin-1.txt,/tmp/robin-2.txt \
//     ../tests/test_fight_roster --gtest_also_run_disabled_tests --gtest_filter=RoundRobin.DISABLED_Summary
//
// Settings (environment): QARN_ROBIN_SEEDS (default 17), QARN_ROBIN_SHARD "k/n" (the
// pairings whose index modulo n is k; default all), QARN_ROBIN_ONLY (a comma list of ids: only
// pairings with one of them), QARN_ROBIN_PAIRS (a comma list of fighter:opponent pairings, in
// place of the round robin), QARN_ROBIN_ROUND (round seconds, default 60), QARN_ROBIN_HP (the
// HP rate, default 1), QARN_ROBIN_FRAMES (the frame limit of a fight, default 60000); for the
// summary, QARN_ROBIN_RECORD (a record whose hits are listed one by one).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BoutPlay.h"
#include "support/RosterCatalogue.h"
#include "support/RosterExpect.h"
#include "support/TraceCapture.h"

namespace {

std::string env(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, by);)
        if (!item.empty()) out.push_back(item);
    return out;
}

// Tabs and line ends would break the report's columns.
std::string flat(std::string s) {
    std::replace_if(s.begin(), s.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return s;
}

// The HP each side took, by the id of the hit that took it ("guard:" for a guarded hit's
// chip, "?" for HP lost with neither), over the frames of the fight: the frames on which HP
// fell and the HP lost.
class DamageLedger {
public:
    void frame(testsupport::WholeFight& fight) {
        for (int i = 0; i < 2; ++i) {
            const auto& f = i == 0 ? fight.p1() : fight.p2();
            if (!f) continue;
            if (f.get() != who_[i]) {
                who_[i] = f.get();
                hp_[i] = f->hp;
                continue;
            }
            if (f->hp < hp_[i] && f->hp + 1e-6 < hp_[i]) {
                const std::string id = f->hurtHit ? f->hurtHit->id : f->defenseHit ? "guard:" + f->defenseHit->id : "?";
                auto& e = taken_[1 - i][id];
                ++e.first;
                e.second += hp_[i] - f->hp;
            }
            hp_[i] = f->hp;
        }
    }
    // "side1:id=hits/hp,..." for the side that dealt it (side 1 dealt what side 2 took).
    std::string report() const {
        std::ostringstream out;
        for (int i = 0; i < 2; ++i)
            for (const auto& [id, e] : taken_[i]) out << (out.tellp() ? "," : "") << "side" << i + 1 << ":" << flat(id) << "=" << e.first << "/" << static_cast<int>(e.second);
        return out.str();
    }

private:
    const qarn::FighterMain* who_[2] = {nullptr, nullptr};
    double hp_[2] = {0, 0};
    std::map<std::string, std::pair<int, double>> taken_[2];
};

struct Pairing {
    std::string fighter;
    std::string opponent;
};

std::vector<Pairing> pairings() {
    std::vector<Pairing> out;
    for (const auto& pair : split(env("QARN_ROBIN_PAIRS", ""), ',')) {
        const auto ids = split(pair, ':');
        if (ids.size() == 2) out.push_back({ids[0], ids[1]});
    }
    if (!out.empty()) return out;
    const auto ids = roster::idsOf("fighter.xml");
    const auto only = split(env("QARN_ROBIN_ONLY", ""), ',');
    const auto chosen = [&](const std::string& id) { return std::ranges::find(only, id) != only.end(); };
    for (const auto& a : ids)
        for (const auto& b : ids)
            if (only.empty() || chosen(a) || chosen(b)) out.push_back({a, b});
    return out;
}

TEST(RoundRobin, DISABLED_EveryPairing) {
    const auto seeds = split(env("QARN_ROBIN_SEEDS", "17"), ',');
    const auto shard = split(env("QARN_ROBIN_SHARD", "0/1"), '/');
    ASSERT_EQ(shard.size(), 2u) << "QARN_ROBIN_SHARD is k/n";
    const size_t k = std::stoul(shard[0]), n = std::stoul(shard[1]);
    std::ofstream out(env("QARN_ROBIN_OUT", "robin.txt"), std::ios::app);
    ASSERT_TRUE(out) << "the report file does not open";
    const auto all = pairings();
    for (const auto& seedText : seeds) {
        for (size_t i = 0; i < all.size(); ++i) {
            if (i % n != k) continue;
            const auto& [fighter, opponent] = all[i];
            fightroster::BoutSetting setting;
            setting.seed = static_cast<unsigned>(std::stoul(seedText));
            setting.roundSeconds = std::stoi(env("QARN_ROBIN_ROUND", "60"));
            setting.hpRate = std::stod(env("QARN_ROBIN_HP", "1"));
            setting.limits = {.sequenceFrames = 2400, .holdFrames = 2000, .errorFrames = 60,
                              .fightFrames = std::stoi(env("QARN_ROBIN_FRAMES", "60000")), .shortRound = 120};
            DamageLedger dealt;
            int wins[2] = {0, 0};
            const auto played = fightroster::playBout(fighter, opponent, setting, [&](testsupport::WholeFight& fight) {
                dealt.frame(fight);
                const auto& run = testsupport::WholeFight::ctrl()->gameRunData;
                wins[0] = run->p1Wins;
                wins[1] = run->p2Wins;
            });
            // The failures that are no movie's intent, by line.
            const testsupport::RosterExpect expect({fighter, opponent});
            std::map<std::string, int> failures;
            int failed = 0;
            for (const auto& line : played.trace)
                if (testsupport::TraceCapture::scriptFailure(line) && !expect.expected(line)) ++failures[flat(line)], ++failed;
            std::vector<std::pair<int, std::string>> most;
            for (const auto& [line, count] : failures) most.emplace_back(count, line);
            std::ranges::sort(most, std::greater<>());
            std::string top;
            for (size_t j = 0; j < most.size() && j < 3; ++j) top += (j ? " | " : "") + std::to_string(most[j].first) + "x " + most[j].second.substr(0, 240);
            std::string faults;
            for (const auto& [kind, what] : played.faults) faults += (faults.empty() ? "" : "; ") + kind + "=" + flat(what);
            out << fighter << '\t' << opponent << '\t' << seedText << '\t' << played.frames << '\t' << played.finished << '\t'
                << wins[0] << '\t' << wins[1] << '\t' << faults << '\t' << failed << '\t' << top << '\t'
                << dealt.report() << '\n';
            out.flush();
            std::cout << fighter << " vs " << opponent << " seed " << seedText << ": " << played.frames << " frames, "
                      << wins[0] << "-" << wins[1] << (faults.empty() ? "" : ", " + faults.substr(0, 200)) << std::endl;
        }
    }
}

// One fight of a report file.
struct Fight {
    std::string fighter, opponent, seed;
    int frames = 0;
    bool finished = false;
    int wins1 = 0, wins2 = 0;
    std::string faults;
    int failed = 0;
    std::string top;
    std::string dealt;
};

std::vector<Fight> readReports() {
    std::vector<Fight> out;
    for (const auto& file : split(env("QARN_ROBIN_OUT", "robin.txt"), ',')) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> cols;
            std::istringstream cells(line);
            for (std::string c; std::getline(cells, c, '\t');) cols.push_back(c);
            cols.resize(11);
            out.push_back({cols[0], cols[1], cols[2], std::atoi(cols[3].c_str()), cols[4] == "1", std::atoi(cols[5].c_str()),
                           std::atoi(cols[6].c_str()), cols[7], std::atoi(cols[8].c_str()), cols[9], cols[10]});
        }
    }
    return out;
}

TEST(RoundRobin, DISABLED_Summary) {
    const auto fights = readReports();
    std::cout << fights.size() << " fights\n";
    // Fights that did not come to a proper end, and what the watch saw.
    std::cout << "\n== Faults (fighter opponent seed frames: faults)\n";
    for (const auto& f : fights)
        if (!f.finished || !f.faults.empty())
            std::cout << f.fighter << ' ' << f.opponent << ' ' << f.seed << ' ' << f.frames << (f.finished ? "" : " NOT ENDED")
                      << ": " << f.faults.substr(0, 400) << '\n';
    // What moved before "FIGHT!" (the watch's first sight of it in a fight), by the record
    // that moved it.
    std::cout << "\n== Before FIGHT! (record: fights, one first seen)\n";
    std::map<std::string, std::pair<int, std::string>> intros;
    for (const auto& f : fights) {
        const auto at = f.faults.find("intro=");
        if (at == std::string::npos) continue;
        const std::string seen = f.faults.substr(at + 6, f.faults.find("; ", f.faults.find("): ", at)) - at - 6);
        const auto side = seen.find(": side ");
        if (side == std::string::npos) continue;
        const std::string& who = seen[side + 7] == '1' ? f.fighter : f.opponent;
        auto& entry = intros[who];
        if (entry.first++ == 0) entry.second = f.fighter + " vs " + f.opponent + " seed " + f.seed + ": " + seen.substr(side + 2);
    }
    for (const auto& [who, entry] : intros) std::cout << who << ": " << entry.first << ", e.g. " << entry.second << '\n';
    // Script failures repeated: the fights with more than 100 logged.
    std::cout << "\n== Script failures (fights with over 100 lines)\n";
    for (const auto& f : fights)
        if (f.failed > 100) std::cout << f.fighter << ' ' << f.opponent << ' ' << f.seed << ": " << f.failed << ": " << f.top.substr(0, 300) << '\n';
    // HP dealt by each record's hits, over every fight; with QARN_ROBIN_RECORD, that
    // record's hits one by one (hits, HP, HP a hit).
    const std::string record = env("QARN_ROBIN_RECORD", "");
    std::map<std::string, std::pair<double, int>> dealtBy;
    std::map<std::string, std::pair<int, double>> byId;
    for (const auto& f : fights)
        for (const auto& item : split(f.dealt, ',')) {
            const auto colon = item.find(':'), eq = item.rfind('='), slash = item.rfind('/');
            if (colon == std::string::npos || eq == std::string::npos || slash == std::string::npos) continue;
            const std::string& who = item.starts_with("side1") ? f.fighter : f.opponent;
            const int hits = std::atoi(item.substr(eq + 1, slash - eq - 1).c_str());
            const double hp = std::atof(item.substr(slash + 1).c_str());
            dealtBy[who].first += hp;
            if (who != record) continue;
            auto& e = byId[item.substr(colon + 1, eq - colon - 1)];
            e.first += hits;
            e.second += hp;
        }
    for (const auto& f : fights) ++dealtBy[f.fighter].second, ++dealtBy[f.opponent].second;
    std::cout << "\n== HP dealt a fight (record: HP)\n";
    for (const auto& [id, e] : dealtBy) std::cout << id << ": " << static_cast<int>(e.first / std::max(1, e.second)) << '\n';
    if (!record.empty()) {
        std::cout << "\n== " << record << "'s hits (id: hits, HP, HP a hit)\n";
        for (const auto& [id, e] : byId)
            std::cout << id << ": " << e.first << ", " << static_cast<int>(e.second) << ", " << std::setprecision(1) << std::fixed
                      << e.second / std::max(1, e.first) << '\n';
    }
    // Win rates over finished fights.
    std::cout << "\n== Win rates (record: won / fought, against others)\n";
    std::map<std::string, std::pair<int, int>> rate;
    for (const auto& f : fights) {
        if (!f.finished || f.fighter == f.opponent) continue;
        const bool first = f.wins1 > f.wins2;
        const bool second = f.wins2 > f.wins1;
        ++rate[f.fighter].second;
        ++rate[f.opponent].second;
        if (first) ++rate[f.fighter].first;
        if (second) ++rate[f.opponent].first;
    }
    std::vector<std::pair<double, std::string>> order;
    for (const auto& [id, wl] : rate) order.emplace_back(wl.second ? 100.0 * wl.first / wl.second : 0, id);
    std::ranges::sort(order);
    for (const auto& [pc, id] : order)
        std::cout << std::fixed << std::setprecision(1) << id << ": " << rate[id].first << " / " << rate[id].second << " (" << pc << " %)\n";
}

}  // namespace
