/*
 * Sizes and places the pad pictures in device pixels, from lengths in centimetres and the screen's
 * dots per inch. The shared `scale` is read whenever a button is made or a zoom is bounded, so it
 * has to be set before the pads are built. The conversions need a current runtime and throw
 * without one.
 */
#include "mob/screenpad/ScreenPadUtils.h"

#include <algorithm>
#include <cmath>

#include "core/GameConfig.h"
#include "mob/data/ExtendConfig.h"
#include "mob/screenpad/ScreenPadAsset.h"
#include "mob/utils/ScreenScaler.h"
#include "rt/Capabilities.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"

namespace qarn {

namespace {

// A new control of type T with the picture, dressed as every pad button is.
template <class T>
std::shared_ptr<T> make(std::string_view pictureName) {
    auto picture = ScreenPadAsset::picture(pictureName);
    if (!picture) return nullptr;
    auto button = std::make_shared<T>(rt::make<rt::Bitmap>(picture, rt::PixelSnapping::Auto, true));
    button->display->scaleX = button->display->scaleY = ScreenPadUtils::scale;
    button->display->alpha = ExtendConfig::I()->screenPadConfig->joyAlpha;
    button->init();
    return button;
}

}  // namespace

double ScreenPadUtils::cm2pixel(double cm) {
    auto* runtime = rt::Runtime::current();
    if (!runtime) throw rt::ScriptError("ScreenPadUtils.cm2pixel : no runtime");
    // At 254 dots per inch, 0.5 cm is 0.5 × 254 / 2.54 = 50 pixels.
    return cm * runtime->service<rt::Capabilities>().screenDPI / 2.54;
}

double ScreenPadUtils::pictureScale(double screenHeight) {
    const double design = GameConfig::GAME_SIZE.y;
    // With a design height of 600 and 254 dots per inch, the phone height is 650 pixels: a 480
    // pixel screen gives 480 / 600 = 0.8, a 1200 pixel one stops at 650 / 600, about 1.08.
    return std::min(screenHeight, cm2pixel(PHONE_HEIGHT_CM)) / design;
}

void ScreenPadUtils::placeByCm(ScreenPadBtnBase& button, const CmPlace& place) {
    rt::Point screen = ScreenScaler::FULL_SCREEN_SIZE();
    auto& picture = *button.display;
    picture.x = place.left != 0 ? cm2pixel(place.left) : 0;
    picture.y = place.top != 0 ? cm2pixel(place.top) : 0;
    // On a screen 1000 wide, a picture 100 wide with 50 pixels to the right edge lands at x 850,
    // whatever `left` said.
    if (place.right != 0) picture.x = screen.x - picture.width() - cm2pixel(place.right);
    if (place.bottom != 0) picture.y = screen.y - picture.height() - cm2pixel(place.bottom);
    button.areaAdd = cm2pixel(place.margin);
}

double ScreenPadUtils::boundScale(double v) {
    // The upper limit never falls below MIN_SCALE, because std::clamp requires ordered bounds.
    // With scale 0.8 the range is 0.1 to 1.6.
    const double most = std::max(MIN_SCALE, MAX_ZOOM * scale);
    // NaN is caught first, since clamp's comparisons would let it through.
    return std::isnan(v) ? most : std::clamp(v, MIN_SCALE, most);
}

void ScreenPadUtils::keepOnScreen(rt::DisplayObject& picture) {
    const rt::Point screen = ScreenScaler::FULL_SCREEN_SIZE();
    // The lower limit is applied last, so a picture wider than the screen starts at 0 and
    // overhangs on the right.
    picture.x = std::max(0.0, std::min(picture.x, screen.x - picture.width()));
    picture.y = std::max(0.0, std::min(picture.y, screen.y - picture.height()));
}

ScreenPadArrowPtr ScreenPadUtils::getArrow(std::string_view picture) { return make<ScreenPadArrow>(picture); }

ScreenPadBtnPtr ScreenPadUtils::getButton(std::string_view picture) { return make<ScreenPadBtn>(picture); }

}  // namespace qarn
