/*
 * Draws a figure's portrait into a bitmap, and gives a root object the hooks through which callers
 * ask for portraits, posed figures and the palette. Each hook calls the figure function again, so
 * a picture shows the figure as it is when asked for. Kinds pass as text and are mapped to
 * portraits on the way.
 */
#include "FacePicture.h"

#include <optional>
#include <string>
#include <utility>

#include "rt/Object.h"
#include "rt/ScriptError.h"
#include "rt/Shape.h"

namespace kit {

FacePicture::FacePicture(const Figure& figure, Figure::Portrait kind, double width, double height)
    : BitmapData(width, height, true, 0) {
    // The bust runs past the frame below; the picture cuts it at its edge.
    rt::Shape face;
    figure.paintPortrait(face.graphics, width, height, kind);
    draw(face);
}

FacePicture::FacePicture(const Figure& figure, bool superFace, double width, double height)
    : FacePicture(figure, superFace ? Figure::Portrait::Super : Figure::Portrait::Select, width, height) {}

// The match is exact, and "face" and "big" give the same portrait, differing only in the size
// asked for.
Figure::Portrait FacePicture::kindOf(std::string_view catalogueKind) {
    if (catalogueKind == "face" || catalogueKind == "big") return Figure::Portrait::Select;
    if (catalogueKind == "bar") return Figure::Portrait::Bar;
    if (catalogueKind == "win") return Figure::Portrait::Win;
    if (catalogueKind == "super") return Figure::Portrait::Super;
    if (catalogueKind == "lose") return Figure::Portrait::Lose;
    throw rt::ScriptError("no portrait of the kind " + std::string(catalogueKind));
}

void FacePicture::offer(rt::Object& root, std::function<Figure()> figure, FigurePicture::Poses poses) {
    // The hooks hold their own copies of `figure` and `poses`, since they run after `offer` has
    // returned.
    root.method(kHook, [figure](double width, double height, std::optional<std::string> kind) {
        // A kind left out counts as "face"; an unknown one raises its error out of the hook call,
        // before a picture is built.
        return std::make_shared<FacePicture>(figure(), kindOf(kind.value_or("face")), width, height);
    });
    root.method(FigurePicture::kHook, [figure, poses = std::move(poses)](double width, double height, std::string pose) {
        // One figure serves both the pose lookup and the drawing, so the pose belongs to the
        // figure that is painted.
        const Figure f = figure();
        return std::make_shared<FigurePicture>(f, FigurePicture::named(f, pose, poses), width, height);
    });
    root.method(kPaletteHook, [figure] {
        // The palette is taken once, so the five colours come from the same figure.
        const Palette p = figure().palette();
        auto colours = rt::make<rt::Object>();
        for (auto [name, colour] : {std::pair{"skin", p.skin}, {"hair", p.hair}, {"main", p.main}, {"second", p.second},
                                    {"trim", p.trim}})
            colours->set(name, double(colour));
        return colours;
    });
}

}  // namespace kit
