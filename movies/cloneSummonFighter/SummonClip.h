#pragma once
// The first form's character clip (`mc` of root frame 2): every pose and move on one
// timeline of 1672 frames. Besides its moves it holds the clone's root "dovrenik" (made a
// computer-driven fighter of the own side by the summon), the ultimate's cut-in
// "cbsvideo2" and the attack clips it launches by instance name.
//
// Its own state: the last summoned clone and its computer controller (`fighter`, `ai`),
// the voice last drawn by `randPlayVoice` (`voiceChannel`, `voiceLength`), the class and
// copy of the opponent's clip the ultimate shows (`cs1`, `cf`) and the transformation
// overlay `WK`. Its listeners: `jidao` (the four knock-down attacks stagger while a gate
// holds the opponent), `qiTrickle` (0.1 qi on every stage frame) and `aoyijc` (the
// ultimate's finisher window).
#include <string>
#include <vector>

#include "CharacterClip.h"
#include "NestedFighter.h"
#include "Watch.h"
#include "rt/SoundChannel.h"

namespace cloneSummonFighter {

class SummonClip : public kit::CharacterClip {
public:
    RT_CLASS("cloneSummonFighter::SummonClip")
    SummonClip();

    static constexpr int FRAMES = 1672;

    // The hit-stop of hit type `type` in milliseconds, for every fighter of the run.
    void setHit(int type, double ms) const;
    // Plays one of `sounds` drawn at random; with `isClear`, nothing while the last plays.
    void randPlayVoice(const std::vector<std::string>& sounds, bool isClear = false);
    // A hit spark on the opponent when it was just hurt by `id`.
    void hitE(const std::string& id, int type = 1);

    kit::NestedFighter clones{*this, {.aiLevel = 1, .ahead = 30, .faceAsSummoner = true, .mainField = "main"}};

private:
    void jidao();
    void aoyijc();

    std::shared_ptr<rt::SoundChannel> voiceChannel;
    double voiceLength = 0;
    kit::Watch jidaoWatch{*this, [this] { jidao(); }};
    kit::Watch qiTrickle{*this, [this] { machine.addQi(0.1)(); }};
    kit::Watch aoyijcWatch{*this, [this] { aoyijc(); }};
};

}  // namespace cloneSummonFighter
