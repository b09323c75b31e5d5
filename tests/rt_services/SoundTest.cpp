#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/AudioDevice.h"
#include "rt/DisplayObject.h"
#include "rt/File.h"
#include "rt/IOErrorEvent.h"
#include "rt/Movie.h"
#include "rt/Runtime.h"
#include "rt/Sound.h"
#include "rt/SoundChannel.h"
#include "rt/SoundMixer.h"
#include "rt/Sprite.h"
#include "support/TraceCapture.h"

namespace fs = std::filesystem;

namespace {

// A mono 16-bit PCM WAV of `ms` milliseconds at `rate` samples a second, a quiet sine.
std::vector<uint8_t> wav(int ms, uint32_t rate = 44100) {
    const uint32_t samples = static_cast<uint32_t>(uint64_t{rate} * static_cast<uint32_t>(ms) / 1000),
                   data = samples * 2;
    std::vector<uint8_t> b;
    auto text = [&](const char* s) { b.insert(b.end(), s, s + 4); };
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint32_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    text("RIFF");
    u32(36 + data);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    text("data");
    u32(data);
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(1000 * std::sin(i * 0.06))));
    return b;
}

// A RIFF WAVE file of the chunks given, each an id and its body; `claimed` gives a chunk
// a size other than its body's.
struct Chunk {
    const char* id;
    std::vector<uint8_t> body;
    std::optional<uint32_t> claimed = std::nullopt;
};
std::vector<uint8_t> riff(const std::vector<Chunk>& chunks) {
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (const auto& c : chunks) {
        b.insert(b.end(), c.id, c.id + 4);
        const uint32_t size = c.claimed.value_or(static_cast<uint32_t>(c.body.size()));
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(size >> (8 * i)));
        b.insert(b.end(), c.body.begin(), c.body.end());
        if (c.body.size() % 2) b.push_back(0);
    }
    const auto riffSize = static_cast<uint32_t>(b.size() - 8);
    for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<uint8_t>(riffSize >> (8 * i));
    return b;
}
// The body of a 16-bit PCM format chunk.
std::vector<uint8_t> pcmFormat(uint32_t rate, uint16_t channels = 1) {
    const uint32_t frame = 2u * channels;
    std::vector<uint8_t> b;
    for (uint32_t v : {uint32_t{1} | uint32_t{channels} << 16, rate, rate * frame, frame | 16u << 16})
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return b;
}

struct UnloadableMovie : rt::Movie {
    void unload() { runUnloadHooks(); }
};

class SoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
    void SetUp() override {
        sound = rt::Sound::fromBytes(wav(500));
        ASSERT_TRUE(sound);
    }
    rt::Runtime runtime;
    rt::SoundPtr sound;
};

}  // namespace

TEST_F(SoundTest, PositionAndCompletionFollowTheRuntimeClockThroughLoops) {
    EXPECT_NEAR(sound->length(), 500, 1);
    auto ch = sound->play(0, 2);
    ASSERT_TRUE(ch);
    int completes = 0;
    ch->addEventListener(rt::Event::SOUND_COMPLETE, [&] { ++completes; });
    EXPECT_EQ(ch->position(), 0);
    EXPECT_LT(ch->position(), sound->length());  // "still playing" right after play
    runtime.frame(300);
    EXPECT_DOUBLE_EQ(ch->position(), 300);
    runtime.frame(300);
    EXPECT_NEAR(ch->position(), 100, 1);  // second time through
    EXPECT_EQ(completes, 0);
    runtime.frame(400);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(ch->playing());
    EXPECT_EQ(ch->position(), sound->length());  // stays at the end
    runtime.frame(1000);
    EXPECT_EQ(completes, 1);

    auto fromMiddle = sound->play(200);
    EXPECT_EQ(fromMiddle->position(), 200);
    runtime.frame(299);
    EXPECT_TRUE(fromMiddle->playing());
    runtime.frame(2);
    EXPECT_FALSE(fromMiddle->playing());
}

TEST_F(SoundTest, StopKeepsThePositionAndSendsNothing) {
    auto ch = sound->play();
    int completes = 0;
    ch->addEventListener(rt::Event::SOUND_COMPLETE, [&] { ++completes; });
    runtime.frame(120);
    ch->stop();
    ch->stop();
    runtime.frame(1000);
    EXPECT_EQ(ch->position(), 120);
    EXPECT_EQ(completes, 0);
    std::make_shared<rt::SoundChannel>()->stop();  // never started
}

TEST_F(SoundTest, ChannelsRunOutAndStopAllFreesEveryOne) {
    std::vector<rt::SoundChannelPtr> channels;
    for (int i = 0; i < 32; ++i) channels.push_back(sound->play(0, 2147483647));
    for (auto& ch : channels) ASSERT_TRUE(ch);
    EXPECT_FALSE(sound->play());
    runtime.frame(10000);
    EXPECT_TRUE(channels.back()->playing());
    rt::SoundMixer::stopAll();
    for (auto& ch : channels) EXPECT_FALSE(ch->playing());
    EXPECT_TRUE(sound->play());
}

// A sound keeps its file until it plays. Music without end from the start streams from
// the file, one stream at a time: a second piece of music, music resumed from a position
// and a sound played once are decoded; stopping the stream frees it for the next one.
TEST_F(SoundTest, MusicStreamsFromItsFileAndOtherPlaybacksDecode) {
    EXPECT_TRUE(sound->undecoded());
    auto music = sound->play(0, 2147483647, {.volume = 0.5});
    ASSERT_TRUE(music);
    auto& device = rt::AudioDevice::instance();
    EXPECT_TRUE(device.streaming());
    EXPECT_TRUE(sound->undecoded()) << "streamed, not decoded";
    runtime.frame(700);
    EXPECT_NEAR(music->position(), 200, 1) << "the clock keeps the position through loops";

    auto second = rt::Sound::fromBytes(wav(300));
    auto alongside = second->play(0, 2147483647);
    ASSERT_TRUE(alongside);
    EXPECT_FALSE(second->undecoded()) << "the stream is taken: decoded";
    auto resumed = rt::Sound::fromBytes(wav(300));
    resumed->play(100, 2147483647);
    EXPECT_FALSE(resumed->undecoded());

    music->setSoundTransform({.volume = 0.25});
    music->stop();
    EXPECT_FALSE(device.streaming());
    auto next = rt::Sound::fromBytes(wav(300));
    ASSERT_TRUE(next->play(0, 2147483647));
    EXPECT_TRUE(device.streaming()) << "the stream is free again";
    EXPECT_TRUE(next->undecoded());
    rt::SoundMixer::stopAll();
    EXPECT_FALSE(device.streaming());

    sound->play();
    EXPECT_FALSE(sound->undecoded()) << "played once: decoded, the file let go";
}

// A file decoded while its sound is still held (an effect sound made anew for each hit)
// shares the decoded sound; another file of the same size does not.
TEST_F(SoundTest, SoundsOfOneFileShareTheirDecodedSound) {
    auto again = rt::Sound::fromBytes(wav(500));
    auto other = wav(500);
    other.back() ^= 1;
    auto different = rt::Sound::fromBytes(other);
    ASSERT_TRUE(sound->decoded());
    EXPECT_EQ(again->decoded(), sound->decoded());
    EXPECT_NE(different->decoded(), sound->decoded());
}

TEST_F(SoundTest, VolumeChangesTakeEffectWhilePlaying) {
    auto ch = sound->play(0, 1, {.volume = 0.8});
    EXPECT_DOUBLE_EQ(ch->outputVolume(), 0.8);
    ch->setSoundTransform({.volume = 0.5, .pan = -1});
    EXPECT_EQ(ch->soundTransform(), (rt::SoundTransform{0.5, -1}));
    rt::SoundMixer::setSoundTransform({.volume = 0.5});
    EXPECT_DOUBLE_EQ(ch->outputVolume(), 0.25);
    rt::SoundMixer::setSoundTransform({});

    auto box = std::make_shared<rt::Sprite>();
    auto clip = std::make_shared<rt::Sprite>();
    box->addChild(clip);
    box->soundTransform.volume = 0.5;
    clip->soundTransform.volume = 0.5;
    auto timeline = sound->playInside(clip);
    EXPECT_DOUBLE_EQ(timeline->outputVolume(), 0.25);
    box->soundTransform.volume = 0;  // muting the container mutes the sounds inside
    runtime.frame(10);
    EXPECT_DOUBLE_EQ(timeline->outputVolume(), 0);
}

TEST_F(SoundTest, AMovieUnloadStopsItsSounds) {
    auto movie = std::make_shared<UnloadableMovie>();
    rt::SoundChannelPtr ofMovie;
    {
        rt::Movie::Scope scope(movie);
        ofMovie = sound->play(0, 2147483647);
    }
    auto ofEngine = sound->play(0, 2147483647);
    movie->unload();
    EXPECT_FALSE(ofMovie->playing());
    EXPECT_TRUE(ofEngine->playing());
}

TEST_F(SoundTest, LoadsByPathOnALaterFrameOrReportsTheError) {
    auto dir = fs::temp_directory_path() / ("qarn-sound-" + std::to_string(::getpid()));
    fs::create_directories(dir / "assets/sounds");
    auto bytes = wav(250);
    std::ofstream(dir / "assets/sounds/hit.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(dir / "assets/sounds/junk.ogg") << "not a sound";
    // Larger than any sound may be: refused by its size, before it is read.
    std::ofstream(dir / "assets/sounds/huge.wav").close();
    fs::resize_file(dir / "assets/sounds/huge.wav", rt::AudioDevice::kMaxFileBytes + 1);
    auto previous = rt::File::appFolder();
    rt::File::setAppFolder(dir);

    std::vector<std::string> events;
    auto load = [&](const char* path) {
        auto s = std::make_shared<rt::Sound>();
        s->addEventListener(rt::Event::COMPLETE, [&events, s = s.get()] {
            events.push_back("complete " + std::to_string(std::lround(s->length())));
        });
        s->addEventListener(rt::Event::IO_ERROR, [&events](rt::Event& e) {
            events.push_back("error " + e.as<rt::IOErrorEvent>()->text);
        });
        s->load(path);
    };
    load("assets/sounds/hit.wav");
    load("assets/sounds/missing.wav");
    load("assets/sounds/junk.ogg");
    load("assets/sounds/huge.wav");
    EXPECT_TRUE(events.empty());
    runtime.frame(1);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], "complete 250");
    EXPECT_NE(events[1].find("missing.wav"), std::string::npos) << events[1];
    EXPECT_NE(events[2].find("junk.ogg"), std::string::npos) << events[2];
    EXPECT_NE(events[3].find("file too large"), std::string::npos) << events[3];
    EXPECT_TRUE(rt::Sound::fromFile("assets/sounds/hit.wav"));
    EXPECT_FALSE(rt::Sound::fromBytes(std::vector<uint8_t>{1, 2, 3}));
    rt::File::setAppFolder(previous);
    fs::remove_all(dir);
}

// A sound read from a file keeps only the file until it plays, and reads it again then:
// as music it streams from it, played once it is decoded from it. A file changed or gone
// by then is not played from: the sound stays silent and the trace says why.
TEST_F(SoundTest, ASoundOfAFileReadsItAgainWhenItPlays) {
    auto dir = fs::temp_directory_path() / ("qarn-sound-file-" + std::to_string(::getpid()));
    fs::create_directories(dir / "assets/sounds");
    auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream(dir / "assets/sounds" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    const auto samples = wav(250);
    for (const char* name : {"music.wav", "once.wav", "changed.wav", "gone.wav"}) write(name, samples);
    auto previous = rt::File::appFolder();
    rt::File::setAppFolder(dir);
    auto& device = rt::AudioDevice::instance();

    auto music = rt::Sound::fromFile("assets/sounds/music.wav");
    auto once = rt::Sound::fromFile("assets/sounds/once.wav");
    auto changed = rt::Sound::fromFile("assets/sounds/changed.wav");
    auto gone = rt::Sound::fromFile("assets/sounds/gone.wav");
    ASSERT_TRUE(music && once && changed && gone);
    EXPECT_TRUE(music->undecoded());
    EXPECT_DOUBLE_EQ(once->length(), 250);
    auto flipped = samples;
    flipped.back() ^= 1;
    write("changed.wav", flipped);
    fs::remove(dir / "assets/sounds/gone.wav");

    testsupport::TraceCapture trace;
    auto stream = music->play(0, 2147483647);
    ASSERT_TRUE(stream);
    EXPECT_TRUE(device.streaming());
    EXPECT_TRUE(music->undecoded()) << "streamed, not decoded";
    stream->stop();
    ASSERT_TRUE(once->decoded());
    EXPECT_FALSE(once->undecoded());
    EXPECT_EQ(rt::Sound::fromBytes(samples)->decoded(), once->decoded()) << "the same file: one decoded sound";

    EXPECT_FALSE(changed->decoded());
    EXPECT_TRUE(trace.has("Sound: cannot read assets/sounds/changed.wav: the file changed after it was loaded"));
    ASSERT_TRUE(gone->play(0, 2147483647));
    EXPECT_FALSE(device.streaming());
    EXPECT_FALSE(gone->decoded());
    EXPECT_TRUE(trace.contains("Sound: cannot read assets/sounds/gone.wav: cannot open"));
    EXPECT_FALSE(changed->undecoded() || gone->undecoded()) << "silent from then on";
    rt::SoundMixer::stopAll();
    rt::File::setAppFolder(previous);
    fs::remove_all(dir);
}

TEST_F(SoundTest, ASoundIsRefusedWhenItsHeaderGivesTooLargeADecodedSize) {
    // 2 KB of samples at 1 Hz: resampled to the output's rate they would take some 180 MB.
    auto bomb = wav(1024 * 1000, 1);
    EXPECT_LT(bomb.size(), 4096u);
    auto refused = std::make_shared<rt::Sound>();
    std::string error;
    EXPECT_FALSE(refused->loadBytes(bomb, &error));
    EXPECT_NE(error.find("more than"), std::string::npos) << error;
    // The same samples at a common rate decode; formats that cannot tell their size do not.
    EXPECT_TRUE(rt::Sound::fromBytes(wav(23, 44100)));
    EXPECT_TRUE(rt::Sound::fromBytes(wav(500, 8000)));
    const uint8_t ogg[] = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(refused->loadBytes(ogg, &error));
    EXPECT_EQ(error, "not a WAV sound");
}

// The whole-sound decoder and the music stream each read a file their own way: a file they
// would read apart, or at a rate or with channels that make the stream's working buffers
// huge, is refused before either runs.
TEST_F(SoundTest, AWavSoundTheMixerWouldReadApartOrCannotPlayIsRefused) {
    const std::vector<uint8_t> samples(400, 0);
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        const char* reason;
    };
    const Case cases[] = {
        {"a second format chunk at 1 Hz",
         riff({{"fmt ", pcmFormat(44100)}, {"fmt ", pcmFormat(1)}, {"data", samples}}), "more than one format"},
        {"a second format chunk after the samples",
         riff({{"fmt ", pcmFormat(44100)}, {"data", samples}, {"fmt ", pcmFormat(1)}}), "more than one format"},
        {"two samples chunks", riff({{"fmt ", pcmFormat(44100)}, {"data", samples}, {"data", samples}}),
         "samples chunk"},
        {"a small file at 1 Hz", riff({{"fmt ", pcmFormat(1)}, {"data", samples}}), "1 Hz, outside"},
        {"a rate above any output", riff({{"fmt ", pcmFormat(4000000)}, {"data", samples}}), "Hz, outside"},
        {"twelve channels", riff({{"fmt ", pcmFormat(44100, 12)}, {"data", std::vector<uint8_t>(480)}}),
         "12 channels"},
        {"a list chunk claiming more than the file",
         riff({{"fmt ", pcmFormat(44100)}, {"data", samples}, {"LIST", {'I', 'N', 'F', 'O'}, 0x7fffffff}}),
         "past the end"},
    };
    for (const auto& c : cases) {
        auto refused = std::make_shared<rt::Sound>();
        std::string error;
        EXPECT_FALSE(refused->loadBytes(c.file, &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        EXPECT_FALSE(refused->undecoded()) << c.what;
    }
    // The plain file of the same samples plays, as music as well; its bytes are kept, not
    // copied.
    auto plain = riff({{"fmt ", pcmFormat(44100)}, {"data", samples}});
    const uint8_t* held = plain.data();
    auto music = std::make_shared<rt::Sound>();
    ASSERT_TRUE(music->loadBytes(std::move(plain)));
    ASSERT_NE(music->encoded(), nullptr);
    EXPECT_EQ(music->encoded()->data(), held);
    auto channel = music->play(0, 2147483647);
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(rt::AudioDevice::instance().streaming());
    channel->stop();
}
