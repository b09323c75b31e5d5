#pragma once
// What a figure carries: the weapon of its build in the front hand (a blade, staff,
// spear, axe, greatsword, scythe, hammer, claws, fan, bow or a glowing orb; daggers in
// both hands) along the pose's weapon angle, and a shield on the back arm. Blades and
// heads take the weapon colour, hafts, guards and tassels the trim, the shield the metal.
namespace kit {

struct FigureSketch;

class FigureGear {
public:
    // The dagger of the back hand, before the torso.
    static void backHand(FigureSketch& k);
    // The shield on the back arm: drawn behind the torso, or over it when the arm is
    // forward (`overTorso`).
    static void shield(FigureSketch& k, bool overTorso);
    // The weapon of the front hand, before the front arm that grips it.
    static void frontHand(FigureSketch& k);
    // What shows over the front hand's grip (the front dagger).
    static void overFrontHand(FigureSketch& k);
};

}  // namespace kit
