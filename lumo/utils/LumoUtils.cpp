#include "lumo/utils/LumoUtils.h"

#include <cmath>
#include <regex>

#include "rt/Log.h"

namespace lumo {

namespace {

std::optional<RecordField> findField(IRecord& record, std::string_view key) {
    for (auto& f : record.recordFields())
        if (f.name() == key) return f;
    return std::nullopt;
}

// The copy-by-name rule for one key whose field exists and currently holds `current`.
// `store` writes into the field with its own type conversion.
template <class Store>
void copyOne(const rt::Value& current, const rt::Value& v, Store&& store) {
    if (current.isNone()) {
        store(v);
    } else if (current.isBool()) {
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

void logSkipped(std::string_view key, std::string_view why) {
    rt::Log::trace("LumoUtils.setValueByObject :" + std::string(why) + " (" + std::string(key) + ")");
}

}  // namespace

void LumoUtils::setRecordByObject(IRecord& setter, const rt::Value& obj) {
    auto source = obj.toObject();
    if (!source) return;
    auto fields = setter.recordFields();
    for (auto& [key, v] : source->fields()) {
        auto it = std::find_if(fields.begin(), fields.end(), [&](const RecordField& f) { return f.name() == key; });
        if (it == fields.end()) {
            logSkipped(key, "ReferenceError: no such property on the record");
            continue;
        }
        const RecordField& field = *it;
        rt::Value current = field.get();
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
    if (auto* record = dynamic_cast<IRecord*>(&setter)) {
        setRecordByObject(*record, obj);
        return;
    }
    auto source = obj.toObject();
    if (!source) return;
    for (auto& [key, v] : source->fields())
        copyOne(setter.get(key), v, [&, k = key](const rt::Value& x) { setter.set(k, x); });
}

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

rt::Value LumoUtils::getByName(rt::Object& o, std::string_view key) {
    if (auto* record = dynamic_cast<IRecord*>(&o)) {
        auto f = findField(*record, key);
        return f ? f->get() : rt::Value();
    }
    return o.get(key);
}

void LumoUtils::putByName(rt::Object& o, std::string_view key, const rt::Value& v) {
    if (auto* record = dynamic_cast<IRecord*>(&o)) {
        auto f = findField(*record, key);
        if (!f) throw rt::ScriptError("ReferenceError: cannot create property " + std::string(key) + " on " + o.className());
        f->set(v);
        return;
    }
    o.set(key, v);
}

rt::Object& LumoUtils::cloneValue(rt::Object& to, rt::Object& from, const std::optional<std::vector<std::string>>& keys) {
    if (keys) {
        for (auto& k : *keys) putByName(to, k, getByName(from, k));
        return to;
    }
    // Only a plain object's own keys are enumerable; a record's declared fields are not.
    if (dynamic_cast<IRecord*>(&from)) return to;
    auto copy = from.fields();
    for (auto& [k, v] : copy) putByName(to, k, v);
    return to;
}

double LumoUtils::num_wake(double n, double k) {
    if (n > 0) return std::max(n - k, 0.0);
    if (n < 0) return std::min(n + k, 0.0);
    return n;
}

void LumoUtils::point_fixRange(rt::Point& p, const rt::Rectangle& range) {
    p.x = std::clamp(p.x, range.x, std::max(range.x, range.width));
    p.y = std::clamp(p.y, range.y, std::max(range.y, range.height));
}

double LumoUtils::num_decimal(double num, int deciaml) {
    std::string text = rt::Value::numberToString(num);
    auto dot = text.find('.');
    if (dot == std::string::npos || text.find('e') != std::string::npos) return num;
    text = text.substr(0, deciaml > 0 ? dot + 1 + static_cast<size_t>(deciaml) : dot);
    return rt::Value::stringToNumber(text);
}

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
    auto whole = std::min(text.find('.'), text.size());
    if (whole < static_cast<size_t>(bit)) text.insert(0, static_cast<size_t>(bit) - whole, '0');
    return text;
}

std::string LumoUtils::number2CN(int n) {
    static const char* digits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    static const char* units[] = {"万", "千", "百", "十", ""};
    if (n <= 0 || n >= 100000) return n == 0 ? "零" : rt::Value::numberToString(n);
    int parts[5] = {n / 10000, n / 1000 % 10, n / 100 % 10, n / 10 % 10, n % 10};
    std::string out;
    bool started = false;
    bool pendingZero = false;
    for (int i = 0; i < 5; ++i) {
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
    auto st = mc->soundTransform;
    st.volume = volume;
    mc->soundTransform = st;
}

bool LumoUtils::looseEquals(const rt::Value& a, const rt::Value& b) {
    if (a.isNone() || b.isNone()) return a.isNone() && b.isNone();
    if (a.isObject() && b.isObject()) return a == b;
    if (a.isString() && b.isString()) return a.toString() == b.toString();
    if ((a.isObject() && b.isString()) || (a.isString() && b.isObject())) return a.toString() == b.toString();
    return a.toNumber() == b.toNumber();
}

rt::Value LumoUtils::array_findOneByPortal(const std::vector<rt::Value>& array, std::string_view matchKey,
                                           const rt::Value& matchValue) {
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
    std::erase_if(array, [&](const rt::Value& item) {
        auto o = item.toObject();
        return o && looseEquals(getByName(*o, matchKey), matchValue);
    });
}

int LumoUtils::array_countItem(const std::vector<rt::Value>& array, const rt::Value& item) {
    return static_cast<int>(
        std::count_if(array.begin(), array.end(), [&](const rt::Value& v) { return looseEquals(v, item); }));
}

std::vector<std::vector<rt::Value>> LumoUtils::array_getSamePortalItems(const std::vector<rt::Value>& array,
                                                                        std::string_view key) {
    std::vector<std::pair<rt::Value, std::vector<rt::Value>>> groups;
    for (auto& item : array) {
        auto o = item.toObject();
        rt::Value k = o ? getByName(*o, key) : rt::Value();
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
        std::string k = (o ? getByName(*o, key) : rt::Value()).toString();
        auto list = out->get(k).as<rt::Array>();
        if (!list) {
            list = std::make_shared<rt::Array>();
            out->set(k, rt::Value(list));
        }
        list->items.push_back(item);
    }
    return out;
}

rt::Point LumoUtils::getToChildPoint(const rt::DisplayObject& d, const rt::DisplayObject* to) {
    rt::Point p{d.x, d.y};
    for (auto parent = d.parent(); parent; parent = parent->parent()) {
        p.x += parent->x;
        p.y += parent->y;
        if (parent.get() == to) return p;
    }
    if (to) rt::Log::trace(d.toString() + " is not " + to->toString() + "'s parent!");
    return p;
}

void LumoUtils::moveDisplay(const rt::DisplayObjectPtr& d, rt::DisplayObjectContainer& to, bool fixParentPoint) {
    if (!d) return;
    if (fixParentPoint) {
        auto p = getToChildPoint(*d, &to);
        d->x = p.x;
        d->y = p.y;
    }
    to.addChild(d);
}

void LumoUtils::removeAllChildren(rt::DisplayObjectContainer& d) {
    while (d.numChildren() > 0) d.removeChildAt(0);
}

void LumoUtils::removeChildByName(rt::DisplayObjectContainer& d, std::string_view name) {
    if (auto c = d.getChildByName(name)) d.removeChild(c);
}

bool LumoUtils::matchRectangel(const rt::Rectangle* a, const rt::Rectangle* b) { return a && b && *a == *b; }

std::optional<rt::Rectangle> LumoUtils::rect_is_hit(rt::Rectangle& a, rt::Rectangle& b) {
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
    if (q != std::string_view::npos) s = s.substr(q >= 5 ? q - 5 : 0, std::min<size_t>(q, 5));
    auto dot = s.rfind('.');
    std::string ext(dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1));
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

std::string LumoUtils::str_removePrefix(std::string_view v) { return std::string(v.substr(0, v.find('.'))); }

std::string LumoUtils::getPrefix(std::string_view v) {
    auto dot = v.find('.');
    std::string s(dot == std::string_view::npos ? v : v.substr(dot + 1));
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string LumoUtils::str_replaceALL(std::string_view v, std::string_view p, std::string_view repl) {
    if (p.empty()) return std::string(v);
    std::string out;
    size_t at = 0;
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
    for (int i = 0; i < 10000 && std::regex_search(text, m, re); ++i) {
        std::string whole = m.str(0);
        found.push_back(m.size() > 1 ? m.str(1) : whole);
        if (whole.empty()) break;
        text.erase(text.find(whole), whole.size());
    }
    return {found.rbegin(), found.rend()};
}

rt::ObjectPtr LumoUtils::cloneObject(const rt::Object& from) {
    auto o = rt::make<rt::Object>();
    for (auto& [k, v] : from.fields()) o->set(k, v);
    return o;
}

int LumoUtils::getObjLength(const rt::Object* obj) {
    if (!obj) return 0;
    return static_cast<int>(std::count_if(obj->fields().begin(), obj->fields().end(),
                                          [](const auto& kv) { return kv.second.toBool(); }));
}

rt::ObjectPtr LumoUtils::readTextVariables(std::string_view v) {
    auto o = rt::make<rt::Object>();
    std::string text = str_replaceALL(v, "\r", "");
    size_t start = 0;
    while (start <= text.size()) {
        auto end = std::min(text.find('\n', start), text.size());
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (line.starts_with("//")) continue;
        auto eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        auto value = line.substr(eq + 1);
        o->set(line.substr(0, eq), rt::Value(value.substr(0, value.find('='))));
    }
    return o;
}

}  // namespace lumo
