#pragma once
// The storm duellist's storm form (`mc` of root frame 3), handed over by the
// transformation: one timeline of 800 frames with the engine's labels, a three-blow claw
// chain, the two air moves, the charging blow, the grab and slam, the claw rake, the
// lightning rush, the rising claw, two throws and three supers on the storm form's faces.
// Its intro ends the transformation screen (no effect while the intro of a round plays),
// then returns to neutral.
#include "CharacterClip.h"
#include "MoveSketch.h"

namespace transformFighter {

class StormFormClip : public kit::CharacterClip {
public:
    RT_CLASS("transformFighter::StormFormClip")
    StormFormClip();

    static constexpr int totalFrames = 800;

private:
    void basicMoves();
    void attacks();

    // A gold flash.
    kit::Step gold() const;

    static const kit::MoveSketch M;
};

}  // namespace transformFighter
