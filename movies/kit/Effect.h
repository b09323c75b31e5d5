#pragma once
// The options of an attack or effect clip (EffectClip), its timeline as data: its length
// and labels, then what its scripts do on which frames, its hit boxes by frame range and
// the marks that draw it. Steps given for one frame run in this order: labels, cross the
// stage, end of the act, to the back, shine, moves, contact and landing checks, shakes,
// dampings, plays, removals.
//
//   Effect{.frames = 26, .boxes = {{"kj3atm", 2, 18, {-60, -120, 160, 120}}}, .crossMap = true,
//          .toBackOn = 1, .endActOn = 20, .marks = {wave(2, 18, 160)}}
//   Effect{.frames = 42, .labels = {{30, "消失"}}, .crossMap = true, .moves = {{4, 20, 17}},
//          .hitTarget = {{4, "tk11", "消失"}}, .touchFloor = {{4, "消失"}}, .removals = {40}, ...}
//   Effect{.frames = 51, .boxes = {{"sbs13", 4, 40, {-20, -140, 220, 140}, true}}, .moves = {{2, 12, 0}}}
//
// A box stands on its frames and strikes again each time the hit gap runs out; a box marked
// `once` (a wave or a missile that travels to the opponent on its long span) is taken off as
// soon as it has struck (AttackClip::strikesOnce); `repeats` declares, by box name, the
// strikes its move gives a box (`.repeats = {{"SI", 11}}`): the hits of a grinding box, a
// barrage's boxes of one name, or one box on each of the clips one press launches.
//
// A template fighter's effect, one mark over its frames, is written shorter as a
// `MarkEffect` and turned into these options with the fighter's tint (`Effect::marked`).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Mark.h"
#include "rt/Rectangle.h"

namespace kit {

// A template fighter's effect clip: ends its act on one frame (none with `endActOn` 0),
// may move behind its parent's other children on frame 2, may hold a hit box of one of the
// owner's attacks (on frames 2 to 5, the hit gap, so that it strikes once); its art is one
// mark over its frames, in `color` or the fighter's tint.
struct MarkEffect {
    int endActOn = 0;
    bool toBack = false;
    std::optional<std::string> hitBox{};
    Mark::Kind mark = Mark::Kind::Blast;
    uint32_t color = 0;
    double size = 60;
    // Frames of the clip; 0: three past `endActOn` (at least 12), so that the engine,
    // which ends an attack clip on its second-to-last frame, lets it reach that frame.
    int frames = 0;
};

struct Effect {
    // A hit (or checker) box named by one of the owner's attack ids, on frames from..to;
    // with `once`, off once it has struck.
    struct Box {
        std::string id;
        int from;
        int to;
        rt::Rectangle area;
        bool once = false;
    };
    // A shake, a move or a damping on a frame, by x (along the facing) and y.
    struct Motion {
        int frame;
        double x;
        double y;
    };
    // A label played on a frame; with `onHit`, only when the opponent's hurt comes from it.
    struct Play {
        int frame;
        std::string label;
        std::optional<std::string> onHit{};
    };
    // Armed on `frame`: plays `label` when the child `box` touches the opponent.
    struct Checker {
        int frame;
        std::string box;
        std::string label;
    };

    int frames = 30;
    std::vector<std::pair<int, std::string>> labels{};
    std::vector<Box> boxes{};
    std::vector<Motion> shakes{};
    // Leaves the stage's bounds from frame 1.
    bool crossMap = false;
    // Moves behind its parent's other children on this frame (0: never).
    int toBackOn = 0;
    int endActOn = 0;
    // Flashes the owner white on this frame (0: never).
    int shineOn = 0;
    std::vector<Motion> moves{};
    std::vector<Motion> dampings{};
    std::optional<Checker> hitTarget{};
    // Plays its label on landing, armed on its frame.
    std::optional<Play> touchFloor{};
    std::vector<Play> plays{};
    // Takes itself out of the fight on each of these frames.
    std::vector<int> removals{};
    std::vector<Mark> marks{};
    // The strikes of a box that strikes again by design (a barrage's count), by box name, as
    // KitClip::repeats declares them.
    std::vector<std::pair<std::string, int>> repeats{};

    static Effect marked(const MarkEffect& look, uint32_t tint);
};

}  // namespace kit
