#pragma once
// The first form's character clip (`mc` of root frame 2): every pose and move on one
// timeline of 1672 frames. Besides its moves it holds the clone's root "dovrenik" (made a
// computer-driven fighter of the own side by the summon), the ultimate's cut-in
// "cbsvideo2" and the attack clips it launches by instance name (kit::linkedChild).
//
// Its own state: the summoned clones (`clones`, the last one kept), the voice last drawn
// by `randPlayVoice` (its channel and length) and the copy of the opponent's clip the
// ultimate shows. Its listeners: `jidao` (the four knock-down attacks only stagger while a
// gate holds the opponent), `qiTrickle` (0.1 qi on every stage frame, none during an intro) and `aoyijc` (the
// ultimate's finisher window: the cut-scene "Aoyi", or "Caidan" against an opponent
// marked `IS_kessar_risen`, once the opponent's HP is 5 or less).
#include <memory>
#include <string>
#include <vector>

#include "CharacterClip.h"
#include "FightScreenCalls.h"
#include "FightSteps.h"
#include "NestedFighter.h"
#include "NumberField.h"
#include "OwnKeys.h"
#include "ScreenCalls.h"
#include "Watch.h"
#include "rt/SoundChannel.h"

namespace cloneSummonFighter {

class SummonClip : public kit::CharacterClip {
public:
    RT_CLASS("cloneSummonFighter::SummonClip")
    SummonClip();

    static constexpr int FRAMES = 1680;
    // The four attacks that only stagger during the ultimate and while a gate holds.
    static const std::vector<std::string>& heldDown();
    // The opponent's HP at which the ultimate starts a finisher.
    static constexpr double FINISH_AT = 5;
    // The pose the cut-in holds its copy of the opponent in.
    static constexpr const char* HURT_POSE = "被打";

    // Plays one of `sounds` drawn at random; with `isClear`, nothing while the last plays.
    void randPlayVoice(const std::vector<std::string>& sounds, bool isClear = false);
    // A hit spark on the opponent when it was just hurt by `id` (and `type` is 1).
    void hitE(const std::string& id, int type = 1);

    const kit::NestedFighter& summoned() const { return clones; }

private:
    void jidao();
    void aoyijc();
    // hurtType `v` on the four attacks of heldDown().
    void hurtTypes(int v) const;
    // The opponent's counter label cleared (its hurt goes on as a plain hurt).
    void targetCounterCleared() const;
    // The clip is its fighter's clip: on a root that holds the action machine.
    bool onRoot() const;
    // The own side's held left and right keys turn the fighter (left wins).
    kit::Step ownTurn();
    // The opponent's dash cleared, hittable, solid and still.
    kit::Step lockTarget();
    kit::Step targetHittable() const;
    kit::Step targetUpright() const;
    // A super (`ultimate` false) or ultimate screen without portrait, the stage shown.
    kit::Step superScreen(bool ultimate) const;
    kit::Step voice(std::vector<std::string> sounds);
    kit::Step launch(const std::string& instance, bool gravity = false);
    kit::Step summon();
    kit::Step presentCutIn();
    kit::Step transform();

    kit::NestedFighter clones{*this, {.aiLevel = 1, .ahead = 30, .faceAsSummoner = false, .mainField = "main"}};
    kit::NumberField summons{home, "fs"};
    kit::MachineCalls targetMachine{kit::EngineRef(fighter.target, "$mc_ctrler")};
    kit::FightScreenCalls view{*this, fighter};
    kit::OwnKeys keys{[this] { return ownSprite(); }};
    std::shared_ptr<rt::SoundChannel> voiceChannel;
    double voiceLength = 0;
    kit::Watch jidaoWatch{*this, [this] { jidao(); }};
    // No gauge before "FIGHT!": the trickle stands while a round's intro runs.
    kit::Watch qiTrickle{*this, [this] {
        if (onRoot() && !kit::fight::introRunning()()) machine.addQi(0.1)();
    }};
    kit::Watch aoyijcWatch{*this, [this] { aoyijc(); }};

    qarn::GameSpritePtr ownSprite() const;
};

}  // namespace cloneSummonFighter
