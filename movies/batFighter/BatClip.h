#pragma once
// The bat fighter's character clip (`mc` of its root): both forms' whole animation on one
// timeline of 3072 frames, which the engine jumps between labels and steps one frame per
// animation tick. Frames 1 to 499 (walk, dash, reactions, air attacks, the dive, the
// rising slash, the ground chain, the two skills and the first special) are written in
// BatClip.cpp; frames 500 on (transformation, ultimate, closing poses, supers, specials,
// throws and the companion-form moves) by `laterMoves`, in BatLaterMoves.cpp.
//
// What the frames share lives here: the form `qh` on the root (1 normal, 2 with the
// companion `Bat`, the attack sub-sprite "batmc"), the clip's state fields, its helpers
// (`$self_main`, `getControl`, `setMove`, `setHitS`, `$key`), the two enter-frame
// handlers (`xiaoshi` keeps the ultimate slot closed once the companion form has ended for
// good; `bsHandler2` keeps the opponent hittable) and the companion respawn check
// (`totalHandler`, on the engine's per-frame dispatcher).
//
// The hit freezes the frames shorten are the shared records of the effect table, so they
// reach every fighter's hits; the reset block puts the six types the clip touches back to
// 400 ms, and the screen shine rate is switched off and on (0 / 15) around heavy hits.
#include <string>

#include "CharacterClip.h"
#include "FightScreenCalls.h"
#include "NumberField.h"
#include "OwnKeys.h"
#include "RenderCall.h"
#include "Watch.h"
#include "interfaces/IGameSprite.h"

namespace batFighter {

class BatClip : public kit::CharacterClip {
public:
    RT_CLASS("batFighter::BatClip")
    BatClip();

    static constexpr int TOTAL_FRAMES = 3072;
    // The companion's attacker name and its symbol.
    static constexpr const char* COMPANION = "batmc";
    static constexpr const char* COMPANION_SYMBOL = "Bat";

    // `$self_main`: the fighter's own game sprite, or none outside the fight's list.
    qarn::GameSpritePtr selfMain() const;
    // The own side's key `key` ("up", "down", "left", "right", "dash"; any other is false)
    // in query mode `mode` (0 held, 1 newly pressed, 2 buffered).
    bool getControl(const std::string& key, int mode = 1);
    // Steering inside a move: a held right turns the fighter right, a held left turns it
    // left, each reversing a horizontal velocity against the new facing.
    void setMove();
    // The shared hit freeze of a hit type, in milliseconds.
    static void setHitS(int type, int ms);
    // `$key`: the own side's held-key reader, made on first use.
    qarn::FighterKeyCtrl& key();
    // One run of the companion respawn check; the companion it makes is kept in the
    // clip's field `batmc` (dropped with the movie, which breaks the companion's ties).
    void totalHandler();
    // The companion's controller, or none while it is missing.
    rt::ObjectPtr companion() const;

protected:
    // The moves of frames 500 to 3072 (BatLaterMoves.cpp).
    void laterMoves();

    // Steps of the frame tables.
    // Types 3, 6, 7, 5, 9 and 11 back to 400 ms.
    kit::Step resetFreezes() const;
    kit::Step freeze(int type, int ms) const;
    // The screen shines off (0) or on at 15 a second.
    kit::Step shines(bool on) const;
    kit::Step steer();
    // In the companion form, on to `label` at once.
    kit::Step toCompanionForm(const std::string& label) const;
    // The opponent's current hurt comes from `hitId` (a guard too with `includeDefense`):
    // it is held at the carry point `xxx1atm` until the move ends.
    kit::Step catchOn(const std::string& hitId, bool includeDefense = false) const;
    // The companion plays its own label (nothing while it is missing).
    kit::Step companionPlays(const std::string& label) const;
    // The fighter's own sprite spends stamina.
    kit::Step spendEnergy(double v) const;
    // The fighter's own stamina is spent (0 or less).
    kit::Test outOfStamina() const;
    // Fills the voice banks 3 (intro), 4 (win alone) and 5 (win with the companion).
    kit::Step fillVoices() const;

    // The camera and the stage of the fight screen the fighter stands on.
    const kit::FightScreenCalls view{*this, fighter};
    // The root's form.
    kit::NumberField qh{home, "qh"};
    // State of the clip, kept across rounds.
    kit::NumberField burstPrimed{*this, "burstPrimed", 0};
    kit::NumberField quan{*this, "quan", 0};
    kit::NumberField quan0{*this, "quan0", 0};
    kit::NumberField Loop_num{*this, "Loop_num", 0};
    kit::NumberField companionGone{*this, "companionGone", 0};
    kit::NumberField companionGone1{*this, "companionGone1", 0};

    kit::Watch xiaoshi{*this, [this] { closeUltimate(); }};
    kit::Watch bsHandler2{*this, [this] { keepTargetHittable(); }};
    kit::RenderCall respawn{[this] { totalHandler(); }};

private:
    void closeUltimate();
    void keepTargetHittable();
    void movesOfFirstForm();

    kit::OwnKeys keys_{[this] { return selfMain(); }};
};

}  // namespace batFighter
