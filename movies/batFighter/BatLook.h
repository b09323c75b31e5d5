#pragma once
// How the bat fighter looks: a tall, narrow duellist of the night in a long plum coat
// with a high collar and a short cape, a close cowl with two tall bat's ears over silver
// hair worn long, pale skin, cyan-lit eyes, tall boots and a slim straight sword; and the key poses his clip is drawn from. The
// companion-form moves use the same poses (the companion itself is a clip of its own).
#include <cstdint>
#include <string>

#include "Figure.h"
#include "Pose.h"
#include "PoseSet.h"

namespace batFighter {

struct BatLook {
    static kit::Build build();
    static kit::Figure figure();
    static kit::Figure companionFormFigure();
    // The labels of the companion form's moves ("超..." but the transformation "超必杀").
    static bool companionFormMove(const std::string& label);
    static kit::PoseSet stock();
    // The firefly light of his sword and his companion, the blood-red of his heavy cuts and
    // the dark of his trail.
    static constexpr uint32_t glowColor = 0x5AF0E0;
    static constexpr uint32_t bloodColor = 0xC0203A;
    static constexpr uint32_t duskColor = 0x3A2A60;

    static kit::Pose stance();
    static kit::Pose stride(bool frontLegAhead);
    static kit::Pose dash();
    static kit::Pose guard();
    static kit::Pose crouch();
    static kit::Pose tuck();
    static kit::Pose hop();
    static kit::Pose windUp();
    static kit::Pose cut();
    static kit::Pose backCut();
    static kit::Pose thrust();
    static kit::Pose rising();
    static kit::Pose dive();
    static kit::Pose grab();
    static kit::Pose gather();
    static kit::Pose hurt();
    static kit::Pose lying();
    static kit::Pose salute();
    static kit::Pose slump();
};

}  // namespace batFighter
