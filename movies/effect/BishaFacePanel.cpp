/*
 * Draws the band anew on each of eight frames, from nothing on the first to full size on the last,
 * and stops at both ends. The two portrait slots are there throughout and do not move with it.
 */
#include "BishaFacePanel.h"

#include "FaceSlot.h"
#include "Pen.h"

namespace fx {

namespace {

constexpr int kFrames = 8;
constexpr double kSlotY = 0;

}  // namespace

BishaFacePanel::BishaFacePanel() : MovieClip(kFrames) {
    place<FaceSlot>(1, kFrames, "facemc1").at(40, kSlotY);
    place<FaceSlot>(1, kFrames, "facemc2").at(506, kSlotY);
    frame(1, [this] {
        stop();
        paint(1);
    });
    for (int f = 2; f < kFrames; ++f) frame(f, [this, f] { paint(f); });
    frame(kFrames, [this] {
        stop();
        paint(kFrames);
    });
}

void BishaFacePanel::paint(int frame) {
    graphics.clear();
    if (frame == 1) return;
    // Runs from 1/7 on frame 2 to 1 on frame 8, where the band reaches from -10 to 190.
    const double shown = double(frame - 1) / (kFrames - 1);
    Pen pen(graphics);
    // The band opens from the middle line outward.
    const double half = 100 * shown;
    pen.rect(0, 90 - half, 800, half * 2, 0x182848, 0.85);
    pen.rect(0, 90 - half - 4, 800 * shown, 4, 0xFFC83C, 1);
    // The lower edge line grows from the right, the upper one from the left.
    pen.rect(800 * (1 - shown), 90 + half, 800 * shown, 4, 0xFFC83C, 1);
}

}  // namespace fx
