#pragma once
// A whole number shown as a row of digit clips: each digit is a new clip of one class,
// stopped on the frame of that digit (startFrame for 0, startFrame + 9 for 9). Made with
// rt::make, which shows the first number.
//
//   auto score = rt::make<lumo::MCNumber>(rt::Class::of<ScoreDigit>(), 420, 1, 10, 10);
//   score->setNumber(1500);                   // "0000001500", one clip every 10 pixels
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/Class.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"

namespace lumo {

class MCNumber : public rt::Sprite {
public:
    RT_CLASS("net.korrin.lumo.display::MCNumber")
    // `bits`: the least number of digits, padded with zeros on the left.
    MCNumber(rt::ClassPtr mc, double number, int32_t startFrame = 1, double mcWidth = -1, uint32_t bits = 0);
    void init();

    // The advance from one digit to the next; -1: each clip's own width.
    double mcWidth;
    // The frame that shows the digit 0.
    int32_t startFrame;

    uint32_t number() const { return number_; }
    // Cut to a whole number and wrapped to 32 bits unsigned (-1 shows 4294967295); the
    // digit clips are built anew. Raises rt::ScriptError when the class makes no clips.
    void setNumber(double n);

private:
    rt::ClassPtr mc_;
    double initial_;
    uint32_t number_ = 0;
    uint32_t bits_;
    std::vector<rt::MovieClipPtr> digits_;
};

using MCNumberPtr = std::shared_ptr<MCNumber>;

}  // namespace lumo
