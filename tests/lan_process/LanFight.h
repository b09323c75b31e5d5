#pragma once
// A LAN fight between two game processes: the key files that make both players pick on the
// select screen and fight (the keyboard's default bindings of the settings), and the check
// that the host and the guest played the same fight (the first, or a rematch) to its end:
// the same picks, each round's
// knock-out on the same lock-step frame with the fighters in the same places, and the same
// results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "support/ShippedCatalogue.h"

namespace lanprocess {

// Player 1's default attack key, which also picks on the select screen, and its forward and
// back keys (right and left on the grids).
constexpr int KEY_ATTACK = 74;
constexpr int KEY_FORWARD = 68;
constexpr int KEY_BACK = 65;

// How long the run may take to the fight's end: the walk, the select screen, the loading
// and three rounds, on a delayed link at a slower pace.
constexpr int FIGHT_FRAMES = 6000;
constexpr double FIGHT_SECONDS = 260;

// The key files count from the match's start. Both step right along the grid's first row
// to the plain fighter (a striker), the host from the row's first cell and the guest from
// where its cursor starts (column 9, wrapping in a shorter row), and pick it; in a team
// bout the host then steps back left to the row's first fighter and picks it too. Both tap
// attack for the rest of their picks; from frame 450, while the fight loads, the
// host holds forward and attack: its fighter walks up and strikes, so that rounds end by
// knock-outs long after their starts. Keys that stay as they are through the fight give the
// same fight however late the link carries them.
inline std::filesystem::path writeFightKeys(const std::filesystem::path& dir, bool host, bool teamBout = false) {
    std::filesystem::create_directories(dir);
    const auto path = dir / "keys.txt";
    std::ofstream out(path);
    auto tap = [&](int frame, int key) { out << frame << " down " << key << "\n" << frame + 4 << " up " << key << "\n"; };
    const auto row = testsupport::shippedFighterRow();
    const int n = static_cast<int>(row.size());
    const int plain = static_cast<int>(std::find(row.begin(), row.end(), "plainFighter") - row.begin());
    const int start = host || n == 0 ? 0 : 9 % n;
    const int steps = n > 0 ? ((plain - start) % n + n) % n : 0;
    for (int step = 0; step < steps; ++step) tap(30 + 8 * step, KEY_FORWARD);
    const int picked = 30 + 8 * steps;
    if (host && teamBout) {
        tap(picked + 12, KEY_ATTACK);
        tap(picked + 42, KEY_BACK);
    }
    for (int f = picked + 62; f + 4 < 400; f += 12) tap(f, KEY_ATTACK);
    if (host) out << 450 << " down " << KEY_FORWARD << "\n" << 450 << " down " << KEY_ATTACK << "\n";
    return path;
}

// The command line of one copy in a match on loopback: the host opens a room with `rules`
// ("MODE,TIME,HP"), the guest (no rules) joins it; each plays from its key file, written
// into its storage folder (or from `keys`), for `frames` frames.
inline std::vector<std::string> matchArgs(const std::string& rules, const std::filesystem::path& storage, int base,
                                          bool teamBout = false, std::filesystem::path keys = {},
                                          int frames = FIGHT_FRAMES) {
    std::vector<std::string> args{"--headless", std::to_string(frames), "--dump-state"};
    if (rules.empty()) {
        args.push_back("--lan-join");
    } else {
        args.push_back("--lan-host");
        args.push_back(rules);
    }
    if (keys.empty()) keys = writeFightKeys(storage, !rules.empty(), teamBout);
    args.push_back("--keys");
    args.push_back(keys.string());
    return with(args, netArgs(base));
}

// One round of one process's fight: its first knock-out, the round's end, and whether the
// knock-out came before the end (a guest may take the host's word for the round before it
// has run the frame of the fatal blow; its fighter then falls by that word).
struct Round {
    Json knockOut;
    Json end;
    bool knockOutFirst = false;
};

// The decided rounds of one of a process's fights, in order, and the fight's end. A
// knock-out belongs to the round its line names: the host may see a fighter fall again
// after it has ended the round, the guest before its round ends by the host's word.
struct Fight {
    std::vector<Round> rounds;
    Json end;
};

// The process's fight `which` of its match (0 the first, 1 the rematch, ...).
inline Fight fightOf(const GameProcess& p, int which = 0) {
    Fight fight;
    std::map<int, Json> knockOuts;
    std::map<int, bool> knockOutFirst;
    std::vector<Json> ends;
    int ended = 0;
    // The host's round end is raised in the frame of the fatal blow, its knock-out line
    // written once that frame is over: either may come first.
    for (const auto& l : p.lines) {
        const std::string event = l.value("event", "");
        if (ended < which) {
            ended += event == "fight_end";
            continue;
        }
        const int round = l.value("round", 0);
        if (event == "knock_out" && knockOuts.try_emplace(round, l).second) knockOutFirst.try_emplace(round, true);
        if (event == "round_end") {
            ends.push_back(l);
            knockOutFirst.try_emplace(round, false);
        }
        if (event == "fight_end") {
            fight.end = l;
            break;
        }
    }
    for (const auto& end : ends) {
        const int round = end.value("round", 0);
        fight.rounds.push_back({knockOuts[round], end, knockOutFirst[round]});
    }
    return fight;
}

// The lines a failure shows: the walk's screens and alerts and the fight's lines.
inline std::string story(const GameProcess& p) {
    std::string text;
    for (const auto& l : p.lines)
        if (l.value("event", "") != "lan_screen") text += l.dump() + "\n";
    return text;
}

// A side's fighter and assist as both processes must have them: picked, and with the same HP.
inline Json side(const Json& fighter) { return {fighter["id"], fighter["assist"], fighter["hp"]}; }

// A side at a knock-out: its fighter, assist and HP, and its place to the whole pixel (a
// guest put back in step by the host's snapshot takes its places as whole numbers, as the
// snapshot carries them).
inline Json placed(const Json& fighter) {
    return {side(fighter), int(fighter.value("x", 0.0)), int(fighter.value("y", 0.0))};
}

// Both sides picked a fighter and an assist each and played the same fight: in every
// round the first blow that knocked a fighter out landed on the same lock-step frame with
// the fighters in the same places, the same HP and the same clock; every round ended with
// the same result, and so did the fight. (The host decides rounds; a guest a frame behind
// would still end alike, which is why the knock-outs are compared too.) A single bout
// ends on a side's second round win; a team bout when a side has no fighter left.
inline void expectSameFight(const GameProcess& host, const GameProcess& guest, bool teamBout = false, int which = 0) {
    SCOPED_TRACE("host:\n" + story(host) + "guest:\n" + story(guest));
    const auto h = fightOf(host, which);
    const auto g = fightOf(guest, which);
    ASSERT_FALSE(h.end.is_null()) << "the host's fight never ended";
    ASSERT_FALSE(g.end.is_null()) << "the guest's fight never ended";
    ASSERT_EQ(h.rounds.size(), g.rounds.size());
    ASSERT_GE(h.rounds.size(), teamBout ? 1u : 2u);
    for (const auto& s : {h.end["p1"], h.end["p2"], g.end["p1"], g.end["p2"]}) {
        EXPECT_TRUE(s["id"].is_string()) << s;
        EXPECT_TRUE(s["assist"].is_string()) << s;
    }
    EXPECT_EQ(side(h.end["p1"]), side(g.end["p1"]));
    EXPECT_EQ(side(h.end["p2"]), side(g.end["p2"]));
    EXPECT_FALSE(h.end["winner"].is_null()) << "no side won the fight";
    for (const char* k : {"winner", "p1wins", "p2wins"}) EXPECT_EQ(h.end[k], g.end[k]) << k;
    if (teamBout)
        EXPECT_GE(h.end["p1wins"].get<int>() + h.end["p2wins"].get<int>(), 1) << h.end;
    else
        EXPECT_TRUE(h.end["p1wins"] == 2 || h.end["p2wins"] == 2) << h.end;
    for (size_t i = 0; i < h.rounds.size(); ++i) {
        SCOPED_TRACE("round " + std::to_string(i + 1));
        const auto& hr = h.rounds[i];
        const auto& gr = g.rounds[i];
        for (const char* k : {"round", "winner", "p1wins", "p2wins", "draw", "timeOver"})
            EXPECT_EQ(hr.end[k], gr.end[k]) << k;
        EXPECT_EQ(side(hr.end["p1"]), side(gr.end["p1"]));
        EXPECT_EQ(side(hr.end["p2"]), side(gr.end["p2"]));
        // A time over has no blow; a guest that had the host's word first ran no fatal frame.
        if (hr.end["timeOver"] == true || (!gr.knockOutFirst && !gr.knockOut.is_null())) continue;
        ASSERT_FALSE(hr.knockOut.is_null() || gr.knockOut.is_null()) << "a side's round saw no knock-out";
        for (const char* k : {"round", "lockFrame", "clock"}) EXPECT_EQ(hr.knockOut[k], gr.knockOut[k]) << k;
        for (const char* k : {"p1", "p2"}) EXPECT_EQ(placed(hr.knockOut[k]), placed(gr.knockOut[k])) << k;
    }
}

}  // namespace lanprocess
