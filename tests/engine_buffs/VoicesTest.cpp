/*
 * Checks that a fighter's voice controller plays one voice at a time, drawn at random from the
 * bank stored under an id, with a chance given per call. The banks hold sound classes whose
 * factories build a short generated clip and count each build, so the tests detect a play by its
 * count and need no audible output. A voice ends when a test steps the runtime past its 200 ms.
 * The random source is seeded before each test, which keeps the statistical bounds repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine_fighter/FighterMovie.h"
#include "fighter/ctrler/FighterVoice.h"
#include "fighter/ctrler/FighterVoiceCtrler.h"
#include "rt/Array.h"
#include "rt/Random.h"
#include "rt/Runtime.h"
#include "rt/Sound.h"
#include "support/TraceCapture.h"

using qarn::FighterVoiceCtrler;

namespace {

// A mono 16-bit PCM WAV of `ms` milliseconds at 44.1 kHz.
std::vector<uint8_t> wav(int ms) {
    // For 200 ms this gives 44100 * 200 / 1000 = 8820 samples and 17640 data bytes. Multiplying
    // first keeps the precision, but the product fits 32 bits only up to about 97 seconds.
    const uint32_t rate = 44100, samples = rate * static_cast<uint32_t>(ms) / 1000, data = samples * 2;
    std::vector<uint8_t> b;
    // Copies exactly four characters, which is why the "fmt " tag needs its trailing space.
    auto text = [&](const char* s) { b.insert(b.end(), s, s + 4); };
    // Writes the low byte first, as WAV requires: 44100 is 0xAC44 and goes out as 44 AC 00 00.
    auto uint = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    text("RIFF");
    // The RIFF size counts what follows this field: 4 bytes of WAVE, 24 of the format chunk, 8 of
    // the data header, then the samples.
    uint(36 + data, 4);
    text("WAVE");
    text("fmt ");
    uint(16, 4);
    uint(1, 2);  // PCM
    uint(1, 2);  // mono
    uint(rate, 4);
    uint(rate * 2, 4);
    uint(2, 2);
    uint(16, 2);
    text("data");
    uint(data, 4);
    for (uint32_t i = 0; i < samples; ++i)
        uint(static_cast<uint16_t>(static_cast<int16_t>(1000 * std::sin(i * 0.06))), 2);
    return b;
}

// Sound classes of 200 ms voices that count the instances they build, by class name.
class Voices : public ::testing::Test {
protected:
    // The dummy driver needs no audio device. The final 0 leaves a driver already chosen in the
    // environment in place.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
    void SetUp() override { rt::seedRandom(7); }

    // The factory captures the fixture to count and to read the clip, so the class must not be
    // used after the test ends.
    rt::ClassPtr voice(const std::string& name) {
        return std::make_shared<rt::Class>(
            name,
            [this, name] {
                ++built[name];
                return rt::ObjectPtr(rt::Sound::fromBytes(clip));
            },
            [](const rt::Object& o) { return dynamic_cast<const rt::Sound*>(&o) != nullptr; });
    }
    // Lets the last voice end.
    void silence() { runtime.frame(kVoiceMs + 1); }
    int total() const {
        int n = 0;
        for (const auto& [name, count] : built) n += count;
        return n;
    }

    static constexpr int kVoiceMs = 200;
    rt::Runtime runtime;
    const std::vector<uint8_t> clip = wav(kVoiceMs);
    std::map<std::string, int> built;
    // Declared last and so destroyed first, while the runtime, clip and counts that its voices
    // rely on still exist.
    std::shared_ptr<FighterVoiceCtrler> voices = rt::make<FighterVoiceCtrler>();
};

}  // namespace

TEST_F(Voices, OneVoiceAtATimeWhateverTheIds) {
    voices->setVoice(0, {voice("hurt")});
    voices->setVoice(20, {voice("call")});
    voices->playVoice(0);
    // Even a rate that always plays is refused while another id's voice sounds.
    voices->playVoice(20, 5);
    EXPECT_EQ(built, (std::map<std::string, int>{{"hurt", 1}}));
    EXPECT_TRUE(voices->isPlaying());

    // Leaves 20 ms of the clip, so the next call is still refused. The 21 ms that follow bring the
    // total to 201, just past the end.
    runtime.frame(kVoiceMs - 20);
    voices->playVoice(20);
    EXPECT_EQ(total(), 1);
    runtime.frame(21);
    EXPECT_FALSE(voices->isPlaying());
    voices->playVoice(20);
    // Exactly one build shows that the two refused calls were dropped, not queued for later.
    EXPECT_EQ(built["call"], 1);
}

TEST_F(Voices, RateIsTheChanceOfPlaying) {
    voices->setVoice(0, {voice("hurt")});
    struct Case {
        double rate;
        int low, high;
    };
    constexpr int kCalls = 400;
    // At 0.5 the mean is 200 plays with a standard deviation of 10, so 160 to 240 allows four
    // deviations each way. A rate above 1 acts like 1.
    for (const Case c : {Case{0.5, 160, 240}, Case{1, kCalls, kCalls}, Case{5, kCalls, kCalls}, Case{0, 0, 2}}) {
        SCOPED_TRACE(c.rate);
        built.clear();
        for (int i = 0; i < kCalls; ++i) {
            voices->playVoice(0, c.rate);
            // Without this a voice still sounding would block the next call, and the count would
            // no longer measure the rate.
            silence();
        }
        EXPECT_GE(total(), c.low);
        EXPECT_LE(total(), c.high);
    }
}

TEST_F(Voices, PicksWithinTheBankAndAnUnfilledBankPlaysNothing) {
    voices->setVoice(3, {voice("a"), voice("b"), voice("c")});
    for (int i = 0; i < 300; ++i) {
        voices->playVoice(3);
        silence();
    }
    ASSERT_EQ(built.size(), 3u);
    // 300 draws over three classes average 100 each, so more than 60 shows that every slot is
    // reached without demanding an exact split.
    for (const auto& [name, count] : built) EXPECT_GT(count, 60) << name;

    built.clear();
    // Setting an id again replaces its bank: a, b and c can no longer be drawn. Bank 4 is set but
    // empty and bank 5 was never set, and neither may start a voice.
    voices->setVoice(3, {voice("only")});
    voices->setVoice(4, {});
    voices->playVoice(4);
    voices->playVoice(5);
    EXPECT_FALSE(voices->isPlaying());
    voices->playVoice(3);
    EXPECT_EQ(built, (std::map<std::string, int>{{"only", 1}}));
}

TEST_F(Voices, PlaysAtTheVolumeSetWhenTheControllerWasMade) {
    auto& volume = qarn::GameData::I()->config->soundVolume;
    // The configuration is shared by the whole process, so the old volume has to be put back for
    // later tests. EXPECT_EQ does not leave the test on failure, so the restore still runs.
    const double saved = volume;
    volume = 0.4;
    auto made = rt::make<FighterVoiceCtrler>();
    volume = 0.9;
    EXPECT_EQ(made->soundTransform().volume, 0.4);
    volume = saved;
}

TEST_F(Voices, ClassThatBuildsNoSoundIsLoggedAndSkipped) {
    // Two ways to end up without a sound: a class with no factory at all, and one whose factory
    // returns a plain object.
    auto noFactory = std::make_shared<rt::Class>("test::Broken", rt::Class::Factory{}, rt::Class::Test{});
    auto notSound = std::make_shared<rt::Class>(
        "test::Plain", [] { return rt::ObjectPtr(rt::make<rt::Object>()); }, rt::Class::Test{});
    for (const auto& cls : {noFactory, notSound}) {
        SCOPED_TRACE(cls->name());
        testsupport::TraceCapture trace;
        voices->setVoice(0, {cls});
        voices->playVoice(0);
        EXPECT_TRUE(trace.contains("FighterVoiceCtrler.playVoice"));
        EXPECT_FALSE(voices->isPlaying());
    }
}

TEST_F(Voices, DestroyStopsTheVoiceAndDropsTheBanks) {
    voices->setVoice(0, {voice("hurt")});
    voices->playVoice(0);
    voices->destory();
    EXPECT_FALSE(voices->isPlaying());
    // The bank is gone, so this call builds nothing and the total stays at the one voice played
    // earlier.
    voices->playVoice(0);
    EXPECT_EQ(total(), 1);
}

TEST_F(Voices, FighterControllerFillsTheEngineBanksAndDestroysThemWithTheFighter) {
    fmovie::Bound bound;
    bound.init();
    auto ctrler = bound.fighter->getCtrler();
    ctrler->defineHurtSound({voice("hurt1"), voice("hurt2")});
    ctrler->defineHurtFlySound({voice("fly")});
    ctrler->defineDieSound({voice("die")});
    // Keeping this pointer lets the test ask about playback after the fighter's controller has let
    // go of its voices.
    auto fighterVoices = ctrler->getVoiceCtrl();
    ASSERT_TRUE(fighterVoices);
    // Played in another order than the banks were defined, so each id must lead to its own sounds.
    // The hurt bank may answer with either of its two classes, hence the sum below.
    for (int id : {qarn::FighterVoice::HURT_FLY, qarn::FighterVoice::DIE, qarn::FighterVoice::HURT}) {
        fighterVoices->playVoice(id);
        silence();
    }
    EXPECT_EQ(built["fly"], 1);
    EXPECT_EQ(built["die"], 1);
    EXPECT_EQ(built["hurt1"] + built["hurt2"], 1);

    // Starts a voice so that the fighter is destroyed in the middle of it.
    fighterVoices->playVoice(qarn::FighterVoice::DIE);
    bound.fighter->destory();
    EXPECT_FALSE(ctrler->getVoiceCtrl());
    EXPECT_FALSE(fighterVoices->isPlaying());
}

// A movie fills and plays a bank by name: the list's sound classes make the bank (anything
// else in it is left out), and the rate is optional.
TEST_F(Voices, AMovieSetsAndPlaysABankByName) {
    auto list = rt::make<rt::Array>();
    // With the 7 left out, one class remains and the draw is certain, so a single call must build
    // it exactly once.
    list->items = {rt::Value(voice("veil")), rt::Value(7)};
    voices->call("setVoice", {12, list});
    voices->call("playVoice", {12});
    EXPECT_EQ(built["veil"], 1);
    // Ends the first voice, so that the rate of 0 is what stops the next call and not a voice
    // still playing.
    silence();
    voices->call("playVoice", {12, 0.0});
    EXPECT_EQ(built["veil"], 1) << "rate 0 never plays";
}
