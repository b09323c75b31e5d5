#pragma once
// Helpers of the touch pads: centimetres to device pixels through the screen's dots per
// inch, the common picture scale, placing a button from centimetres, and making buttons
// from the pad pictures (scaled, with the touch-pad settings' opacity).
//
//   ScreenPadUtils::scale = ScreenPadUtils::pictureScale(screenHeight);
//   auto jump = ScreenPadUtils::getButton(ScreenPadAsset::JUMP);
//   ScreenPadUtils::placeByCm(*jump, {.right = 0.5, .bottom = 2.2, .margin = 0.2});
#include <memory>
#include <string_view>

#include "mob/screenpad/ScreenPadArrow.h"
#include "mob/screenpad/ScreenPadBtn.h"

namespace qarn {

class ScreenPadUtils {
public:
    // The scale of every pad picture: 1 until the touch router sets it (pictureScale).
    static inline double scale = 1;
    // The landscape height of the phone screens the pictures and the presets' distances
    // in centimetres are made for.
    static constexpr double PHONE_HEIGHT_CM = 6.5;

    // The device screen height / 600, as on a phone; a taller screen (a tablet, the desktop
    // window) shows the pictures at the size in centimetres a phone gives them, so that the
    // presets' distances keep the buttons apart and off the fighters.
    static double pictureScale(double screenHeight);

    // The scales a button may take, from the layout editor's zoom or a saved layout: from
    // MIN_SCALE up to MAX_ZOOM times `scale`, at which the largest picture still fits the
    // screen's height.
    static constexpr double MIN_SCALE = 0.1;
    static constexpr double MAX_ZOOM = 2;
    static double boundScale(double v);
    // Moves a picture that reaches past an edge of the landscape screen back onto it.
    static void keepOnScreen(rt::DisplayObject& picture);

    // cm × the screen's dots per inch / 2.54, by the current runtime's capabilities.
    static double cm2pixel(double cm);

    // A button's place in centimetres from the screen's edges; 0 means not given.
    struct CmPlace {
        double left = 0, top = 0, right = 0, bottom = 0, margin = 0;
    };
    // Places the picture on the landscape screen (ScreenScaler::FULL_SCREEN_SIZE): x from
    // the left edge, y from the top, or from the right and bottom edges when those are
    // given (they win), 0 when neither is; the margin becomes areaAdd. The hit area is
    // left for the pad's initArea once every button stands.
    static void placeByCm(ScreenPadBtnBase& button, const CmPlace& place);

    // A new direction pad or plain button showing a new copy of the named picture, scaled
    // by `scale`, at the touch-pad opacity, initialised; none for an unknown picture.
    static ScreenPadArrowPtr getArrow(std::string_view picture);
    static ScreenPadBtnPtr getButton(std::string_view picture);
};

}  // namespace qarn
