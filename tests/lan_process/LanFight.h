#pragma once
// A whole LAN fight between two game processes: the key files that make both players pick
// on the select screen and fight (the keyboard's default bindings of the settings), and the
// check that the host and the guest saw the same fight: the same knock-outs on the same
// lock-step frames with the fighters in the same places, the same round results and the
// same end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace lanprocess {

// Player 1's default keys: attack (which also picks on the select screen) and jump.
constexpr int KEY_ATTACK = 74;
constexpr int KEY_JUMP = 75;

// Attack pressed every 12 frames from the title screen on, by both sides on the same
// frames of their runs (the select screen's picks and the fight's blows), and the guest
// jumping now and then, so the two sides' keys differ and change through the fight.
inline std::filesystem::path writeFightKeys(const std::filesystem::path& dir, bool host, int frames) {
    std::filesystem::create_directories(dir);
    const auto path = dir / "keys.txt";
    std::ofstream out(path);
    for (int f = 150; f + 4 < frames; f += 12) out << f << " down " << KEY_ATTACK << "\n" << f + 4 << " up " << KEY_ATTACK << "\n";
    for (int f = 195; !host && f + 4 < frames; f += 150) out << f << " down " << KEY_JUMP << "\n" << f + 4 << " up " << KEY_JUMP << "\n";
    return path;
}

// How long a whole fight may take: three 60-second rounds that run to the bell, with the
// intros and knock-outs between them; most end within a minute.
constexpr int FIGHT_FRAMES = 7500;
constexpr double FIGHT_SECONDS = 250;

// The fight's lines of one process up to its first fight end: the first knock-out of each
// round, every round end and the fight end.
struct FightRecord {
    std::vector<Json> knockOuts;
    std::vector<Json> roundEnds;
    Json end;
};

inline FightRecord fightRecord(const GameProcess& p) {
    FightRecord r;
    int koRound = 0;
    for (const auto& l : p.lines) {
        const std::string event = l.value("event", "");
        if (event == "knock_out" && l["round"].get<int>() != koRound) {
            koRound = l["round"].get<int>();
            r.knockOuts.push_back(l);
        } else if (event == "round_end") {
            r.roundEnds.push_back(l);
        } else if (event == "fight_end") {
            r.end = l;
            break;
        }
    }
    return r;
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

inline void expectSameFight(const GameProcess& host, const GameProcess& guest) {
    SCOPED_TRACE("host:\n" + story(host) + "guest:\n" + story(guest));
    const auto h = fightRecord(host);
    const auto g = fightRecord(guest);
    ASSERT_FALSE(h.end.is_null()) << "the host's fight never ended";
    ASSERT_FALSE(g.end.is_null()) << "the guest's fight never ended";
    // Both picked on the select screen: the one fighter and an assist on each side.
    for (const auto& s : {h.end["p1"], h.end["p2"], g.end["p1"], g.end["p2"]}) {
        EXPECT_EQ(s["id"], "dodgeFighter");
        EXPECT_TRUE(s["assist"].is_string()) << s;
    }
    // A single fight is won by two rounds.
    EXPECT_EQ(std::max(h.end["p1wins"].get<int>(), h.end["p2wins"].get<int>()), 2) << h.end;
    for (const char* k : {"winner", "p1wins", "p2wins", "draw"}) EXPECT_EQ(h.end[k], g.end[k]) << k;
    EXPECT_EQ(side(h.end["p1"]), side(g.end["p1"]));
    EXPECT_EQ(side(h.end["p2"]), side(g.end["p2"]));

    ASSERT_EQ(h.roundEnds.size(), g.roundEnds.size());
    for (size_t i = 0; i < h.roundEnds.size(); ++i) {
        const auto &a = h.roundEnds[i], &b = g.roundEnds[i];
        for (const char* k : {"round", "winner", "p1wins", "p2wins", "draw", "timeOver"}) EXPECT_EQ(a[k], b[k]) << k << " of round end " << i;
        EXPECT_EQ(side(a["p1"]), side(b["p1"])) << "round end " << i;
        EXPECT_EQ(side(a["p2"]), side(b["p2"])) << "round end " << i;
    }
    // Each side ran the fight itself from the same keys: the blow lands on the same frame.
    ASSERT_EQ(h.knockOuts.size(), g.knockOuts.size());
    ASSERT_FALSE(h.knockOuts.empty());
    for (size_t i = 0; i < h.knockOuts.size(); ++i) {
        const auto &a = h.knockOuts[i], &b = g.knockOuts[i];
        for (const char* k : {"round", "lockFrame", "p1", "p2", "clock"}) EXPECT_EQ(a[k], b[k]) << k << " of knock-out " << i;
    }
}

}  // namespace lanprocess
