/*
 * Plays a record's frames on a single bitmap. start takes hold of the frames and draws the first,
 * renderAnimate advances the cursor and draws through drawFrame, and remove runs the end calls and
 * lets the frames go, so a view needs start again before it is reused. Pixels belong to the record
 * and are shared, so they are packed here and never disposed.
 */
#include "views/effects/EffectView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ctrl/EffectCtrl.h"
#include "ctrl/SoundCtrl.h"
#include "data/EffectModel.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/BlendMode.h"
#include "rt/Random.h"

namespace qarn {

EffectView::EffectView(EffectVOPtr record)
    : display(rt::make<rt::Bitmap>(nullptr, rt::PixelSnapping::Auto, EffectCtrl::EFFECT_SMOOTHING)),
      data(std::move(record)) {
    display->blendMode = rt::blendModeFromText(data->blendMode);
}

void EffectView::start(double x, double y, int direct) {
    // The record's frames drawn (when the table had let them go) and held while it shows.
    EffectModel::I()->ready(*data);
    frames_ = data->bitmapDataCache;
    labels_ = data->frameLabelCache;
    originX_ = x;
    originY_ = y;
    cursor_ = 0;
    // A randomly turned effect ignores the given direction: it gets a whole angle from 0 to 359
    // and is not mirrored.
    if (data->randRotate) {
        rotation_ = static_cast<int>(rt::random() * 360);
        direction_ = 1;
    } else {
        rotation_ = 0;
        direction_ = direct;
    }
    display->rotation = rotation_;
    display->scaleX = direction_;
    if (data->sound) SoundCtrl::I()->playEffectSound(*data->sound);
    drawFrame(cursor_);
    isActive = true;
}

void EffectView::setPos(double x, double y) {
    originX_ = x;
    originY_ = y;
}

void EffectView::renderAnimate() {
    if (destroyed_) return;
    const int n = frames_ ? static_cast<int>(frames_->size()) : 0;
    if (loopPlay) {
        if (cursor_ >= n - 1) cursor_ = 0;
    } else {
        // The end is reached at index n - 1. With 5 frames the ticks draw 0 to 3, and the fifth
        // tick ends the view or, under a hold, starts again at 0. Without frames the first tick
        // ends it.
        if (cursor_ >= n - 1) {
            if (holdFrame == -1) {
                remove();
                return;
            }
            cursor_ = 0;
        }
        // The count is tested before it drops: a hold of 2 draws on two ticks and ends on the
        // third. It returns to -1 so that a reused view starts without a hold.
        if (holdFrame != -1 && holdFrame-- <= 0) {
            holdFrame = -1;
            remove();
            return;
        }
    }
    if (labels_) {
        auto label = labels_->find(cursor_);
        // A frame labelled "loop" is not drawn; the cursor jumps back to index 1, leaving frame 0
        // as a lead-in.
        if (label != labels_->end() && label->second == "loop") cursor_ = 1;
    }
    drawFrame(cursor_);
    ++cursor_;
}

void EffectView::playFrom(std::string_view label) {
    if (!labels_) return;
    for (const auto& [frame, name] : *labels_)
        if (name == label) {
            cursor_ = frame;
            return;
        }
}

void EffectView::addRemoveBack(const RemoveBack& back) {
    // Compares pointers, not behaviour: two separately made calls with the same body are both
    // kept.
    if (back && std::find(removeBacks_.begin(), removeBacks_.end(), back) == removeBacks_.end())
        removeBacks_.push_back(back);
}

void EffectView::remove() {
    isActive = false;
    // The list is moved out first, so an end call can register another one without disturbing this
    // loop. isActive is already false, so an end call that uses destory does not enter remove
    // again.
    auto backs = std::move(removeBacks_);
    removeBacks_.clear();
    for (auto& back : backs) (*back)(*this);
    if (auto parent = display->parent()) parent->removeChild(display);
    // Its last picture is held (a pooled view) packed, and so are the frames it did not
    // come to (drawn for it, they were left unpacked).
    if (display->bitmapData && !display->bitmapData->disposed()) display->bitmapData->pack();
    if (frames_)
        for (const auto& frame : *frames_)
            if (frame && frame->bitmapData && !frame->bitmapData->disposed()) frame->bitmapData->pack();
    frames_.reset();
    labels_.reset();
}

void EffectView::destory() {
    destroyed_ = true;
    if (isActive) remove();
    display->bitmapData.reset();
}

void EffectView::showing(rt::BitmapDataPtr picture) {
    // The record's frames are kept packed; the one shown before is packed again.
    if (display->bitmapData && display->bitmapData != picture && !display->bitmapData->disposed())
        display->bitmapData->pack();
    display->bitmapData = std::move(picture);
}

void EffectView::drawFrame(int index) {
    const auto& frames = frames_;
    if (!frames || index < 0 || index >= static_cast<int>(frames->size()) || !(*frames)[index]) {
        // An empty frame shows nothing (a pooled view still holds its last picture).
        showing(nullptr);
        return;
    }
    const auto& frame = *(*frames)[index];
    showing(frame.bitmapData);
    // The frame's offset turns with the picture around the origin: at 90 degrees an offset of (10,
    // 0) becomes (0, 10).
    if (rotation_ != 0) {
        const double a = rotation_ * std::numbers::pi / 180;
        display->x = originX_ + frame.offsetX * std::cos(a) - frame.offsetY * std::sin(a);
        display->y = originY_ + frame.offsetX * std::sin(a) + frame.offsetY * std::cos(a);
    } else {
        // Mirroring flips the horizontal offset as well: -30 facing right becomes +30 facing left.
        display->x = originX_ + frame.offsetX * direction_;
        display->y = originY_ + frame.offsetY;
    }
}

}  // namespace qarn
