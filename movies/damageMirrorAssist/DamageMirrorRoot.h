#pragma once
// A glass warden who looses a mirror shard, then stands over her caller for three seconds
// and turns every blow that hurts it back on the opponent: the opponent loses HP as great
// as the blow's power, once a blow. She stays over her caller from then on, on every call.
#include "AssistRoot.h"
#include "Watch.h"

namespace damageMirror {

struct DamageMirrorRoot : kit::AssistRoot {
    RT_CLASS("damageMirrorAssist::DamageMirrorRoot")
    DamageMirrorRoot();

private:
    void followOwner();
    void mirrorHurt();

    kit::Watch follower{*this, [this] { followOwner(); }};
    kit::Watch mirror{*this, [this] { mirrorHurt(); }};
};

}  // namespace damageMirror
