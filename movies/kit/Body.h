#pragma once
// A body type: how tall a character stands and how heavily it is built, and the shape of
// its parts against that. Every length of the figure follows from it, so a giant is big
// and a small fighter small in the same style, and two types read apart in silhouette.
//
//   {.body = kit::Body::giant()}                      // a named type
//   {.body = {.height = 128, .bulk = 1.3, .legs = 0.9}}  // or one's own
namespace kit {

struct Body {
    double height = 110;    // feet to crown standing, in pixels at the placement's scale 1
    double bulk = 1;        // 0.7 wiry, 1 average, 1.5 heavy: the thickness of limbs and torso
    double head = 1;        // the head's size against the average's
    double legs = 1;        // the legs' share of the height
    double shoulders = 1;   // breadth of the chest
    double hips = 1;
    double arms = 1;        // arm length
    double belly = 0;       // 0 flat, 1 a full paunch
    bool fours = false;     // stands on all fours: the hands are front paws on the ground

    static Body average() { return {}; }
    static Body slender() { return {.height = 116, .bulk = 0.78, .head = 0.95, .legs = 1.08, .shoulders = 0.9, .hips = 0.95}; }
    static Body athletic() { return {.height = 114, .bulk = 1.05, .shoulders = 1.12, .hips = 0.92}; }
    static Body brawny() { return {.height = 122, .bulk = 1.35, .head = 0.9, .legs = 0.95, .shoulders = 1.3, .arms = 1.08}; }
    static Body heavy() { return {.height = 118, .bulk = 1.6, .head = 0.95, .legs = 0.85, .shoulders = 1.2, .hips = 1.3, .belly = 1}; }
    static Body giant() { return {.height = 178, .bulk = 1.55, .head = 0.78, .legs = 0.95, .shoulders = 1.35, .hips = 1.1, .arms = 1.12}; }
    static Body small() { return {.height = 78, .bulk = 0.9, .head = 1.35, .legs = 0.85, .shoulders = 0.9}; }
    static Body squat() { return {.height = 86, .bulk = 1.45, .head = 1.1, .legs = 0.7, .shoulders = 1.25, .hips = 1.15, .arms = 0.95}; }
    static Body beast() { return {.height = 96, .bulk = 1.3, .head = 1.05, .legs = 1.1, .shoulders = 1.2, .arms = 1.1, .fours = true}; }
};

}  // namespace kit
