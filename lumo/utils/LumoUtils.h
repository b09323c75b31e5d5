#pragma once
// General helpers of the utility library: typed copying of plain objects onto records,
// the public-field reflection of save forms, picture snapshots of display objects, list,
// number, text and text-field helpers.
//
//   lumo::LumoUtils::setValueByObject(*hitVO, obj);   // "3.7" into an int field gives 3
//   auto save = lumo::LumoUtils::itemToObject(*keyConfig);
//   auto shot = lumo::LumoUtils::drawDisplay(mc.get());   // a bitmap of mc, content at (0, 0)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "lumo/utils/IRecord.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/BitmapFilter.h"
#include "rt/Class.h"
#include "rt/ColorTransform.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/MovieClip.h"
#include "rt/Object.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/ScriptError.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"

namespace lumo {

class LumoUtils : public rt::Object {
public:
    RT_CLASS("net.korrin.lumo.utils::LumoUtils")

    // Copies every key of the plain object `obj` onto the same-named field of `setter`,
    // converting it to the field's type. Keys the setter lacks are logged and skipped; a
    // value the field's type cannot hold raises rt::ScriptError to the caller.
    template <class T>
    static void setValueByObject(T& setter, const rt::Value& obj) {
        if constexpr (std::is_base_of_v<IRecord, T>)
            setRecordByObject(static_cast<IRecord&>(setter), obj);
        else
            setPlainByObject(setter, obj);
    }
    // A plain object of the record's public variables (objects by reference).
    static rt::ObjectPtr itemToObject(IRecord& item);
    // The names of those variables, in declaration order.
    static std::vector<std::string> getItemVaribles(IRecord& item);
    // Copies the listed keys (or every enumerable key of a plain `from`) onto `to`.
    static rt::Object& cloneValue(rt::Object& to, rt::Object& from,
                                  const std::optional<std::vector<std::string>>& keys = std::nullopt);

    // By name, as rt::Object::get: a record's field (or any declared property), else the
    // dynamic field; none when absent.
    static rt::Value getByName(rt::Object& o, std::string_view key);
    // Stores into the named field converting to its type, as rt::Object::set; a record
    // without that field raises rt::ScriptError instead of growing a dynamic field.
    static void putByName(rt::Object& o, std::string_view key, const rt::Value& v);

    // Moves n toward 0 by k without crossing it.
    static double num_wake(double n, double k);
    static double num_strong(double n, double k) { return n < 0 ? n - k : n + k; }
    // n clamped to [range.x, range.y]; for a reversed range (x above y) the lower bound is
    // tested first, so n below x gives x and anything else at least x gives y.
    static double num_fixRange(double n, const rt::Point& range);
    static void point_fixRange(rt::Point& p, const rt::Rectangle& range);
    static bool math_is_between(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }
    // For num >= 0: cut (not rounded) to `deciaml` decimals.
    static double num_decimal(double num, int deciaml = 1);
    static std::string num_toPersent(double v, int decimal = -1);
    static std::string addZeroBeforNumber(double n, int bit = 2);
    static std::string number2CN(int n);

    // Sounds inside the clip play at this volume.
    static void setMcVolume(rt::DisplayObject* mc, double volume);
    // Runs `script` each time the clip shows the frame (counted from 1; -1 is the last).
    static void addFrameScript(rt::MovieClip* mc, std::function<void()> script, int frame = -1);
    // Goes to the label and stops in the clip that has it, else in each child clip that
    // has it, depth first. An empty label does nothing.
    static void translateMC(rt::DisplayObject* mc, std::string_view label);
    // Greys the object with one colour-matrix filter; with returnOrg, removes every
    // colour-matrix filter instead and keeps the others.
    static void grayMC(rt::DisplayObject* mc, bool returnOrg = false);

    // A bitmap of `d` at its displayed size (whole pixels) filled with `fillColor`, `d`
    // drawn in its own coordinates, with fixPosition moved so that its bounds start at
    // (0, 0). None for a display under one pixel wide or high.
    static rt::BitmapPtr drawDisplay(const rt::DisplayObject* d, bool fixPosition = true, bool transparent = true,
                                     uint32_t fillColor = 0,
                                     const std::optional<rt::ColorTransform>& colorTransform = std::nullopt);
    // The pixels of `d` (drawn as drawDisplay does) through `filter`, with room for a margin
    // of filterOffset on each side: the content starts at (offset x, offset y).
    static rt::BitmapDataPtr drawBitmapFilter(const rt::DisplayObject* d, const rt::BitmapFilter& filter,
                                              bool fixPosition = true,
                                              const std::optional<rt::Point>& filterOffset = std::nullopt);
    // One picture per frame of the clip, first to last, each at the clip's size when the
    // call starts and with the same offset; one picture for any other display object.
    // The clip is left on the frame and play state it had.
    static std::vector<rt::BitmapDataPtr> getBitmapDatasByMC(rt::DisplayObject* mc);
    // A reflection: `d` moved up by `height` into a picture of d's width × height, shown
    // upside down below `d` at the given opacity.
    static rt::BitmapPtr drawInverted(const rt::DisplayObject* d, double height, double alpha = 0.3);
    // A transparent copy in which every pixel whose colour matches `color` in the upper
    // four bits of red, green and blue (mask F0F0F0) is fully transparent. The colour is
    // the pixel at (0, 0), a given colour, or the pixel at a given position.
    static rt::BitmapDataPtr transparent(const rt::BitmapData& picture);
    static rt::BitmapDataPtr transparent(const rt::BitmapData& picture, uint32_t color);
    static rt::BitmapDataPtr transparent(const rt::BitmapData& picture, int x, int y);
    static rt::BitmapDataPtr transparent(const rt::Bitmap& bitmap);

    // Removes repeated items in place, keeping the first of each, in order.
    template <class T>
    static void array_deleteSames(std::vector<T>& array) {
        std::vector<T> kept;
        for (auto& item : array)
            if (std::find(kept.begin(), kept.end(), item) == kept.end()) kept.push_back(item);
        array = std::move(kept);
    }
    template <class T>
    static bool array_hasItem(const std::vector<T>& array, const T& item) {
        return std::find(array.begin(), array.end(), item) != array.end();
    }
    template <class T>
    static bool array_push_notHas(std::vector<T>& array, const T& item) {
        if (array_hasItem(array, item)) return false;
        array.push_back(item);
        return true;
    }
    template <class T>
    static void array_pushAt(std::vector<T>& array, const T& item, size_t index) {
        array.insert(array.begin() + static_cast<std::ptrdiff_t>(std::min(index, array.size())), item);
    }
    template <class T>
    static void array_removeItem(std::vector<T>& array, const T& item) {
        auto it = std::find(array.begin(), array.end(), item);
        if (it != array.end()) array.erase(it);
    }

    // Equality with conversion: numbers, Booleans and texts compare as numbers unless both
    // are texts; none equals none; objects by identity or, against a text, by their text.
    static bool looseEquals(const rt::Value& a, const rt::Value& b);
    // Lists of objects searched by the value of one field ("portal").
    static rt::Value array_findOneByPortal(const std::vector<rt::Value>& array, std::string_view matchKey,
                                           const rt::Value& matchValue);
    static std::vector<rt::Value> array_findAllByPortal(const std::vector<rt::Value>& array, std::string_view matchKey,
                                                        const rt::Value& matchValue);
    static void array_removeByPortal(std::vector<rt::Value>& array, std::string_view matchKey,
                                     const rt::Value& matchValue);
    static int array_countItem(const std::vector<rt::Value>& array, const rt::Value& item);
    static std::vector<rt::Value> array_fixID(const std::vector<rt::Value>& array) { return array; }
    // Items whose `key` value occurs more than once, grouped by that value.
    static std::vector<std::vector<rt::Value>> array_getSamePortalItems(const std::vector<rt::Value>& array,
                                                                        std::string_view key);
    // A plain object from each `key` value (as text) to the list of its items.
    static rt::ObjectPtr array_groupByPortal(const std::vector<rt::Value>& array, std::string_view key);

    // d's position plus its parents' up to and including `to`.
    static rt::Point getToChildPoint(const rt::DisplayObject& d, const rt::DisplayObject* to);
    static void moveDisplay(const rt::DisplayObjectPtr& d, rt::DisplayObjectContainer& to, bool fixParentPoint = true);

    // Removes every child, first child first, handing each to `itemCallFunction` if given.
    static void removeAllChildren(rt::DisplayObjectContainer& d,
                                  const std::function<void(const rt::DisplayObjectPtr&)>& itemCallFunction = nullptr);
    static void sprite_removeAllChildren(rt::Sprite& sp) { removeAllChildren(sp); }
    static void removeChildByName(rt::DisplayObjectContainer& d, std::string_view name);

    static bool matchPoint(const rt::Point* a, const rt::Point* b) { return a && b && *a == *b; }
    static bool matchRectangel(const rt::Rectangle* a, const rt::Rectangle* b);
    // Normalises negative sizes of both rectangles in place, then answers their
    // intersection, or none when it is empty.
    static std::optional<rt::Rectangle> rect_is_hit(rt::Rectangle& a, rt::Rectangle& b);

    // A path's extension in lower case.
    static std::string getPostfix(std::string_view v);
    static std::string str_removePrefix(std::string_view v);
    static std::string getPrefix(std::string_view v);
    static std::string str_replaceALL(std::string_view v, std::string_view p, std::string_view repl);
    // Collects the first group of each match, removing the matched text's first
    // occurrence each time (at most 10000 times); answers them in reverse order.
    static std::vector<std::string> str_matchALL(std::string_view v, const std::string& pattern);

    // Number of bytes of the text (UTF-8) in the encoding; a character the encoding cannot
    // write counts one byte, as its replacement mark. An unknown encoding raises
    // rt::ScriptError.
    static size_t string_length(std::string_view str, const std::string& encode = "gb2312");

    // Sets the text (`nulltxt` for none) and the mouse switch; with autoSize, shrinks the
    // font until the text fits.
    static void setText(rt::TextField& txt, const std::optional<std::string>& text = std::string(),
                        bool mouseEnabled = false, std::string_view nulltxt = "null", bool autoSize = false);
    // Lowers the font size by 1 until the text fits the box (its height for a multi-line
    // field, else its width), down to 1.
    static void textFieldAutoSize(rt::TextField& txt);
    // Lays the fields out one after another, in a row (direct 0) or a column (1), each
    // auto-sized (from the left by default) and followed by `offset` pixels, starting at
    // startPos or at the first field's position.
    static void alignTexts(const std::vector<rt::TextFieldPtr>& txts, double startPos = NAN, int direct = 0,
                           std::optional<rt::TextField::AutoSize> autoSize = std::nullopt,
                           std::optional<double> offset = std::nullopt);
    // Appends the text; when it would make the field run past its box (a further line, or
    // a line wider than the box), it goes on a new line instead and the answer is true.
    static bool appendTextAutoLine(rt::TextField& txtfield, std::string_view text);
    // A log view: the text goes on a new last line and the first line leaves. A field of
    // at most one line is first given `totalLines` empty lines. With html the text is HTML.
    static void appendTextBottom(rt::TextField& textfield, std::string_view text, int totalLines, bool html = false);

    static rt::ObjectPtr cloneObject(const rt::Object& from);
    // A deep copy through the AMF3 encoding (arrays, plain objects and byte arrays; other
    // objects become null).
    static rt::Value clone(const rt::Value& v);
    // The class of the object by its qualified name: the application's, or else that of
    // the movie the display object belongs to. ScriptError when neither defines it.
    static rt::ClassPtr getClass(const rt::Object& o);
    // A new object of the same class with the record's public variables copied.
    template <class T>
    static std::shared_ptr<T> cloneSimpleClassObject(T& from) {
        auto copy = getClass(from)->template newInstanceAs<T>();
        if (!copy) throw rt::ScriptError("LumoUtils.cloneSimpleClassObject: cannot build " + from.className());
        setValueByObject(*copy, rt::Value(itemToObject(from)));
        return copy;
    }
    static int getObjLength(const rt::Object* obj);
    // key=value lines ("//" comments skipped, carriage returns dropped).
    static rt::ObjectPtr readTextVariables(std::string_view v);

private:
    static void setRecordByObject(IRecord& setter, const rt::Value& obj);
    // A setter that may be a record or a plain object with dynamic fields.
    static void setPlainByObject(rt::Object& setter, const rt::Value& obj);
};

}  // namespace lumo
