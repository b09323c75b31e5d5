#pragma once
// A small timeline for the first scene: a lamp that goes red, amber and green on labelled
// spans of a 90-frame clip, each span placing its own lamp child, and frame scripts that
// write the current label into a caption.
#include "rt/MovieClip.h"

class SignalClip : public rt::MovieClip {
public:
    RT_CLASS("demo::SignalClip")
    SignalClip();
};
