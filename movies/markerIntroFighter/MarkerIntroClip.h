#pragma once
// The marker-intro fighter's character clip (`mc` of a registration frame): one timeline
// holding every move, whose last script stands on frame 2302. It declares the identity
// marker `IS_VEXAR_ALTER` (true, also by name) and reads two on the opponent's character
// clip: `IS_Vorudan` (the first special intro and the special win) and `IS_ORLENE_ALTER`
// (the second special intro, and "招1ex" in place of the first special's projectile).
// Its one flag is the root's `airdash`: 1 on the jump frames, 0 on landing and after the
// air skills' landings; the dash takes the air dash while it is 1.
//
// The two registrations hold two near copies (FirstClip, SecondClip), written once here
// with their differences as a `Variant`: the second has two more frames before the jump,
// so every scripted frame from 72 on stands two later; its air dash does not shake; its
// "落" sets `airdash` to 0; its "砍1" also opens "必杀" and its "砍4" does not open "上必杀".
// The rows carry the first clip's frame numbers through `f`.
//
// The moves are written in three files: movement, reactions, air moves and the ground
// chain; the specials, skills and qi burst; the supers, intros, wins and lose pose.
#include <vector>

#include "CharacterClip.h"
#include "FightScreenCalls.h"
#include "NumberField.h"

namespace markerIntroFighter {

class MarkerIntroClip : public kit::CharacterClip {
public:
    static constexpr bool IS_VEXAR_ALTER = true;

    struct Variant {
        // Frames added before the jump labels: rows from frame 72 on stand this much later.
        int shift = 0;
        bool airDashShakes = true;
        // "落" is an air frame for the dash (airdash 1), else a ground one.
        bool fallIsAir = true;
        // "砍1"'s cancel also opens the plain super; "砍4"'s opens the up super.
        bool firstOpensSuper = false;
        bool fourthOpensUpSuper = true;
    };

    // The frame of the first clip's frame `n` in this clip.
    int f(int n) const { return n >= 72 ? n + variant_.shift : n; }

protected:
    explicit MarkerIntroClip(Variant variant);

private:
    void movement();
    void airMoves();
    void groundChain();
    void specials();
    void projectileChain();
    void skills();
    void supers();
    void closings();

    // `addAttacker` of a child of the clip, without gravity, as every launch of the clip.
    template <class C>
    kit::Step launch(const C& child) const {
        return machine.addAttacker(child, {.gravity = false});
    }
    kit::Step trail() const;
    kit::Step flash(uint32_t color) const;
    // The strikes given by the first clip's frames, counted from the move's first frame.
    static std::vector<kit::Strike> from(int first, std::vector<kit::Strike> strikes);

    const Variant variant_;
    const kit::FightScreenCalls view{*this, fighter};
    kit::NumberField airdash{home, "airdash"};
};

// The first registration's clip (root frame 2) and the second's (root frame 3).
struct FirstClip : MarkerIntroClip {
    RT_CLASS("markerIntroFighter::黑砚全动作")
    FirstClip() : MarkerIntroClip({}) {}
};
struct SecondClip : MarkerIntroClip {
    RT_CLASS("markerIntroFighter::黑砚全动作副本")
    SecondClip()
        : MarkerIntroClip({.shift = 2, .airDashShakes = false, .fallIsAir = false, .firstOpensSuper = true,
                           .fourthOpensUpSuper = false}) {}
};

}  // namespace markerIntroFighter
