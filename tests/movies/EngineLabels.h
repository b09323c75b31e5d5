#pragma once
// The fixtures' character clips share one layout of the engine's labels: frames 1 to 24
// hold every label the engine plays, standing, walking, held poses, landing, getting up,
// the intro and the two endings, and a fixture's own moves follow from frame 25 on.
//
//   struct VeilClip : fixtures::EngineLabels<kit::CharacterClip> {
//       VeilClip() : EngineLabels(60, figure()) {
//           engineLabels().at(1, veil.start());      // the standing move, for rows of its own
//           move("招1", 25).at(30, machine.idle());
//       }
//   };
#include <utility>

#include "CharacterClip.h"

namespace fixtures {

template <class Clip>
class EngineLabels : public Clip {
public:
    using Clip::Clip;

protected:
    // Declares the engine's labels on frames 1 to 24; the standing move, for the fixture's
    // own rows on it.
    kit::CharacterClip::Move& engineLabels() {
        auto& stand = this->move("站立", 1);
        this->move("走", 2).at(3, this->machine.loop("走"));
        int f = 4;
        for (const char* held : {"防御", "防御恢复", "起跳", "跳", "跳中", "落", "被打", "击飞", "击飞_落", "击飞_弹", "击飞_倒"})
            this->move(held, f++).held();
        this->move("落地", 15).at(16, this->machine.idle());
        this->move("起身", 17).at(17, this->machine.idle());
        this->move("击飞_起", 18).at(18, this->machine.idle());
        this->move("开场", 19).at(20, this->machine.idle());
        this->move("胜利", 21).at(22, this->machine.stop());
        this->move("失败", 23).at(24, this->machine.stop());
        return stand;
    }
};

}  // namespace fixtures
