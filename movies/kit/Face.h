#pragma once
// A face: the shape of the eyes, brows and mouth and what covers or marks it, drawn on
// the side of the head the figure faces (or turned to the viewer in a portrait). The
// expression a pose asks for changes the eyes, brows and mouth of any face alike.
namespace kit {

enum class Expression {
    Neutral,
    Fierce,  // an attack's shout: brows down, mouth open
    Hurt,    // eyes shut tight, mouth gasping
    Win,     // a confident smile
    Lose,    // dazed: eyes half shut, mouth slack
};

struct Face {
    enum class Eyes { Round, Narrow, Sharp, Glow };  // Glow: lit eyes without pupils
    enum class Brows { Plain, Thick, Slanted, None };
    enum class Beard { None, Stubble, Moustache, Short, Long };
    enum class Cover { None, Mask, Visor };           // a cloth over mouth and nose, or a slit visor

    Eyes eyes = Eyes::Round;
    Brows brows = Brows::Plain;
    Beard beard = Beard::None;
    Cover cover = Cover::None;
    bool muzzle = false;  // a beast's snout and nose
    bool fangs = false;
    bool scar = false;    // across the near eye
    bool paint = false;   // two stripes of war paint under the eye, in the trim colour
};

}  // namespace kit
