/*
 * Turns a number into padded decimal text and rebuilds the row of child clips from it, one clip
 * per character.
 */
#include "lumo/display/MCNumber.h"

#include <string>

#include "rt/ScriptError.h"
#include "rt/Value.h"

namespace lumo {

MCNumber::MCNumber(rt::ClassPtr mc, double number, int32_t startFrameIn, double mcWidthIn, uint32_t bits)
    : mcWidth(mcWidthIn), startFrame(startFrameIn), mc_(std::move(mc)), initial_(number), bits_(bits) {}

void MCNumber::init() { setNumber(initial_); }

void MCNumber::setNumber(double n) {
    number_ = rt::Value(n).toUint();
    for (const auto& clip : digits_) removeChild(clip);
    digits_.clear();

    std::string digits = std::to_string(number_);
    // 420 with ten digits gets seven zeros in front; a number longer than the minimum is kept
    // whole.
    if (digits.size() < bits_) digits.insert(0, bits_ - digits.size(), '0');
    double nextX = 0;
    for (char d : digits) {
        auto clip = mc_ ? mc_->newInstanceAs<rt::MovieClip>() : nullptr;
        if (!clip) throw rt::ScriptError("MCNumber: the digit class makes no clips");
        clip->gotoAndStop(startFrame + (d - '0'));
        clip->x = nextX;
        addChild(clip);
        digits_.push_back(clip);
        // The width is read after gotoAndStop, so it is that of the frame showing this digit.
        nextX += mcWidth == -1 ? clip->width() : mcWidth;
    }
}

}  // namespace lumo
