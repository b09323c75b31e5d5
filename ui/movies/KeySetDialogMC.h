#pragma once
// "key_set_dialog_mc", the "press a key" prompt: a dimmed screen with a panel in the
// middle. `ct_msg` holds the request line, `ct_keyname` the action's name (both centred
// on their origin by the code), and `txt` the Chinese request. One frame, standing still.
#include "rt/MovieClip.h"

namespace qarn::uimovies {

class KeySetDialogMC : public rt::MovieClip {
public:
    RT_CLASS("key_set_dialog_mc")
    KeySetDialogMC();
};

}  // namespace qarn::uimovies
