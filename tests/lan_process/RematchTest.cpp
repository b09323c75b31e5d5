// A LAN session of several matches between the same two processes: the first match, then
// rematches with other fighters picked on the select screen each opens (the dodge fighter,
// 1 HP and its bone stock, among them). Every match starts from the same state on both
// devices, so each is played in step to the same end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "LanFight.h"

using namespace lanprocess;

namespace {

constexpr int MATCHES = 2;

// The first match as the other LAN tests play it; then, on each rematch's select screen,
// both let go of what they held and pick the cells their cursors stand on, and the guest
// walks up and strikes while the host stands.
std::filesystem::path sessionKeys(const std::filesystem::path& dir, bool host) {
    const auto path = writeFightKeys(dir, host);
    std::ofstream out(path, std::ios::app);
    for (int match = 2; match <= MATCHES; ++match) {
        out << "select " << match << "\n";
        out << "0 up " << KEY_FORWARD << "\n0 up " << KEY_ATTACK << "\n";
        for (int f = 60; f + 4 < 400; f += 12) out << f << " down " << KEY_ATTACK << "\n" << f + 4 << " up " << KEY_ATTACK << "\n";
        if (!host) out << 450 << " down " << KEY_FORWARD << "\n" << 450 << " down " << KEY_ATTACK << "\n";
    }
    return path;
}

}  // namespace

TEST(Rematch, EveryMatchOfASessionIsPlayedInStepFromTheSameStart) {
    const int base = freshPortBase();
    const auto hostStorage = storageFor("rematch-host");
    const auto guestStorage = storageFor("rematch-guest");
    GameProcess host(matchArgs("2,60,1", hostStorage, base, false, sessionKeys(hostStorage, true), FIGHT_FRAMES * MATCHES),
                     hostStorage);
    GameProcess guest(matchArgs("", guestStorage, base, false, sessionKeys(guestStorage, false), FIGHT_FRAMES * MATCHES),
                      guestStorage);
    ASSERT_TRUE(host.waitFor("match_start", 60) && guest.waitFor("match_start", 60)) << "the two copies never started a match";
    const auto fightsEnded = [](const GameProcess& p) {
        int n = 0;
        for (const auto& l : p.lines) n += l.value("event", "") == "fight_end";
        return n;
    };
    for (int match = 0; match < MATCHES; ++match) {
        SCOPED_TRACE("match " + std::to_string(match + 1));
        ASSERT_TRUE(host.waitFor([&](const Json&) { return fightsEnded(host) > match; }, FIGHT_SECONDS) &&
                    guest.waitFor([&](const Json&) { return fightsEnded(guest) > match; }, 30))
            << "host:\n" << story(host) << "guest:\n" << story(guest);
        expectSameFight(host, guest, false, match);
    }
    // The matches were fought by different fighters, the dodge fighter among them.
    std::vector<std::string> fighters;
    for (int match = 0; match < MATCHES; ++match)
        for (const char* side : {"p1", "p2"}) fighters.push_back(fightOf(host, match).end[side].value("id", ""));
    EXPECT_NE(std::find(fighters.begin(), fighters.end(), "dodgeFighter"), fighters.end());
    EXPECT_NE(fightOf(host, 0).end["p1"]["id"], fightOf(host, 1).end["p1"]["id"]) << "the rematch had the first match's fighters";
    // The guest's own state agreed with every snapshot of the host's.
    std::ifstream log(guestStorage / "stderr.log");
    for (std::string line; std::getline(log, line);) EXPECT_EQ(line.find("out of step"), std::string::npos) << line;
}
