#pragma once
// The opponent-mover's attack and effect clips: one family of attack clips that the
// character clip adds by instance name (gravity off), each described by its options. On
// frame 1 every one but the still picture lets itself cross the stage's edges and, as its
// options say, ends its act, goes behind the other game sprites, flashes white, starts
// moving and arms a landing or a contact label; then it shakes the screen on its frames,
// stops on its damping frames and removes itself on each of its removal frames (one a part
// of its timeline; the later parts are reached by its labels). A catching clip plays "吸到"
// on its catch frame when the opponent's hurt comes from its catch hit.
//
//   kit::child<MoverEffectClip>("qb", Effect{.frames = 27, .removes = {26}, .toBack = true})
//   kit::child<MoverEffectClip>("xi1", Effect{.frames = 96, .removes = {46, 95}, .endsAct = false,
//                                             .catchHit = "k21", .catchOn = 3, ...})
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AttackClip.h"
#include "Mark.h"
#include "rt/Rectangle.h"

namespace moverFighter {

struct Effect {
    struct Box {
        std::string id;
        int from;
        int to;
        rt::Rectangle area;
    };
    struct Shake {
        int frame;
        double x;
        double y;
    };
    int frames = 30;
    std::vector<int> removes{};
    bool endsAct = true;  // on frame 1
    int endActOn = 0;     // a later frame that ends the act
    bool toBack = false;
    bool shine = false;
    std::vector<Shake> shakes{};
    std::vector<Box> boxes{};
    std::vector<std::pair<int, std::string>> labels{};
    // A velocity (x along the facing) from `moveOn`.
    std::optional<std::array<double, 2>> velocity{};
    int moveOn = 1;
    // Frames of a damping of (50.8, 50), or of `damping`.
    std::vector<int> damps{};
    std::array<double, 2> damping{50.8, 50};
    // A landing label armed on `touchFloorOn`, a contact label for a checker on `hitTargetOn`.
    std::optional<std::string> touchFloor{};
    int touchFloorOn = 1;
    std::optional<std::pair<std::string, std::string>> hitTarget{};
    int hitTargetOn = 1;
    // The catch: "吸到" on `catchOn` when the opponent's hurt comes from `catchHit`.
    std::optional<std::string> catchHit{};
    int catchOn = 0;
    // Stands still on a frame drawn at random from its first ten (and keeps the edges).
    bool randomStill = false;
    kit::Mark::Kind mark = kit::Mark::Kind::Blast;
    uint32_t color = 0;
    double size = 60;
};

class MoverEffectClip : public kit::AttackClip {
public:
    RT_CLASS("moverFighter::MoverEffectClip")
    MoverEffectClip() : MoverEffectClip(Effect{}) {}
    explicit MoverEffectClip(Effect options);
};

}  // namespace moverFighter
