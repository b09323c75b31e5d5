#pragma once
// What a character wears, part by part. The cloth takes the palette's colours: the top,
// sleeves, robe, coat or skirt the main colour, trousers and cape the second, belts,
// hems and cuffs the trim, armour the metal and boots and gloves the leather. Long cloth
// (robe, coat tails, cape, scarf, sash) swings back with the pose's `cloak`.
//
//   {.lower = Costume::Lower::Robe, .sleeves = Costume::Sleeves::Wide, .belt = Costume::Belt::Sash}
namespace kit {

struct Costume {
    enum class Lower {
        Trousers,  // the legs in the second colour
        Shorts,    // trousers to the knee, bare shins
        Skirt,     // a short flared skirt over the trousers
        Robe,      // a long robe to the ankles, slit along each leg
        Coat,      // coat tails to the knees, open at the front
        Hakama,    // wide pleated trousers, one broad panel a leg
    };
    enum class Sleeves { Full, Short, Bare, Wide };
    enum class Armour {
        None,
        Light,  // shoulder plates and bracers
        Plate,  // a breastplate, pauldrons, bracers and greaves
    };
    enum class Belt { None, Band, Sash, Rope };
    enum class Collar { None, High, Fur };

    Lower lower = Lower::Trousers;
    Sleeves sleeves = Sleeves::Full;
    Armour armour = Armour::None;
    Belt belt = Belt::Band;
    Collar collar = Collar::None;
    double cape = 0;      // a cape down the back, its length a share of the height (0 none)
    bool scarf = false;   // a scarf at the neck, its end trailing
    bool boots = false;   // tall boots (else shoes)
    bool gloves = false;
    bool barefoot = false;
    bool stripes = false; // dark stripes over skin and fur, in the hair colour
};

}  // namespace kit
