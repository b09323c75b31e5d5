/*
 * Ties together the sound files in the asset folder, the tables they are listed in and the code
 * that renders them. Some tests take the paths from the tables, decode each file with parseWav and
 * look at its samples; others render in memory and compare with the same files byte for byte, so a
 * changed recipe fails until the assets are generated again. Small recipes made on the spot pin
 * down the encoder, the loop wrap and the refusals. The voice test goes through the running game
 * instead, matching what each fighter registers with the table by name and length.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include "rt/AudioDevice.h"
#include "rt/Class.h"
#include "rt/ClassSpace.h"
#include "rt/Event.h"
#include "rt/MovieLoader.h"
#include "rt/Sound.h"
#include "data/FighterModel.h"
#include "support/FighterRig.h"
#include "support/HeadlessApp.h"
#include "tools/soundgen/MusicComposer.h"
#include "tools/soundgen/SoundGenerator.h"
#include "tools/soundgen/SoundTable.h"
#include "tools/soundgen/Synthesizer.h"
#include "tools/soundgen/VoicePreset.h"
#include "tools/soundgen/WavFile.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

const fs::path kAssets = fs::path(QARN_APP_DIR) / "assets";

std::vector<std::uint8_t> readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads a little-endian number of up to 4 bytes, starting with the highest: 0x40 0x1F gives 0x1F
// << 8 | 0x40 = 8000. at() throws past the end, so a short file ends the test instead of giving
// stray values.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b.at(at + std::size_t(i));
    return v;
}

// The length is tested first, so memcmp cannot read past the end and a short file simply has no
// tag.
bool tag(const std::vector<std::uint8_t>& b, std::size_t at, const char* t) {
    return b.size() >= at + 4 && std::memcmp(b.data() + at, t, 4) == 0;
}

// Checks the RIFF structure as a decoder reads it and gives the samples; records a
// failure and gives none when the file is malformed.
std::vector<std::int16_t> parseWav(const std::vector<std::uint8_t>& b) {
    // The order matters: the tag at 8 proves there are at least 12 bytes before the size field is
    // read and 8 is subtracted, which would wrap round for a shorter file. The RIFF size leaves
    // out its own 8-byte header.
    if (!tag(b, 0, "RIFF") || !tag(b, 8, "WAVE") || le(b, 4, 4) != b.size() - 8) {
        ADD_FAILURE() << "bad RIFF header or size";
        return {};
    }
    bool fmt = false;
    // Here at stands on a chunk's header, a 4-byte tag and a 4-byte size. The first chunk follows
    // the 12 bytes of the RIFF header.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = le(b, at + 4, 4);
        // A chunk claiming more bytes than the file holds is refused here, which keeps the copy of
        // the samples below inside the buffer.
        if (at + 8 + size > b.size()) {
            ADD_FAILURE() << "chunk runs past the end";
            return {};
        }
        if (tag(b, at, "fmt ")) {
            fmt = true;
            EXPECT_EQ(size, 16u);
            EXPECT_EQ(le(b, at + 8, 2), 1u) << "PCM";
            EXPECT_EQ(le(b, at + 10, 2), 1u) << "mono";
            EXPECT_EQ(le(b, at + 12, 4), std::uint32_t(SoundTable::kSampleRate));
            EXPECT_EQ(le(b, at + 16, 4), std::uint32_t(SoundTable::kSampleRate * 2)) << "byte rate";
            EXPECT_EQ(le(b, at + 20, 2), 2u) << "block align";
            EXPECT_EQ(le(b, at + 22, 2), 16u) << "bits";
        } else if (tag(b, at, "data")) {
            EXPECT_TRUE(fmt) << "data before fmt";
            EXPECT_EQ(at + 8 + size, b.size()) << "data is not the last chunk";
            EXPECT_EQ(size % 2, 0u);
            // The division rounds down, so an odd size, already recorded as a failure, still
            // cannot make the copy run over. The bytes are taken as they stand, which gives the
            // right values on a little-endian machine.
            std::vector<std::int16_t> samples(size / 2);
            std::memcpy(samples.data(), b.data() + at + 8, samples.size() * 2);
            return samples;
        }
        // A chunk of odd size is followed by a padding byte that its size leaves out: size 5 moves
        // on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    ADD_FAILURE() << "no data chunk";
    return {};
}

// The range is half open and cut to the samples there are; an empty one gives 0. Widening to int
// before abs matters for -32768, whose absolute value does not fit in 16 bits.
int peak(const std::vector<std::int16_t>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    int p = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(int(s[i])));
    return p;
}

// Effects come first, then music, each in table order. The sound list test relies on that order,
// as it compares element by element.
std::vector<std::string> tablePaths() {
    std::vector<std::string> paths;
    for (const SoundRecipe& r : SoundTable::effects()) paths.push_back(r.path);
    for (const MusicRecipe& m : SoundTable::music()) paths.push_back(m.path);
    return paths;
}

}  // namespace

TEST(SoundAssets, EveryShippedFileIsWellFormedAndAudible) {
    EXPECT_EQ(SoundTable::kSampleRate, rt::AudioDevice::kOutputRate) << "the output runs at the sounds' rate";
    for (const std::string& path : tablePaths()) {
        SCOPED_TRACE(path);
        // A malformed file comes back empty with its failure already recorded, and the assert then
        // stops before back() is called on nothing.
        const std::vector<std::int16_t> s = parseWav(readFile(kAssets / path));
        ASSERT_FALSE(s.empty());
        // 32767 / 4 is 8191, a quarter of full scale.
        EXPECT_GT(peak(s), 32767 / 4);
        // One-shots fade out instead of stopping with a click.
        if (path.starts_with("sounds/")) {
            // 300 is under one percent of full scale.
            EXPECT_LT(std::abs(int(s.back())), 300);
        }
    }
}

TEST(SoundAssets, ShipsEverySoundTheGameAndItsEffectsNameAndTheMusicTracks) {
    // The names are written out instead of taken from the table, so a sound that disappears from
    // both the table and the folder still fails here.
    const char* names[] = {
        "bgm/loading.wav", "bgm/op.wav", "bgm/select.wav", "bgm/continue.wav", "bgm/back.wav",
        "bgm/congratulation.wav", "bgm/win.wav", "bgm/winloop.wav",
        "sounds/step1.wav", "sounds/step2.wav", "sounds/step3.wav",
        "sounds/ui/snd_menu1.wav", "sounds/ui/snd_menu2.wav", "sounds/ui/snd_menu5.wav", "sounds/ui/snd_gameover.wav",
        "sounds/ui/snd_ko.wav", "sounds/ui/snd_ko_bs.wav", "sounds/ui/snd_over_hit.wav", "sounds/ui/snd_ghost_jump.wav"};
    const char* effects[] = {"snd_bs", "snd_cbs", "snd_dash_air", "snd_jump", "snd_luodi", "snd_hitfloor",
                             "snd_hitfloor_low", "snd_hitfloor_heavy", "snd_mfdjx", "snd_dash", "snd_fz",
                             "snd_baoqi1", "snd_baoqi", "snd_ghost_step", "snd_kan1", "snd_hit2", "snd_hit_heavy",
                             "snd_kan2", "snd_hit_fire", "snd_hit_ice", "snd_hit_dian", "snd_hit_cache",
                             "snd_fykan", "snd_def", "snd_defx", "snd_fykanx", "snd_hit11"};
    for (const char* n : names) EXPECT_TRUE(fs::is_regular_file(kAssets / n)) << n;
    for (const char* e : effects)
        EXPECT_TRUE(fs::is_regular_file(kAssets / "sounds/effect" / (std::string(e) + ".wav"))) << e;

    // "winloop" takes over 6.5 s after "win" starts.
    const std::vector<std::int16_t> win = parseWav(readFile(kAssets / "bgm/win.wav"));
    // The files are mono, so samples divided by the rate are seconds. The tolerance is 10 ms.
    EXPECT_NEAR(double(win.size()) / SoundTable::kSampleRate, 6.5, 0.01);
}

TEST(SoundAssets, SoundListNamesEveryFileOfTheSoundFolder) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((kAssets / "sounds/sound.xml").c_str()));
    std::vector<std::string> listed, expected;
    for (pugi::xml_node n : doc.child("sound_list").children("sound")) listed.push_back(n.text().get());
    // "sounds/" is 7 characters long, so "sounds/ui/snd_ko.wav" is expected in the list as
    // "ui/snd_ko.wav". Music lies under "bgm/" and is left out.
    for (const std::string& p : tablePaths())
        if (p.starts_with("sounds/")) expected.push_back(p.substr(7));
    // Comparing vectors makes order and repeats count, not only which names are there.
    EXPECT_EQ(listed, expected);
    for (const std::string& f : listed) EXPECT_TRUE(fs::is_regular_file(kAssets / "sounds" / f)) << f;
}

TEST(SoundAssets, GenerationIsDeterministicAndIsWhatTheBuildShips) {
    const std::vector<GeneratedFile> a = SoundGenerator().generate();
    const std::vector<GeneratedFile> b = SoundGenerator().generate();
    // Fatal, because the loop uses a's size to index b.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(a[i].path);
        EXPECT_EQ(a[i].path, b[i].path);
        EXPECT_TRUE(a[i].bytes == b[i].bytes);
        EXPECT_TRUE(a[i].bytes == readFile(kAssets / a[i].path));
    }
}

TEST(SoundAssets, WavEncodingIsLittleEndianPcm) {
    const std::vector<std::uint8_t> w = WavFile::encode({1, -2}, 8000);
    // Two samples make 4 data bytes, so the RIFF size is 36 + 4 = 40. 0x1F40 is the rate of 8000,
    // 0x3E80 the 16000 bytes a second, and -2 is 0xFFFE with its low byte first.
    const std::vector<std::uint8_t> expected = {
        'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
        0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a', 4, 0, 0, 0, 1, 0, 0xFE, 0xFF};
    EXPECT_EQ(w, expected);
}

TEST(SoundAssets, LoopsWrapWhatRingsPastTheirEndToTheirStart) {
    // At 1000 samples a second one sample is a millisecond. The layer starts at sample 900 and
    // lasts 200, so without a loop the sound is 1100 samples long and silent up to 900.
    const Synthesizer synth(1000);
    SoundRecipe r{.path = "t.wav", .layers = {{.wave = Wave::Square, .start = 0.9, .length = 0.2, .freqFrom = 50,
                                               .freqTo = 50, .decay = 0}}};
    const std::vector<std::int16_t> once = synth.render(r);
    EXPECT_EQ(once.size(), 1100u);
    EXPECT_EQ(peak(once, 0, 900), 0);
    // A loop of 1000 samples folds samples 1000 to 1099 onto 0 to 99, which leaves 100 to 899
    // silent. The checks stop at 90 and start again at 110 to keep clear of the edge.
    r.loopLength = 1.0;
    const std::vector<std::int16_t> loop = synth.render(r);
    EXPECT_EQ(loop.size(), 1000u);
    EXPECT_GT(peak(loop, 0, 90), 20000) << "the tail is not at the start";
    EXPECT_EQ(peak(loop, 110, 900), 0);
}

TEST(SoundAssets, RejectsRecipesThatCannotSound) {
    const Synthesizer synth(SoundTable::kSampleRate);
    EXPECT_THROW(synth.render({.path = "empty.wav"}), std::invalid_argument);
    EXPECT_THROW(synth.render({.path = "short.wav", .layers = {{.length = 0}}}), std::invalid_argument);
    // This recipe has to compose as it stands; only then does a refusal of a changed copy point at
    // the change.
    MusicRecipe m{.path = "m.wav", .progression = {{0}}, .kick = "x...x...x...x..."};
    EXPECT_NO_THROW(MusicComposer::compose(m));
    // The plus turns each lambda into a plain function pointer. Without it the three would have
    // different types and could not stand in one list.
    for (auto bad : {+[](MusicRecipe& r) { r.kick = "x..."; }, +[](MusicRecipe& r) { r.arp = "7..............."; },
                     +[](MusicRecipe& r) { r.progression.clear(); }}) {
        // Each change is made on a fresh copy, so the faults do not add up and each must be
        // refused by itself.
        MusicRecipe broken = m;
        bad(broken);
        EXPECT_THROW(MusicComposer::compose(broken), std::invalid_argument);
    }
}

// Every voice a shipped fighter's record registers for its hurt, knocked-flying and die
// voices (an empty entry, a silent voice, aside) (on the frame after the record's start frame, where its fighter is) is a sound of
// its own the table synthesises for the record's movie: the sound the movie's voice symbol
// makes is as long as the file of its line, which is no other sound.
TEST(SoundAssets, EveryShippedFightersVoicesAreTheCriesTheTableSingsForIt) {
    auto& app = testsupport::headlessApp();
    ASSERT_TRUE(testsupport::FighterRig::readCatalogue());
    // Turns a file's sample count into milliseconds, the unit the played sound's length is
    // compared in.
    const auto ms = [](const std::string& path) {
        return 1000.0 * double(parseWav(readFile(kAssets / path)).size()) / SoundTable::kSampleRate;
    };
    int voices = 0;
    for (const auto& [id, record] : qarn::FighterModel::I()->getAllFighters()) {
        // Each record gets a rig of its own, so its calls are those of one fighter and not of the
        // one before.
        testsupport::FighterRig rig(app.runtime(), id, record->startFrame + 1);
        const std::string movie = VoicePreset::movieOf(record->fileUrl);
        for (const auto& call : rig.calls) {
            if (!call.name.ends_with("Sound")) continue;
            for (const auto& arg : call.args) {
                // An empty entry is a silent voice: nothing is played for it.
                if (arg.isNull() || arg.isUndefined()) continue;
                auto cls = arg.as<rt::Class>();
                ASSERT_TRUE(cls) << id << " " << call.name;
                const std::string path = VoicePreset::pathOf(movie, cls->name());
                const auto lines = SoundTable::voices();
                // Movie and name must match in the same line, since a voice name may occur in more
                // than one movie.
                EXPECT_TRUE(std::ranges::any_of(lines, [&](const VoiceLine& l) { return l.movie == movie && l.name == cls->name(); }))
                    << path << " has no line in the table";
                auto voice = std::dynamic_pointer_cast<rt::Sound>(cls->newInstance());
                ASSERT_TRUE(voice) << path;
                EXPECT_NEAR(voice->length(), ms(path), 1) << path;
                // A voice linked to the common hit sound would match that file's length to within
                // a millisecond.
                EXPECT_GT(std::abs(voice->length() - ms("sounds/effect/snd_hit_heavy.wav")), 1) << path << " is a hit sound";
                ++voices;
            }
        }
    }
    // A fighter that registers nothing passes the loops without a check, so this keeps the test
    // from succeeding on silence.
    EXPECT_GE(voices, 3);
}

// A sound's noise comes from its path, not from its place in the table, so a sound added
// anywhere changes no other; the voices' seeds too.
TEST(SoundAssets, EverySoundsNoiseSeedComesFromItsPath) {
    std::set<std::uint32_t> seeds;
    for (const auto& r : SoundTable::effects()) {
        EXPECT_EQ(r.seed, VoicePreset::seedOf(r.path)) << r.path;
        seeds.insert(r.seed);
    }
    // A set drops repeats, so two paths that hash to one seed would leave it smaller than the
    // table.
    EXPECT_EQ(seeds.size(), SoundTable::effects().size()) << "no two share a seed";
    // A line made up here is enough: the seed follows from the movie and the voice name, with no
    // place in the table needed.
    const VoiceLine line{"someFighter", "snd_hurt1", Cry::Gasp, {}};
    EXPECT_EQ(VoicePreset::cry(line).seed, VoicePreset::seedOf("sounds/voice/someFighter/snd_hurt1.wav"));
    // Every record of a movie finds its voices in the movie's folder, whatever its start frame.
    EXPECT_EQ(VoicePreset::movieOf("assets/fighter/someFighter.movie"), "someFighter");
    // The path built from a movie's url must equal the one the recipe is written to, or the game's
    // voice and its file would not meet.
    EXPECT_EQ(VoicePreset::pathOf(VoicePreset::movieOf("assets/fighter/someFighter.movie"), "snd_hurt1"),
              VoicePreset::cry(line).path);
}
