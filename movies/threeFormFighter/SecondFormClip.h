#pragma once
// The three-form fighter's second-form character clip (`mc` of root frame 3): an armoured
// brawler's moves on one timeline of 1121 frames. Its idle frame writes the shared
// hit-stop times and, with the walk and three more frames, puts armour on without its
// glow. In the pocket space its second skill, second special and super branch into
// "砍技20", "招20" and the finisher "铠灵", which hits the opponent at once with "zn",
// pins it, works the camera and ends the pocket space. Two moves return to the first form.
#include "FormClip.h"

namespace threeFormFighter {

class SecondFormClip : public FormClip {
public:
    RT_CLASS("threeFormFighter::SecondFormClip")
    SecondFormClip();

private:
    // Armour on without the glow that turning it on starts.
    kit::Step armour() const;
};

}  // namespace threeFormFighter
