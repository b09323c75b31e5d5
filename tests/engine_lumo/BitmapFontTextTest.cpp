/*
 * Checks a text object that shows strings as pictures taken from a bitmap font. Each case sets a
 * text, and most then tint, restore or dispose it, comparing the picture on show with one the font
 * renders itself or with a clone taken earlier. The cases rest on one rule: a null tint brings
 * back the untinted picture of the current text, however many tints were laid on it.
 */
#include <gtest/gtest.h>

#include "LumoTestSupport.h"
#include "lumo/display/BitmapFontText.h"
#include "rt/Object.h"

using lumo::BitmapFontText;

namespace {

// Applying this twice differs from applying it once: red falls to a quarter instead of a half.
// That lets the tests tell a doubled tint from a single one.
const rt::ColorTransform kTint{.redMultiplier = 0.5, .greenMultiplier = 0.2, .blueOffset = 40};

// Works on a clone, so the picture passed in stays usable as the untinted reference.
std::shared_ptr<rt::BitmapData> tintedOnce(const rt::BitmapData& picture) {
    auto copy = picture.clone();
    copy->colorTransform(copy->rect(), kTint);
    return copy;
}

}  // namespace

TEST(BitmapFontText, TextShowsItsPictureAtItsOwnWidth) {
    auto font = gameFont();
    auto text = rt::make<BitmapFontText>(font);
    EXPECT_EQ(text->bitmapData, nullptr);
    // Both scales start away from 1 to show that setText() resets only the horizontal one.
    text->scaleX = 2;
    text->scaleY = 3;
    text->setText("PLAY");
    ASSERT_NE(text->bitmapData, nullptr);
    EXPECT_TRUE(text->bitmapData->equals(*font->translate("PLAY")));
    EXPECT_TRUE(text->smoothing);
    EXPECT_EQ(text->text(), "PLAY");
    EXPECT_DOUBLE_EQ(text->scaleX, 1);
    EXPECT_DOUBLE_EQ(text->scaleY, 3);
    EXPECT_DOUBLE_EQ(text->width(), text->bitmapData->width());

    auto fontless = rt::make<BitmapFontText>(nullptr);  // the font failed to load
    fontless->setText("PLAY");
    EXPECT_EQ(fontless->bitmapData, nullptr);
}

TEST(BitmapFontText, TintsAreTakenBackToTheUntintedPicture) {
    auto text = rt::make<BitmapFontText>(gameFont());
    text->setText("AB");
    auto original = text->bitmapData->clone();
    auto once = tintedOnce(*original);
    ASSERT_FALSE(once->equals(*original));

    auto untouched = text->bitmapData;
    text->colorTransform(std::nullopt);  // nothing to take back
    EXPECT_EQ(text->bitmapData, untouched);

    text->colorTransform(kTint);
    text->colorTransform(std::nullopt);
    EXPECT_TRUE(text->bitmapData->equals(*original));
    text->colorTransform(kTint);
    EXPECT_TRUE(text->bitmapData->equals(*once));  // tinted once, not twice

    text->colorTransform(kTint);  // without a restore, on top of the first
    EXPECT_TRUE(text->bitmapData->equals(*tintedOnce(*once)));
    text->colorTransform(std::nullopt);
    EXPECT_TRUE(text->bitmapData->equals(*original));
}

TEST(BitmapFontText, NewTextAfterATintRestoresToTheNewText) {
    auto font = gameFont();
    auto text = rt::make<BitmapFontText>(font);
    text->setText("AB");
    text->colorTransform(kTint);
    text->setText("CD");
    text->colorTransform(std::nullopt);
    EXPECT_TRUE(text->bitmapData->equals(*font->translate("CD")));
}

TEST(BitmapFontText, DisposeLetsGoOfBothPictures) {
    auto text = rt::make<BitmapFontText>(gameFont());
    text->dispose();  // never had a text
    text->setText("AB");
    text->colorTransform(kTint);
    // A weak pointer does not keep the picture alive, so it expires only if dispose() dropped the
    // last owner.
    std::weak_ptr<rt::BitmapData> shown = text->bitmapData;
    text->dispose();
    EXPECT_EQ(text->bitmapData, nullptr);
    EXPECT_TRUE(shown.expired());
    text->colorTransform(std::nullopt);  // the untinted copy went too
    EXPECT_EQ(text->bitmapData, nullptr);
}
