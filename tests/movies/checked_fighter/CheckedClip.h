#pragma once
// The character clip of the fighter the roster's play checks are tried on, one move for
// each kind of fault a check finds and one for each thing it must not hold against a move
// (the engine's labels on frames 1 to 24 are one frame each, so the hurt poses are short):
//   "砍1"    a strike close by (`near`), which opens "砍2" on the attack key;
//   "砍2"    a second close strike (`near2`), which opens "砍3";
//   "砍3"    a strike above the head (`high`): the chain's last blow misses;
//   "砍技1"  a strike 160-220 px ahead (`far`): it lands only beyond fighting distance;
//   "招1"    a box (`long`) that stands 12 frames with no repeats declared;
//   "招2"    the same box (`barrage`), its three strikes declared;
//   "招3"    stops on a frame: the fighter is stuck;
//   "暗招"   a move no key and no window reaches;
//   "砍技2"  a close strike whose miss goes on to "砍技2MISS", shown from out of reach;
//   "必杀"   arms the counter "反击", which ends at once, while the blow it counters still
//            stands, so that the blow strikes again;
//   "上必杀" arms the counter "闪避", which steps back out of the blow's reach;
//   "超必杀" fires a bullet of one hit (`shot`), gone in the update it hits, and goes on to
//            "蓄力" while its key is still held.
#include "FighterHandles.h"
#include "GameSprites.h"
#include "OwnKeys.h"
#include "kit_pieces/LabelledClip.h"

namespace checkedFighter {

class CheckedClip : public kitPieces::LabelledClip {
public:
    RT_CLASS("checkedFighter::CheckedClip")
    CheckedClip();

private:
    const kit::OwnKeys keys{[this] { return kit::sprites::own(*this); }};
};

}  // namespace checkedFighter
