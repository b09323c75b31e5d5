/*
 * Static helpers that keep no changing state between calls and work on what the caller passes in.
 * Copying by name goes through copyOne, which picks the conversion from the value the target holds
 * at that moment; records reach it through their declared fields, plain objects through dynamic
 * ones. The picture helpers measure a display first, then draw it, moved, into a fresh bitmap. The
 * searches by key read it with getByName and compare with looseEquals, so a number can match its
 * text. The fitting helpers for text fields change a field, measure it again with overflows and
 * act on the result.
 */
#include "lumo/utils/LumoUtils.h"

#include <iconv.h>

#include <cerrno>
#include <cmath>
#include <regex>

#include "rt/Amf3.h"
#include "rt/ByteArray.h"
#include "rt/ClassSpace.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/Log.h"
#include "rt/Movie.h"

namespace lumo {

namespace {

// The copy-by-name rule for one key whose field exists and currently holds `current`.
// `store` writes into the field with its own type conversion.
template <class Store>
void copyOne(const rt::Value& current, const rt::Value& v, Store&& store) {
    // A field holding none gives no hint of its type, so the value goes to `store` unchanged and
    // any conversion is left to that.
    if (current.isNone()) {
        store(v);
    } else if (current.isBool()) {
        // Of the numbers, 1 alone means true: 2 gives false. Of the texts, "true" and "1" do, so
        // "TRUE" gives false. A value of another kind, such as none or an object, leaves the field
        // as it was.
        if (v.isBool())
            store(v);
        else if (v.isNumber())
            store(rt::Value(v.toNumber() == 1));
        else if (v.isString())
            store(rt::Value(v.toString() == "true" || v.toString() == "1"));
    } else if (current.isNumber()) {
        store(rt::Value(v.toNumber()));
    } else {
        store(v);
    }
}

// The whole-pixel size of a display as shown; none under one pixel either way.
std::optional<std::pair<int, int>> pixelSize(const rt::DisplayObject* d) {
    // The cast cuts fractions, so 10.9 by 5.2 becomes 10 by 5, and a side of 0.8 becomes 0 and
    // gives no size. Callers take the empty answer for a null display too, and may use the pointer
    // once a size came back.
    if (!d) return std::nullopt;
    int w = static_cast<int>(d->width()), h = static_cast<int>(d->height());
    if (w < 1 || h < 1) return std::nullopt;
    return std::pair{w, h};
}

// Draws `d` in its own coordinates into `into`, moved by `shift` plus, with fixPosition,
// minus the corner of its own bounds.
void drawShifted(rt::BitmapData& into, const rt::DisplayObject& d, bool fixPosition, rt::Point shift,
                 const std::optional<rt::ColorTransform>& colorTransform = std::nullopt) {
    // Bounds starting at (-5, -8) add (5, 8) to the shift, which brings their corner to the
    // shift's position. Without this step, whatever the display has left of or above its own
    // origin falls outside the picture.
    if (fixPosition) {
        auto r = d.getBounds(&d);
        shift = shift - rt::Point{r.x, r.y};
    }
    into.draw(d, rt::Matrix::translation(shift.x, shift.y), colorTransform);
}

// The grey rows: luminance weights into red, green and blue; alpha kept.
constexpr double kGrayMatrix[20] = {0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0,
                                    0.3086, 0.6094, 0.082, 0, 0, 0,      0,      0,     1, 0};

// Whether the field's text runs past its box, in the direction it grows.
bool overflows(const rt::TextField& txt) {
    // Added to the measured text before comparing: in a box 100 wide, text of 96 still fits and
    // text of 97 overflows.
    constexpr double kGutters = 4;
    if (txt.multiline() || txt.wordWrap()) return txt.textHeight() + kGutters > txt.height();
    return txt.textWidth() + kGutters > txt.width();
}

void logSkipped(std::string_view key, std::string_view why) {
    rt::Log::trace("LumoUtils.setValueByObject :" + std::string(why) + " (" + std::string(key) + ")");
}

}  // namespace

// Walks the keys of the source, not the fields of the record, so fields the source does not
// mention keep their values.
void LumoUtils::setRecordByObject(IRecord& setter, const rt::Value& obj) {
    auto source = obj.toObject();
    if (!source) return;
    // Fetched once for the whole copy; each key is then looked up in this list by exact name.
    auto fields = setter.recordFields();
    for (auto& [key, v] : source->fields()) {
        auto it = std::find_if(fields.begin(), fields.end(), [&](const RecordField& f) { return f.name() == key; });
        if (it == fields.end()) {
            logSkipped(key, "ReferenceError: no such property on the record");
            continue;
        }
        const RecordField& field = *it;
        rt::Value current = field.get();
        // While the field holds none, a refused value is logged and the copy goes on with the next
        // key. For a field that already holds a value the error leaves this method instead, with
        // the keys before it already copied.
        if (current.isNone()) {
            try {
                field.set(v);
            } catch (const rt::ScriptError& e) {
                logSkipped(key, e.what());
            }
            continue;
        }
        copyOne(current, v, [&](const rt::Value& x) { field.set(x); });
    }
}

void LumoUtils::setPlainByObject(rt::Object& setter, const rt::Value& obj) {
    // The template in the header chooses by static type; a record passed as a plain rt::Object is
    // recognised here and still gets the treatment of declared fields.
    if (auto* record = dynamic_cast<IRecord*>(&setter)) {
        setRecordByObject(*record, obj);
        return;
    }
    auto source = obj.toObject();
    if (!source) return;
    // A key the setter lacks reads as none, so copyOne stores it unconverted and the object gains
    // it.
    for (auto& [key, v] : source->fields())
        copyOne(setter.get(key), v, [&, k = key](const rt::Value& x) { setter.set(k, x); });
}

// The values are not cloned, so nested objects are shared with the record. cloneSimpleClassObject
// feeds this result to setValueByObject to fill its copy.
rt::ObjectPtr LumoUtils::itemToObject(IRecord& item) {
    auto o = rt::make<rt::Object>();
    for (auto& f : item.recordFields()) o->set(f.name(), f.get());
    return o;
}

std::vector<std::string> LumoUtils::getItemVaribles(IRecord& item) {
    std::vector<std::string> names;
    for (auto& f : item.recordFields()) names.push_back(f.name());
    return names;
}

rt::Value LumoUtils::getByName(rt::Object& o, std::string_view key) { return o.get(key); }

void LumoUtils::putByName(rt::Object& o, std::string_view key, const rt::Value& v) {
    // The dynamic type decides, so cloneValue can write to a record or a plain object through the
    // same call.
    auto* record = dynamic_cast<IRecord*>(&o);
    if (!record) {
        o.set(key, v);
        return;
    }
    if (!record->setProperty(key, v))
        throw rt::ScriptError("ReferenceError: cannot create property " + std::string(key) + " on " + o.className());
}

rt::Object& LumoUtils::cloneValue(rt::Object& to, rt::Object& from, const std::optional<std::vector<std::string>>& keys) {
    // An empty list is not the same as no list: it copies nothing, while no list means the keys of
    // `from` itself. A listed key that `from` lacks is written to `to` as none.
    if (keys) {
        for (auto& k : *keys) putByName(to, k, getByName(from, k));
        return to;
    }
    // Only a plain object's own keys are enumerable; a record's declared fields are not.
    if (dynamic_cast<IRecord*>(&from)) return to;
    // The loop runs over its own copy of the fields, so stores that touch `from`, as when both
    // arguments are one object, cannot disturb the iteration.
    auto copy = from.fields();
    for (auto& [k, v] : copy) putByName(to, k, v);
    return to;
}

// With k of 0 or more: 3 less 5 stops at 0, and -3 with k 2 gives -1. Zero and NaN come back
// unchanged.
double LumoUtils::num_wake(double n, double k) {
    if (n > 0) return std::max(n - k, 0.0);
    if (n < 0) return std::min(n + k, 0.0);
    return n;
}

double LumoUtils::num_fixRange(double n, const rt::Point& range) {
    if (n < range.x) return range.x;
    if (n > range.y) return range.y;
    return n;
}

// Width and height are read as the upper limits themselves: x 10 with width 100 limits p.x to
// 10..100. std::clamp needs its lower bound not above the upper one, which std::max ensures; x 10
// with width 4 pins p.x to 10.
void LumoUtils::point_fixRange(rt::Point& p, const rt::Rectangle& range) {
    p.x = std::clamp(p.x, range.x, std::max(range.x, range.width));
    p.y = std::clamp(p.y, range.y, std::max(range.y, range.height));
}

// Cuts the decimal text instead of calculating, so no rounding creeps in: 3.14159 with 2 keeps
// "3.14", and with 0 keeps "3". A number with fewer decimals than asked stays whole.
double LumoUtils::num_decimal(double num, int deciaml) {
    std::string text = rt::Value::numberToString(num);
    auto dot = text.find('.');
    // Whole numbers have nothing to cut, and cutting text in exponent form such as "1.5e-7" would
    // lose the exponent.
    if (dot == std::string::npos || text.find('e') != std::string::npos) return num;
    text = text.substr(0, deciaml > 0 ? dot + 1 + static_cast<size_t>(deciaml) : dot);
    return rt::Value::stringToNumber(text);
}

// With decimal -1 all digits stay, 0 cuts to a whole number, and a larger value cuts through
// num_decimal: 0.12345 with 1 gives "12.3%".
std::string LumoUtils::num_toPersent(double v, int decimal) {
    double p = v * 100;
    if (decimal == 0)
        p = std::trunc(p);
    else if (decimal != -1)
        p = num_decimal(p, decimal);
    return rt::Value::numberToString(p) + "%";
}

std::string LumoUtils::addZeroBeforNumber(double n, int bit) {
    std::string text = rt::Value::numberToString(n);
    // Only the part before the point counts towards `bit`: 7.5 with 2 becomes "07.5". Without a
    // point, find gives npos and std::min falls back to the whole length.
    auto whole = std::min(text.find('.'), text.size());
    if (whole < static_cast<size_t>(bit)) text.insert(0, static_cast<size_t>(bit) - whole, '0');
    return text;
}

std::string LumoUtils::number2CN(int n) {
    static const char* digits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    static const char* units[] = {"万", "千", "百", "十", ""};
    // Five digit places are handled below, 1 to 99999; zero has its own sign, and other numbers
    // come back in plain digits.
    if (n <= 0 || n >= 100000) return n == 0 ? "零" : rt::Value::numberToString(n);
    int parts[5] = {n / 10000, n / 1000 % 10, n / 100 % 10, n / 10 % 10, n % 10};
    std::string out;
    bool started = false;
    bool pendingZero = false;
    for (int i = 0; i < 5; ++i) {
        // A zero is remembered once a digit has been written, and comes out just before the next
        // non-zero digit. Runs of zeros thus shrink to one and trailing ones vanish: 10050 gives
        // 一万零五十, while 15 gives 十五 and 115 gives 一百一十五.
        if (parts[i] == 0) {
            pendingZero = started;
            continue;
        }
        if (pendingZero) out += digits[0];
        pendingZero = false;
        // Ten to nineteen are written without the leading one.
        if (!(i == 3 && !started && parts[i] == 1)) out += digits[parts[i]];
        out += units[i];
        started = true;
    }
    return out;
}

void LumoUtils::setMcVolume(rt::DisplayObject* mc, double volume) {
    if (!mc) return;
    // The transform is read, changed and written back whole, so its settings other than the volume
    // are kept.
    auto st = mc->soundTransform;
    st.volume = volume;
    mc->soundTransform = st;
}

void LumoUtils::addFrameScript(rt::MovieClip* mc, std::function<void()> script, int frame) {
    if (mc) mc->addFrameScript(frame, std::move(script));
}

void LumoUtils::translateMC(rt::DisplayObject* mc, std::string_view label) {
    if (!mc || label.empty()) return;
    // A clip that has the label ends the search in its branch; its own children are not visited.
    // Siblings are still searched by the caller's loop.
    if (auto* clip = dynamic_cast<rt::MovieClip*>(mc); clip && clip->hasLabel(label)) {
        clip->gotoAndStop(rt::Value(std::string(label)));
        return;
    }
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(mc)) {
        // Walks a copy of the list, so a jump to another frame that alters this container's
        // children does not upset the loop.
        auto children = c->children();
        for (auto& child : children) translateMC(child.get(), label);
    }
}

void LumoUtils::grayMC(rt::DisplayObject* mc, bool returnOrg) {
    if (!mc) return;
    if (returnOrg) {
        // Selected by filter type, so a colour-matrix filter that came from elsewhere goes as
        // well.
        std::erase_if(mc->filters, [](const rt::FilterPtr& f) { return dynamic_cast<rt::ColorMatrixFilter*>(f.get()); });
        return;
    }
    // Replaces the whole filter list, so earlier filters are dropped and a later call with
    // returnOrg does not bring them back. The weights add up to 1, which keeps white white; pure
    // red of 255 becomes about 79 in each channel.
    mc->filters = {std::make_shared<rt::ColorMatrixFilter>(kGrayMatrix)};
}

rt::BitmapPtr LumoUtils::drawDisplay(const rt::DisplayObject* d, bool fixPosition, bool transparent, uint32_t fillColor,
                                     const std::optional<rt::ColorTransform>& colorTransform) {
    auto size = pixelSize(d);
    if (!size) return nullptr;
    auto picture = rt::BitmapData::make(size->first, size->second, transparent, fillColor);
    drawShifted(*picture, *d, fixPosition, {}, colorTransform);
    return rt::make<rt::Bitmap>(picture);
}

rt::BitmapDataPtr LumoUtils::drawBitmapFilter(const rt::DisplayObject* d, const rt::BitmapFilter& filter,
                                              bool fixPosition, const std::optional<rt::Point>& filterOffset) {
    // The size is checked before `d` is dereferenced below, since a null display gives no size.
    auto size = pixelSize(d);
    if (!size) return nullptr;
    // A display of 20 by 10 with an offset of (4, 3) gets a picture of 28 by 16, its content
    // starting at (4, 3).
    rt::Point margin = filterOffset.value_or(rt::Point{});
    // The drawing already sits in a picture of the grown size, so that the filter finds
    // room on every side; areas of it outside the display stay transparent.
    int w = static_cast<int>(size->first + 2 * margin.x), h = static_cast<int>(size->second + 2 * margin.y);
    // A negative offset shrinks the picture and can use it up: width 10 with offset -5 leaves 0.
    if (w < 1 || h < 1) return nullptr;
    auto drawn = rt::BitmapData::make(w, h, true, 0);
    drawShifted(*drawn, *d, fixPosition, margin);
    // The filter reads one picture and writes another of equal size, so its results do not feed
    // back into its input. The first may be disposed of only after that.
    auto out = rt::BitmapData::make(w, h, true, 0);
    out->applyFilter(*drawn, drawn->rect(), {0, 0}, filter);
    drawn->dispose();
    return out;
}

std::vector<rt::BitmapDataPtr> LumoUtils::getBitmapDatasByMC(rt::DisplayObject* mc) {
    auto size = pixelSize(mc);
    if (!size) return {};
    // Bounds and size are taken once, before the clip moves, so the frames line up with each
    // other. What a later frame draws beyond this box is cut off.
    auto r = mc->getBounds(mc);
    auto snapshot = [&] {
        auto picture = rt::BitmapData::make(size->first, size->second, true, 0);
        picture->draw(*mc, rt::Matrix::translation(-r.x, -r.y));
        return picture;
    };
    auto* clip = dynamic_cast<rt::MovieClip*>(mc);
    if (!clip) return {snapshot()};
    // Both must be read before the loop, as gotoAndStop changes the frame and ends playback.
    const int frameBefore = clip->currentFrame();
    const bool playing = clip->isPlaying();
    std::vector<rt::BitmapDataPtr> frames;
    for (int f = 1; f <= clip->totalFrames(); ++f) {
        clip->gotoAndStop(rt::Value(f));
        frames.push_back(snapshot());
    }
    // play comes after the jump back, because gotoAndStop would stop the clip again.
    clip->gotoAndStop(rt::Value(frameBefore));
    if (playing) clip->play();
    return frames;
}

rt::BitmapPtr LumoUtils::drawInverted(const rt::DisplayObject* d, double height, double alpha) {
    // The height is the caller's and not the display's, so pixelSize does not serve here; both
    // sides must still reach one whole pixel.
    if (!d || static_cast<int>(d->width()) < 1 || static_cast<int>(height) < 1) return nullptr;
    auto picture = rt::BitmapData::make(d->width(), height, true, 0);
    // Moving up by `height` puts the rows of `d` from `height` to twice `height` in the picture:
    // for 40, rows 40 to 80.
    picture->draw(*d, rt::Matrix::translation(0, -height));
    auto reflection = rt::make<rt::Bitmap>(picture);
    // The flip turns the picture about its top edge, so it extends upwards from y. With `d` 100
    // tall and `height` 34, y is about 120 and the picture covers 86 to 120.
    reflection->scaleY = -1;
    reflection->y = d->height() + height / 1.7;
    reflection->alpha = alpha;
    return reflection;
}

rt::BitmapDataPtr LumoUtils::transparent(const rt::BitmapData& picture) { return transparent(picture, 0, 0); }

rt::BitmapDataPtr LumoUtils::transparent(const rt::BitmapData& picture, int x, int y) {
    return transparent(picture, picture.getPixel(x, y));
}

rt::BitmapDataPtr LumoUtils::transparent(const rt::BitmapData& picture, uint32_t color) {
    // Drops the lower four bits of each channel and any alpha given in `color`. 0x12F0A3 and
    // 0x1FFFAF both become 0x10F0A0 and match, while 0x0F and 0x10 in one channel differ.
    constexpr uint32_t kMask = 0xF0F0F0;
    // Working on a copy with an alpha channel leaves the source as it was and lets cleared pixels
    // be transparent even if the source is opaque.
    auto out = rt::BitmapData::make(picture.width(), picture.height(), true, 0);
    out->copyPixels(picture, picture.rect(), {0, 0});
    for (int y = 0; y < out->height(); ++y)
        for (int x = 0; x < out->width(); ++x)
            if ((out->getPixel(x, y) & kMask) == (color & kMask)) out->setPixel32(x, y, 0);
    return out;
}

rt::BitmapDataPtr LumoUtils::transparent(const rt::Bitmap& bitmap) {
    if (!bitmap.bitmapData) return nullptr;
    return transparent(*bitmap.bitmapData);
}

bool LumoUtils::looseEquals(const rt::Value& a, const rt::Value& b) {
    // Tested first so that none never reaches the number comparison: none against 0 is false.
    if (a.isNone() || b.isNone()) return a.isNone() && b.isNone();
    if (a.isObject() && b.isObject()) return a == b;
    // Two texts compare letter by letter, so "1" and "1.0" differ although each equals the number
    // 1.
    if (a.isString() && b.isString()) return a.toString() == b.toString();
    if ((a.isObject() && b.isString()) || (a.isString() && b.isObject())) return a.toString() == b.toString();
    return a.toNumber() == b.toNumber();
}

rt::Value LumoUtils::array_findOneByPortal(const std::vector<rt::Value>& array, std::string_view matchKey,
                                           const rt::Value& matchValue) {
    // Items that are not objects are passed over. A missing key reads as none, so searching for
    // none finds the first object without the key.
    for (auto& item : array)
        if (auto o = item.toObject(); o && looseEquals(getByName(*o, matchKey), matchValue)) return item;
    return rt::Value();
}

std::vector<rt::Value> LumoUtils::array_findAllByPortal(const std::vector<rt::Value>& array, std::string_view matchKey,
                                                        const rt::Value& matchValue) {
    std::vector<rt::Value> out;
    for (auto& item : array)
        if (auto o = item.toObject(); o && looseEquals(getByName(*o, matchKey), matchValue)) out.push_back(item);
    return out;
}

void LumoUtils::array_removeByPortal(std::vector<rt::Value>& array, std::string_view matchKey,
                                     const rt::Value& matchValue) {
    // Entries that are not objects stay in the list, and the kept ones hold their order.
    std::erase_if(array, [&](const rt::Value& item) {
        auto o = item.toObject();
        return o && looseEquals(getByName(*o, matchKey), matchValue);
    });
}

// Counts with looseEquals, so 1 and "1" count together; array_hasItem uses the items' own equality
// instead.
int LumoUtils::array_countItem(const std::vector<rt::Value>& array, const rt::Value& item) {
    return static_cast<int>(
        std::count_if(array.begin(), array.end(), [&](const rt::Value& v) { return looseEquals(v, item); }));
}

std::vector<std::vector<rt::Value>> LumoUtils::array_getSamePortalItems(const std::vector<rt::Value>& array,
                                                                        std::string_view key) {
    std::vector<std::pair<rt::Value, std::vector<rt::Value>>> groups;
    for (auto& item : array) {
        auto o = item.toObject();
        // Items that are not objects get the key none and so share a group with objects lacking
        // the key.
        rt::Value k = o ? getByName(*o, key) : rt::Value();
        // Compares with the key that opened each group, so order can matter: keys 1, "1", "1.0"
        // form one group, while "1", 1, "1.0" leave the last one apart.
        auto g = std::find_if(groups.begin(), groups.end(), [&](auto& p) { return looseEquals(p.first, k); });
        if (g == groups.end())
            groups.push_back({k, {item}});
        else
            g->second.push_back(item);
    }
    std::vector<std::vector<rt::Value>> out;
    for (auto& [k, items] : groups)
        if (items.size() > 1) out.push_back(std::move(items));
    return out;
}

rt::ObjectPtr LumoUtils::array_groupByPortal(const std::vector<rt::Value>& array, std::string_view key) {
    auto out = rt::make<rt::Object>();
    for (auto& item : array) {
        auto o = item.toObject();
        // Groups by text, not by looseEquals: 1 and "1" share a list, but true and 1 do not.
        std::string k = (o ? getByName(*o, key) : rt::Value()).toString();
        auto list = out->get(k).as<rt::Array>();
        if (!list) {
            list = std::make_shared<rt::Array>();
            out->set(k, rt::Value(list));
        }
        // Nothing is stored back after this push, so it relies on the object holding the same
        // shared list.
        list->items.push_back(item);
    }
    return out;
}

rt::Point LumoUtils::getToChildPoint(const rt::DisplayObject& d, const rt::DisplayObject* to) {
    rt::Point p{d.x, d.y};
    // Adds plain offsets; scale and rotation of the parents play no part. With d at x 5, its
    // parent at 10 and `to` above that at 100, the answer is 115.
    for (auto parent = d.parent(); parent; parent = parent->parent()) {
        p.x += parent->x;
        p.y += parent->y;
        if (parent.get() == to) return p;
    }
    // Reached when the chain ended without meeting `to`; the sum then runs up to the root. A null
    // `to` asks for exactly that and is not logged.
    if (to) rt::Log::trace(d.toString() + " is not " + to->toString() + "'s parent!");
    return p;
}

void LumoUtils::moveDisplay(const rt::DisplayObjectPtr& d, rt::DisplayObjectContainer& to, bool fixParentPoint) {
    if (!d) return;
    // The position has to be worked out before addChild, which changes the parent chain it is read
    // from.
    if (fixParentPoint) {
        auto p = getToChildPoint(*d, &to);
        d->x = p.x;
        d->y = p.y;
    }
    to.addChild(d);
}

void LumoUtils::removeAllChildren(rt::DisplayObjectContainer& d,
                                  const std::function<void(const rt::DisplayObjectPtr&)>& itemCallFunction) {
    while (d.numChildren() > 0) {
        // The pointer is held here so the child outlives its removal and can be handed over. The
        // count is read anew each round, so a child that the callback adds to `d` is removed too.
        auto child = d.getChildAt(0);
        d.removeChildAt(0);
        if (itemCallFunction) itemCallFunction(child);
    }
}

void LumoUtils::removeChildByName(rt::DisplayObjectContainer& d, std::string_view name) {
    if (auto c = d.getChildByName(name)) d.removeChild(c);
}

bool LumoUtils::matchRectangel(const rt::Rectangle* a, const rt::Rectangle* b) { return a && b && *a == *b; }

std::optional<rt::Rectangle> LumoUtils::rect_is_hit(rt::Rectangle& a, rt::Rectangle& b) {
    // The caller sees this change: x 10 with width -4 becomes x 6 with width 4.
    for (rt::Rectangle* r : {&a, &b}) {
        if (r->width < 0) {
            r->x += r->width;
            r->width = -r->width;
        }
        if (r->height < 0) {
            r->y += r->height;
            r->height = -r->height;
        }
    }
    auto hit = a.intersection(b);
    if (hit.isEmpty()) return std::nullopt;
    return hit;
}

std::string LumoUtils::getPostfix(std::string_view v) {
    std::string_view s = v;
    auto q = s.find('?');
    // Keeps up to five characters before the question mark, room for a dot and four letters:
    // "img/a.PNG?v=1.2" leaves "a.PNG" and gives "png". Dots inside the query therefore do not
    // count.
    if (q != std::string_view::npos) s = s.substr(q >= 5 ? q - 5 : 0, std::min<size_t>(q, 5));
    auto dot = s.rfind('.');
    std::string ext(dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// Answers the part before the first dot, "a" for "a.B.c"; text without a dot comes back whole.
std::string LumoUtils::str_removePrefix(std::string_view v) { return std::string(v.substr(0, v.find('.'))); }

// Answers what follows the first dot in lower case, "b.c" for "a.B.c"; text without a dot comes
// back whole, also lowered.
std::string LumoUtils::getPrefix(std::string_view v) {
    auto dot = v.find('.');
    std::string s(dot == std::string_view::npos ? v : v.substr(dot + 1));
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string LumoUtils::str_replaceALL(std::string_view v, std::string_view p, std::string_view repl) {
    // An empty search text would be found at the same place for ever, and the loop would not
    // advance.
    if (p.empty()) return std::string(v);
    std::string out;
    size_t at = 0;
    // The search resumes behind each hit in the source, so inserted text is not searched again:
    // "aaaa" with "aa" to "a" gives "aa".
    for (size_t hit; (hit = v.find(p, at)) != std::string_view::npos; at = hit + p.size()) {
        out.append(v.substr(at, hit - at));
        out.append(repl);
    }
    out.append(v.substr(at));
    return out;
}

std::vector<std::string> LumoUtils::str_matchALL(std::string_view v, const std::string& pattern) {
    std::regex re(pattern);
    std::string text(v);
    std::vector<std::string> found;
    std::smatch m;
    // Each round searches the shortened text from its start, so removing a match can join its
    // neighbours into a new one: "ab" is found twice in "aabb".
    for (int i = 0; i < 10000 && std::regex_search(text, m, re); ++i) {
        // Copied out before the erase, since the match refers into `text`. An empty match would
        // shorten nothing, so it ends the loop.
        std::string whole = m.str(0);
        found.push_back(m.size() > 1 ? m.str(1) : whole);
        if (whole.empty()) break;
        text.erase(text.find(whole), whole.size());
    }
    return {found.rbegin(), found.rend()};
}

size_t LumoUtils::string_length(std::string_view str, const std::string& encode) {
    iconv_t cd = iconv_open(encode.c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw rt::ScriptError("LumoUtils.string_length: unknown encoding " + encode);
    size_t bytes = 0;
    // iconv wants a pointer to writable input, hence the copy.
    std::string in(str);
    char* inp = in.data();
    size_t inLeft = in.size();
    char buffer[256];
    // The converted bytes are thrown away and just counted. A full buffer (E2BIG) is no failure:
    // iconv has moved `inp` on, and the next round continues there. "中a" in gb2312 counts 3.
    while (inLeft > 0) {
        char* outp = buffer;
        size_t outLeft = sizeof buffer;
        size_t done = iconv(cd, &inp, &inLeft, &outp, &outLeft);
        bytes += sizeof buffer - outLeft;
        if (done != static_cast<size_t>(-1) || errno == E2BIG) continue;
        // A character the encoding lacks (or a broken sequence): one replacement byte, and
        // on past the rest of its UTF-8 sequence.
        ++bytes;
        // Steps over the failed lead byte and the continuation bytes (binary 10xxxxxx) after it,
        // so one bad character counts once.
        do {
            ++inp;
            --inLeft;
        } while (inLeft > 0 && (static_cast<unsigned char>(*inp) & 0xC0) == 0x80);
    }
    iconv_close(cd);
    return bytes;
}

void LumoUtils::setText(rt::TextField& txt, const std::optional<std::string>& text, bool mouseEnabled,
                        std::string_view nulltxt, bool autoSize) {
    txt.setText(text ? std::string_view(*text) : nulltxt);
    txt.mouseEnabled = mouseEnabled;
    // Comes after the text is set, because the fitting measures what the field shows.
    if (autoSize) textFieldAutoSize(txt);
}

void LumoUtils::textFieldAutoSize(rt::TextField& txt) {
    constexpr double kSmallest = 1;
    if (txt.length() == 0) return;
    // The text's own size comes first, then the field's default, then 12. The size is only ever
    // lowered from there.
    double size = txt.getTextFormat().size.value_or(txt.defaultTextFormat().size.value_or(12));
    while (overflows(txt) && size > kSmallest) {
        size = std::max(size - 1, kSmallest);
        txt.setTextFormat(rt::TextFormat{.size = size});
    }
}

void LumoUtils::alignTexts(const std::vector<rt::TextFieldPtr>& txts, double startPos, int direct,
                           std::optional<rt::TextField::AutoSize> autoSize, std::optional<double> offset) {
    if (txts.empty()) return;
    // NaN stands for "not given"; the first entry must then be a real field, whereas null entries
    // are otherwise skipped.
    double pos = std::isnan(startPos) ? (direct == 0 ? txts.front()->x : txts.front()->y) : startPos;
    for (auto& t : txts) {
        if (!t) continue;
        // Set before the size is read, as auto-sizing can change it. In a row from 10 with offset
        // 5, widths 30 and 50 put the fields at 10 and 45 and the next at 100.
        t->setAutoSize(autoSize.value_or(rt::TextField::AutoSize::Left));
        if (direct == 0) {
            t->x = pos;
            pos += t->width();
        } else {
            t->y = pos;
            pos += t->height();
        }
        pos += offset.value_or(0);
    }
}

bool LumoUtils::appendTextAutoLine(rt::TextField& txtfield, std::string_view text) {
    const std::string before = txtfield.text();
    const int lines = txtfield.numLines();
    const bool overBefore = overflows(txtfield);
    txtfield.appendText(text);
    // The text is appended on trial and measured. A field that already ran over is not held
    // against the new text as long as no line was added; otherwise the old text is restored and
    // the append repeated after a line break.
    if (txtfield.numLines() <= lines && (overBefore || !overflows(txtfield))) return false;
    txtfield.setText(before);
    txtfield.appendText("\n" + std::string(text));
    return true;
}

void LumoUtils::appendTextBottom(rt::TextField& textfield, std::string_view text, int totalLines, bool html) {
    // The padding pushes the first entries to the bottom. With 3, an empty field reads as three
    // empty lines above the first text, and each later call adds a line and drops one, so the
    // count stays level.
    if (textfield.numLines() <= 1 && totalLines > 0) textfield.appendText(std::string(static_cast<size_t>(totalLines), '\n'));
    if (html) {
        std::string all = textfield.htmlText() + "<p>" + std::string(text) + "</p>";
        auto firstEnd = all.find("</p>");
        // The 4 steps past the closing paragraph tag itself, so the first paragraph leaves
        // completely.
        textfield.setHtmlText(firstEnd == std::string::npos ? all : all.substr(firstEnd + 4));
        return;
    }
    std::string all = textfield.text() + "\n" + std::string(text);
    // A line break is certain to be found, as one was just added.
    auto firstEnd = all.find('\n');
    textfield.setText(std::string_view(all).substr(firstEnd + 1));
}

rt::ObjectPtr LumoUtils::cloneObject(const rt::Object& from) {
    auto o = rt::make<rt::Object>();
    for (auto& [k, v] : from.fields()) o->set(k, v);
    return o;
}

rt::Value LumoUtils::clone(const rt::Value& v) {
    rt::ByteArray bytes;
    rt::Amf3::write(bytes, v);
    // Writing leaves the position at the end, so it must go back to 0 before reading.
    bytes.setPosition(0);
    return rt::Amf3::read(bytes);
}

rt::ClassPtr LumoUtils::getClass(const rt::Object& o) {
    const std::string name = rt::getQualifiedClassName(o);
    if (auto cls = rt::ClassSpace::application()->find(name)) return cls;
    // For a display object whose movie has its own class space, that space's answer is final; the
    // general lookup below serves the rest.
    if (auto* d = dynamic_cast<const rt::DisplayObject*>(&o))
        if (auto movie = d->movie(); movie && movie->space()) return movie->space()->getDefinition(name);
    return rt::getDefinitionByName(name);
}

int LumoUtils::getObjLength(const rt::Object* obj) {
    if (!obj) return 0;
    // Counts the keys whose value is true as a Boolean, so a key holding false is left out.
    return static_cast<int>(std::count_if(obj->fields().begin(), obj->fields().end(),
                                          [](const auto& kv) { return kv.second.toBool(); }));
}

rt::ObjectPtr LumoUtils::readTextVariables(std::string_view v) {
    auto o = rt::make<rt::Object>();
    std::string text = str_replaceALL(v, "\r", "");
    size_t start = 0;
    while (start <= text.size()) {
        // The last line needs no line break, as the end of the text closes it too.
        auto end = std::min(text.find('\n', start), text.size());
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (line.starts_with("//")) continue;
        auto eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        auto value = line.substr(eq + 1);
        // The value ends at a second equals sign: "a=b=c" stores "b" under "a". Spaces are kept,
        // and a repeated key overwrites the earlier one.
        o->set(line.substr(0, eq), rt::Value(value.substr(0, value.find('='))));
    }
    return o;
}

}  // namespace lumo
