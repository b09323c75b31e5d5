#pragma once
// A picture of a character's whole figure in one of its named poses, "ready" (its fighting
// stance), "win" (its victory) or "lose" (beaten): the figure facing +x, standing on the
// picture's bottom edge in the middle and as large as the picture lets it, on a
// transparent ground. A root offers it beside its portrait through the hook
// `figurePicture(width, height, pose)` (FacePicture::offer), which the build's picture
// tool calls for the stage-won pictures and the title's key art:
//
//   kit::FacePicture::offer(*this, [] { return dodgeFigure(); }, {{"win", raise()}, {"lose", slump()}});
#include <map>
#include <string>
#include <string_view>

#include "Figure.h"
#include "Pose.h"
#include "rt/BitmapData.h"

namespace kit {

class FigurePicture : public rt::BitmapData {
public:
    static constexpr std::string_view kHook = "figurePicture";
    using Poses = std::map<std::string, Pose, std::less<>>;

    FigurePicture(const Figure& figure, const Pose& pose, double width, double height);

    // The pose of that name: the character's own when `own` has it, else the stock one its
    // build gives (PoseSet: "win", "lose", and its guard for "ready" or any other name).
    static Pose named(const Figure& figure, std::string_view name, const Poses& own = {});
};

}  // namespace kit
