#pragma once
// The clone of the clone grab `分身抓取_33` (`fenshinmc`): it jumps onto the opponent
// (frame 7, 20 px short of it), sends the teleport mark into its cool-down (frame 10) and,
// when the opponent's hurt comes from its catch "adu3" on frame 12, carries it at its child
// `move` and takes it to 80 px before its owner (frame 16) until it removes itself on frame
// 33; else it vanishes through "未命中消失" (removed on frame 47). Its flashes `shine1` and
// `shine2` go to the owner's character clip and fight as the owner's attack sprites, placed
// on the clone 30 px up and facing as it does.
#include "ClipCarry.h"
#include "OwnedClip.h"

namespace teleportFighter {

class CloneGrabClip : public OwnedClip {
public:
    RT_CLASS("teleportFighter::CloneGrabClip")
    CloneGrabClip();

    static constexpr int FRAMES = 49;

    void aaddshine1();
    void aaddshine2();

private:
    void addShine(const std::string& name, bool departing);
    kit::Step beforeOwner();

    kit::ClipCarry hold_{*this};
};

}  // namespace teleportFighter
