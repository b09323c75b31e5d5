#pragma once
// The proportions of one character, in pixels: the lengths and widths of its parts and
// what it wears and carries. Two characters with different builds read apart even in the
// same pose.
namespace kit {

struct Build {
    enum class Hair { None, Short, Spiky, Long, Topknot, Hood };
    enum class Weapon { None, Blade, Staff, Claws, Hammer, Orb, Daggers };

    double headR = 11;
    double neck = 4;
    double torso = 34;
    double shoulderW = 26;
    double hipW = 18;
    double upperArm = 20;
    double foreArm = 18;
    double thigh = 24;
    double shin = 24;
    double limbW = 8;   // thickness of the upper limbs; the lower ones taper from it
    double handR = 4.5;
    Hair hair = Hair::Short;
    double cloak = 0;   // length of a cloak down the back; 0 for none
    Weapon weapon = Weapon::None;
    double weaponLength = 40;
    bool sash = false;  // a cloth tail at the belt
};

}  // namespace kit
