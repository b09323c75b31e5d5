#pragma once
// The fraction of a file that a platform progress event reports: bytes loaded over bytes
// in total, from an rt::ProgressEvent (sounds, text files) or from the bytesLoaded and
// bytesTotal fields of a movie loader's event; 0 while the total is unknown.
//
//   sound->addEventListener(rt::Event::PROGRESS, [](rt::Event& e) { bar(lumo::LoadProgress::fraction(e)); });
#include "rt/Event.h"
#include "rt/Object.h"

namespace lumo {

class LoadProgress : public rt::Object {
public:
    RT_CLASS("net.korrin.lumo.loader::LoadProgress")

    static double fraction(const rt::Event& progress);
};

}  // namespace lumo
