#pragma once
// A LAN fight between two game processes: the key files that make both players pick on the
// select screen and fight (the keyboard's default bindings of the settings), and the check
// that the host and the guest played the same first round: the same picks, the knock-out on
// the same lock-step frame with the fighters in the same places, and the same result.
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

// How long the run may take to the fight's first round end: the walk, the select screen,
// the loading and a round that runs to its knock-out, on a delayed link at a slower pace.
constexpr int FIGHT_FRAMES = 3600;
constexpr double ROUND_SECONDS = 100;

// The first round of one process's fight: its first knock-out and the round's end.
struct FirstRound {
    Json knockOut;
    Json end;
};

inline FirstRound firstRound(const GameProcess& p) {
    FirstRound r;
    for (const auto& l : p.lines) {
        const std::string event = l.value("event", "");
        if (event == "knock_out" && r.knockOut.is_null()) r.knockOut = l;
        if (event == "round_end") {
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

// Both sides picked the one fighter and an assist each, saw the blow land on the same
// lock-step frame with the fighters in the same places, and ended the round alike.
inline void expectSameFirstRound(const GameProcess& host, const GameProcess& guest) {
    SCOPED_TRACE("host:\n" + story(host) + "guest:\n" + story(guest));
    const auto h = firstRound(host);
    const auto g = firstRound(guest);
    ASSERT_FALSE(h.end.is_null()) << "the host's round never ended";
    ASSERT_FALSE(g.end.is_null()) << "the guest's round never ended";
    for (const auto& s : {h.end["p1"], h.end["p2"], g.end["p1"], g.end["p2"]}) {
        EXPECT_EQ(s["id"], "dodgeFighter");
        EXPECT_TRUE(s["assist"].is_string()) << s;
    }
    EXPECT_EQ(h.end["round"], 1);
    EXPECT_FALSE(h.end["winner"].is_null()) << "no side won the round";
    for (const char* k : {"round", "winner", "p1wins", "p2wins", "draw", "timeOver"}) EXPECT_EQ(h.end[k], g.end[k]) << k;
    EXPECT_EQ(side(h.end["p1"]), side(g.end["p1"]));
    EXPECT_EQ(side(h.end["p2"]), side(g.end["p2"]));
    ASSERT_FALSE(h.knockOut.is_null() || g.knockOut.is_null()) << "a side's fight saw no knock-out";
    for (const char* k : {"round", "lockFrame", "p1", "p2", "clock"}) EXPECT_EQ(h.knockOut[k], g.knockOut[k]) << k;
}

}  // namespace lanprocess
