// Two copies of the game as two processes on loopback: a host and a guest walk the LAN
// screen, find each other, start the match with the host's rules, pick on the select screen
// and play the fight in lock-step from their key files to the same end; the
// guest killed in the match sends the host back to its title screen with its alert and its settings file
// untouched; and the app refuses bad command lines with a message.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "LanFight.h"

using namespace lanprocess;
namespace fs = std::filesystem;

namespace {

std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A settings file with a life of 300 % and 30-second rounds, so that a match's rules
// (200 %, 90 s) differ from it.
void writeSettings(const fs::path& storage) {
    fs::create_directories(storage);
    std::ofstream(storage / "qarnsave.sav")
        << R"({"id":"qarn3.01","config":{"fighterHP":3,"fightTime":30,"AI_level":2}})";
}

}  // namespace

TEST(TwoCopies, HostAndGuestAgreeOnTheRulesPickFightersAndPlayTheFightInStepToItsEnd) {
    const int base = freshPortBase();
    const auto hostStorage = storageFor("rules-host");
    const auto guestStorage = storageFor("rules-guest");
    GameProcess host(matchArgs("2,60,1", hostStorage, base), hostStorage);
    GameProcess guest(matchArgs("", guestStorage, base), guestStorage);
    auto hostStart = host.waitFor("match_start", 60);
    auto guestStart = guest.waitFor("match_start", 60);
    ASSERT_TRUE(hostStart && guestStart) << "the two copies never started a match";
    for (const auto& start : {*hostStart, *guestStart}) {
        EXPECT_EQ(start["mode"], 2);
        EXPECT_EQ(start["time"], 60);
        EXPECT_EQ(start["hp"], 1);
    }
    EXPECT_EQ((*hostStart)["role"], "host");
    EXPECT_EQ((*guestStart)["role"], "guest");
    // Both pick on the select screen, load the fight and play it to its end.
    for (auto* p : {&host, &guest}) {
        EXPECT_TRUE(p->waitForScreen("SelectFighterStage", 30));
        EXPECT_TRUE(p->waitForScreen("GameState", 60)) << "no fight began";
    }
    ASSERT_TRUE(host.waitFor("fight_end", FIGHT_SECONDS) && guest.waitFor("fight_end", 30))
        << "host:\n" << story(host) << "guest:\n" << story(guest);
    expectSameFight(host, guest);
}

// A team match (the room dialog's default rule): each side a team of the roster's fighters,
// ordered on the loading screen, fought in step until a side has none left, and
// both copies back on the select screen. The teams' dodge fighters win their time overs at
// full life, so the match runs a round or two longer than a single bout.
TEST(TwoCopies, HostAndGuestPlayATeamMatchInStepToItsEnd) {
    const int base = freshPortBase();
    const auto hostStorage = storageFor("team-host");
    const auto guestStorage = storageFor("team-guest");
    constexpr int frames = FIGHT_FRAMES * 3 / 2;
    GameProcess host(matchArgs("1,60,1", hostStorage, base, true, {}, frames), hostStorage);
    GameProcess guest(matchArgs("", guestStorage, base, true, {}, frames), guestStorage);
    auto hostStart = host.waitFor("match_start", 60);
    auto guestStart = guest.waitFor("match_start", 60);
    ASSERT_TRUE(hostStart && guestStart) << "the two copies never started a match";
    EXPECT_EQ((*hostStart)["mode"], 1);
    EXPECT_EQ((*guestStart)["mode"], 1);
    ASSERT_TRUE(host.waitFor("fight_end", FIGHT_SECONDS * 3 / 2) && guest.waitFor("fight_end", 30))
        << "host:\n" << story(host) << "guest:\n" << story(guest);
    expectSameFight(host, guest, true);
    for (auto* p : {&host, &guest}) {
        auto fightScreen = p->waitForScreen("GameState", 0);
        ASSERT_TRUE(fightScreen);
        const int fightFrame = fightScreen->value("frame", 0);
        EXPECT_TRUE(p->waitFor(
            [fightFrame](const Json& l) {
                return l.value("event", "") == "screen" && l.value("name", "") == "SelectFighterStage" &&
                       l.value("frame", 0) > fightFrame;
            },
            30))
            << "not back on the select screen after the match";
        EXPECT_FALSE(p->waitFor("alert", 0)) << "the match broke off";
    }
}

TEST(TwoCopies, TheGuestKilledInTheMatchSendsTheHostToItsTitleWithItsAlertAndItsSettingsKept) {
    const int base = freshPortBase();
    const auto hostStorage = storageFor("kill-host");
    writeSettings(hostStorage);
    const std::string before = fileText(hostStorage / "qarnsave.sav");
    GameProcess host(with({"--headless", "600", "--dump-state", "--lan-host", "2,90,2"}, netArgs(base)),
                     hostStorage);
    {
        GameProcess guest(with({"--headless", "3000", "--dump-state", "--lan-join"}, netArgs(base)),
                          storageFor("kill-guest"));
        ASSERT_TRUE(host.waitFor("match_start", 60));
        ASSERT_TRUE(guest.waitFor("match_start", 60));
        guest.kill();
    }
    auto alert = host.waitFor("alert", 30);
    ASSERT_TRUE(alert) << "the host never showed its alert";
    EXPECT_EQ((*alert)["text"], "PLAYER EXIT");
    ASSERT_EQ(host.wait(60), 0);
    auto final = host.waitFor("final", 0);
    ASSERT_TRUE(final);
    EXPECT_EQ((*final)["screen"], "MenuState");
    EXPECT_FALSE((*final)["lanActive"].get<bool>());
    // The saved life and round time are back in force, and the file is as it was.
    EXPECT_EQ((*final)["fighterHP"], 3);
    EXPECT_EQ((*final)["fightTime"], 30);
    EXPECT_EQ(fileText(hostStorage / "qarnsave.sav"), before);
}

TEST(TwoCopies, BadCommandLinesAreRefusedWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases{
        {{"--tcp-port", "0"}, "--tcp-port takes a port from 1 to 65535"},
        {{"--udp-server-port", "65536"}, "--udp-server-port takes a port from 1 to 65535"},
        {{"--udp-client-port", "12x"}, "--udp-client-port takes a port from 1 to 65535"},
        {{"--broadcast", "300.1.1.1"}, "--broadcast takes an IPv4 address"},
        {{"--headless", "5", "--lan-host", "3,60,1"}, "--lan-host takes MODE,TIME,HP"},
        {{"--headless", "5", "--lan-host", "1,60"}, "--lan-host takes MODE,TIME,HP"},
        {{"--headless", "5", "--lan-host", "1,60,1", "--lan-join"}, "exclude each other"},
        {{"--lan-join"}, "need --headless"},
        {{"--headless", "5", "--keys", "/nonexistent/keys"}, "cannot read the key file"},
        {{"--headless", "5", "--seed", "-1"}, "--seed takes a whole number"},
        {{"--tcp-port"}, "--tcp-port needs a value"},
        {{"--bogus"}, "unknown argument --bogus"},
    };
    const auto dir = storageFor("usage");
    for (const auto& c : cases) {
        GameProcess p(c.args, dir);
        EXPECT_EQ(p.wait(30), 2) << c.args.front();
        const std::string err = fileText(dir / "stderr.log");
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_NE(err.find("usage: qarn"), std::string::npos);
    }
    // A key file line that is not "FRAME down|up KEYCODE" names its line.
    std::ofstream(dir / "keys.txt") << "# keys\n10 down 65\n12 sideways 65\n";
    GameProcess p({"--headless", "5", "--keys", (dir / "keys.txt").string()}, dir);
    EXPECT_EQ(p.wait(30), 2);
    EXPECT_NE(fileText(dir / "stderr.log").find("keys.txt:3: a key line is"), std::string::npos);
}

TEST(TwoCopies, AKeyFileMustBeARegularFileOfABoundedSize) {
    // /dev/zero grew the process without end, a FIFO blocked it for ever and a folder
    // passed as an empty key file.
    const auto dir = storageFor("keyfiles");
    fs::create_directories(dir);
    ASSERT_EQ(::mkfifo((dir / "keys.fifo").c_str(), 0600), 0);
    fs::create_directories(dir / "keys.dir");
    {
        std::ofstream big(dir / "keys.big");
        big << "10 down 65\n";
    }
    fs::resize_file(dir / "keys.big", (1u << 20) + 1);
    struct Case {
        fs::path file;
        const char* reason;
    };
    const std::vector<Case> cases{{"/dev/zero", "not a regular file"},
                                  {dir / "keys.fifo", "not a regular file"},
                                  {dir / "keys.dir", "not a regular file"},
                                  {dir / "keys.big", "file too large"}};
    for (const auto& c : cases) {
        GameProcess p({"--headless", "5", "--keys", c.file.string()}, dir);
        EXPECT_EQ(p.wait(30), 2) << c.file;
        const std::string err = fileText(dir / "stderr.log");
        EXPECT_NE(err.find("cannot read the key file " + c.file.string() + ": " + c.reason), std::string::npos)
            << err;
        EXPECT_NE(err.find("usage: qarn"), std::string::npos);
    }
}
