#pragma once
// The head of a figure: neck, skull, face (eyes, brows, nose, mouth, beard, mask or
// visor, marks) in the pose's expression, hair, headgear, ears and horns. Hoods and
// helmets hide the hair they cover; a muzzle replaces the nose. Colours: hood, cowl and
// hat the second cloth, helmet the metal with a trim crest, band and crown the trim,
// mask the second cloth, animal ears the skin (fur).
namespace kit {

struct FigureSketch;

class FigureHead {
public:
    static void paint(FigureSketch& k);

private:
    static void backHair(FigureSketch& k);
    static void cap(FigureSketch& k);
    static void face(FigureSketch& k);
    static void eye(FigureSketch& k, double x, double size);
    static void headgear(FigureSketch& k);
    static void ears(FigureSketch& k, bool near);
    static void horns(FigureSketch& k);
};

}  // namespace kit
