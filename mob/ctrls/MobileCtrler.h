#pragma once
// Pauses and resumes the app: when the system sends it to the background (or the window
// loses its focus) and back, and while a full-screen advert shows. A pause stops the
// frames, opens a running fight's pause menu, pauses the music and tells the analytics
// and the advert SDK; a resume undoes all but the fight, whose pause menu stays open for
// the player. During a LAN match the fight and its frames run on through a pause, as the
// other side does. The advert pause shows a dimming overlay that any touch ends.
//
//   MobileCtrler::I()->pause();       // the app was deactivated
//   MobileCtrler::I()->resume();
#include <memory>

#include "mob/views/AdPauseView.h"
#include "rt/Object.h"

namespace qarn {

class MobileCtrler : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.mob.ctrls::MobileCtrler")

    static const std::shared_ptr<MobileCtrler>& I();

    bool isAdPause = false;

    void pause();
    void resume();
    // Shows the overlay over the whole screen and pauses the fight (with its menu) and the
    // music; nothing while already in the advert pause.
    void adPause();
    // Takes the overlay off and resumes the music and the fight; nothing unless in the
    // advert pause.
    void adResume();

private:
    AdPauseViewPtr view_;
    // The engine's frame dispatch stands still between pause and resume; the resume
    // gives it back the state it had.
    bool runtimePaused_ = false;
    bool renderBeforePause_ = true;
};

}  // namespace qarn
