#pragma once
// One option of a room dialog row: its clip ("ckmc", frame 1 unselected, frame 2
// selected) and the option it stands for.
#include <memory>
#include <string>

#include "rt/MovieClip.h"

namespace qarn {

class InsCheckMc {
public:
    // An option of a room rule: its Chinese and English names and its value.
    struct Option {
        std::string cn;
        std::string en;
        int value = 0;
    };

    explicit InsCheckMc(Option option);

    rt::MovieClipPtr ui;
    Option data;

    void selected(bool v);
};

using InsCheckMcPtr = std::shared_ptr<InsCheckMc>;

}  // namespace qarn
