#include "KelvoAttacks.h"

#include "EffectClip.h"
#include "KelvoEffectClip.h"
#include "KelvoLook.h"

namespace twoFormStopFighter {

using kit::Effect;
using kit::Mark;
using kit::Slot;
using L = KelvoLook;

namespace {

constexpr uint32_t gold = L::goldColor;
constexpr uint32_t violet = L::violetColor;
// An immediate stop of any x speed.
constexpr double dead = 1500000000000.0;

const rt::Rectangle ahead{0, -130, 220, 130};
const rt::Rectangle around{-110, -160, 220, 160};
// Reaching the opponent at the distances fighters stand at.
const rt::Rectangle far{-110, -160, 300, 160};
// The wind slash's trail, for an opponent carried back past it.
const rt::Rectangle trail{-240, -130, 320, 130};

Mark mark(Mark::Kind kind, int from, int to, double size, uint32_t color) {
    return {.kind = kind, .from = from, .to = to, .x = 80, .y = -60, .size = size, .color = color};
}

void plain(kit::LinkedMovie& movie, const std::string& name, Effect e) {
    movie.linked(name, [e] { return rt::DisplayObjectPtr(rt::make<kit::EffectClip>(e)); });
}

// One-frame strikes of `id` every `every` frames from `from` to `to`, then `rest`.
std::vector<kit::Effect::Box> barrage(const char* id, int from, int to, int every, std::vector<kit::Effect::Box> rest) {
    std::vector<kit::Effect::Box> out;
    for (int f = from; f <= to; f += every) out.push_back({id, f, f, around});
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

void scripted(kit::LinkedMovie& movie, const std::string& name, KelvoEffect e) {
    movie.linked(name, [e] { return rt::DisplayObjectPtr(rt::make<KelvoEffectClip>(e)); });
}

}  // namespace

void KelvoAttacks::link(kit::LinkedMovie& movie) {
    plain(movie, "BAKACNA_77",
          {.frames = 75, .boxes = {{"wj", 9, 12, ahead}, {"wj2", 19, 22, ahead}},
           .shakes = {{9, 0, 5}, {14, 0, 5}, {19, 0, 5}}, .crossMap = true, .endActOn = 73,
           .marks = {mark(Mark::Kind::Slash, 9, 24, 160, violet)}});
    plain(movie, "NANIIII_65",
          {.frames = 146, .boxes = {{"SI2", 10, 13, far}, {"SI2m", 70, 73, far}, {"giật", 100, 103, far}},
           .crossMap = true, .endActOn = 144, .marks = {mark(Mark::Kind::Ring, 10, 130, 200, gold)}});
    plain(movie, "Symbol29_53",
          {.frames = 42, .boxes = {{"trueI", 3, 6, ahead}, {"trueI2", 8, 11, trail}}, .crossMap = true, .endActOn = 40,
           .moves = {{2, 18, 0}}, .marks = {mark(Mark::Kind::Wind, 3, 34, 150, gold)}});
    // The ultimate's clock face behind the held opponent, shown for the whole hold.
    plain(movie, "Symbol33_56",
          {.frames = 360, .crossMap = true, .endActOn = 40,
           .marks = {{.kind = Mark::Kind::Ring, .from = 2, .to = 356, .x = 70, .y = -70, .size = 240, .color = gold}}});
    plain(movie, "Symbol54_97", {.frames = 603, .endActOn = 601, .marks = {mark(Mark::Kind::Aura, 2, 600, 160, violet)}});
    plain(movie, "kuko_59",
          {.frames = 117, .boxes = {{"SI", 8, 11, around}, {"giật", 70, 73, around}}, .crossMap = true, .endActOn = 115,
           .marks = {mark(Mark::Kind::Shards, 8, 100, 180, gold)}});
    plain(movie, "understand_35",
          {.frames = 36, .boxes = {{"dap2", 2, 5, ahead}}, .shakes = {{2, 4, 4}}, .crossMap = true, .endActOn = 34,
           .marks = {mark(Mark::Kind::Blast, 2, 12, 140, gold)}});
    // The crashes strike once, just past their touch-floor label: a clip launched on the
    // floor goes there at once, one in the air plays on into it.
    plain(movie, "crash____32",
          {.frames = 78, .labels = {{40, "nani"}}, .boxes = {{"SJ", 41, 44, around}}, .shakes = {{2, 7, 7}}, .crossMap = true,
           .endActOn = 76, .touchFloor = Effect::Play{1, "nani"},
           .marks = {mark(Mark::Kind::Rock, 2, 38, 150, gold), mark(Mark::Kind::Crack, 40, 70, 220, gold)}});
    plain(movie, "kai_33",
          {.frames = 78, .labels = {{40, "fak"}}, .boxes = {{"okiaban", 41, 44, around}}, .shakes = {{2, 7, 7}},
           .crossMap = true, .endActOn = 76, .touchFloor = Effect::Play{1, "fak"},
           .marks = {mark(Mark::Kind::Flame, 2, 38, 170, gold), mark(Mark::Kind::Crack, 40, 70, 220, gold)}});
    scripted(movie, "dapdasukacna_74",
             {.look = {.frames = 74, .labels = {{40, "nani"}}, .boxes = {{"SHINE", 41, 44, around}}, .shakes = {{2, 8, 8}},
                       .crossMap = true, .touchFloor = Effect::Play{1, "nani"},
                       .marks = {mark(Mark::Kind::Bolt, 2, 38, 160, violet), mark(Mark::Kind::Ring, 40, 70, 220, violet)}},
              .ban = {.slots = {Slot::skill1}, .from = 2, .until = 72, .reopenOn = {"站立"}}});
    // Frame 231 ends the ban and nothing more: the up-super is left to the owner's neutral.
    // A barrage of eleven one-frame strikes, 12 frames apart (the owner's keep-hittable
    // step lets each land however soon it comes), then under the second shake the hold and,
    // while it holds, the finish.
    scripted(movie, "Symbol62_106",
             {.look = {.frames = 233, .boxes = barrage("SI", 10, 130, 12, {{"SI2", 175, 178, around}, {"SI3", 186, 189, around}}),
                       .marks = {mark(Mark::Kind::Aura, 2, 230, 220, violet)},
                       .repeats = {{"SI", 11}}},
              .ban = {.slots = {Slot::bishaSUPER}, .from = 1, .until = 231},
              .quakes = {{2, 151, 0, 4}, {174, 230, 0, 4}}});
    scripted(movie, "ayayayayaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa_89",
             {.look = {.frames = 175, .labels = {{3, "loop"}, {25, "hit"}},
                       .boxes = {{"oioi", 2, 24, {0, -110, 90, 110}}, {"I", 26, 29, around}, {"I2", 36, 39, around}},
                       .shakes = {{2, 6, 0}}, .crossMap = true, .endActOn = 173, .moves = {{2, 35, 0}, {25, 0, 0}},
                       .hitTarget = Effect::Checker{2, "oioi", "hit"}, .plays = {{24, "loop"}},
                       .marks = {mark(Mark::Kind::Orb, 2, 24, 90, violet), mark(Mark::Kind::Blast, 25, 110, 220, violet)}},
              .quakes = {{25, 90, 0, 6, true}}});
    scripted(movie, "daodao_44",
             {.look = {.frames = 70, .labels = {{31, "hit"}},
                       .boxes = {{"seno", 2, 30, {0, -100, 80, 100}}, {"daodaodaodao", 31, 34, around}}, .crossMap = true,
                       .endActOn = 68, .moves = {{2, 25, 0}, {31, 0, 0}}, .dampings = {{31, dead, 0}, {32, dead, 0}},
                       .hitTarget = Effect::Checker{2, "seno", "hit"},
                       .marks = {mark(Mark::Kind::Slash, 2, 30, 90, gold), mark(Mark::Kind::Shards, 31, 60, 180, gold)}},
              .stopOn = 30, .ownerPlays = {{32, "shit"}}});
}

}  // namespace twoFormStopFighter
