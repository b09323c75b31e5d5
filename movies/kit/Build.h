#pragma once
// Everything about one character's look but its colours: its body type, face, hair and
// headgear, costume, what grows from it (ears, horns, tail, wings) and what it carries.
// Two characters with different builds read apart in silhouette even in the same pose.
//
//   kit::Build{.body = kit::Body::brawny(),
//              .face = {.brows = kit::Face::Brows::Thick, .beard = kit::Face::Beard::Short},
//              .hair = kit::Build::Hair::Topknot,
//              .costume = {.lower = kit::Costume::Lower::Hakama, .armour = kit::Costume::Armour::Light},
//              .weapon = kit::Build::Weapon::Greatsword};
#include "Body.h"
#include "Costume.h"
#include "Face.h"

namespace kit {

struct Build {
    enum class Hair { None, Short, Spiky, Long, Topknot, Ponytail, Mohawk, Mane, Braid, Buns };
    enum class Headgear {
        None,
        Hood,    // a cloth hood over head and neck
        Cowl,    // a close hood with two tall ears
        Helmet,  // a metal helm with a crest
        Hat,     // a wide conical hat
        Band,    // a headband whose two tails trail
        Crown,
    };
    enum class Ears { None, Pointed, Cat, Round, Bat };
    enum class Horns { None, Short, Curved, Long };
    enum class Tail { None, Cat, Bushy, Lizard };
    enum class Wings { None, Bat, Feather };
    enum class Weapon {
        None, Blade, Staff, Claws, Hammer, Orb, Daggers,  // daggers: one in each hand
        Spear, Axe, Greatsword, Scythe, Fan, Bow,
    };

    Body body{};
    Face face{};
    Hair hair = Hair::Short;
    Headgear headgear = Headgear::None;
    Costume costume{};
    Ears ears = Ears::None;
    Horns horns = Horns::None;
    Tail tail = Tail::None;
    Wings wings = Wings::None;
    Weapon weapon = Weapon::None;
    double weaponLength = 40;  // pixels at scale 1 from the grip
    bool shield = false;       // a round shield on the back arm
};

}  // namespace kit
