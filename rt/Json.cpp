#include "rt/Json.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "rt/Array.h"
#include "rt/ScriptError.h"

namespace rt {

namespace {
// Text can only hold trees: refuse a structure that contains itself (it would never end).
void refuseCycles(const Value& v, std::vector<const Object*>& path) {
    auto o = v.toObject();
    if (!o) return;
    if (std::find(path.begin(), path.end(), o.get()) != path.end()) throw ScriptError("JSON: cyclic structure");
    path.push_back(o.get());
    if (auto a = std::dynamic_pointer_cast<Array>(o))
        for (auto& item : a->items) refuseCycles(item, path);
    else if (o->className() == Object::kPlainClass)
        for (auto& [name, field] : o->fields()) refuseCycles(field, path);
    path.pop_back();
}

// Builds Values straight from the parser's events, counting the nesting as it goes: no
// intermediate document, and nothing that grows with the number of members already read
// (a per-value callback would make the library scan each parent again as a child closes).
class ValueBuilder {
public:
    using json = nlohmann::json;

    bool null() { return put(Value(nullptr)); }
    bool boolean(bool b) { return put(Value(b)); }
    bool number_integer(json::number_integer_t n) { return put(Value(static_cast<double>(n))); }
    bool number_unsigned(json::number_unsigned_t n) { return put(Value(static_cast<double>(n))); }
    bool number_float(json::number_float_t n, const json::string_t&) { return put(Value(n)); }
    bool string(json::string_t& s) { return put(Value(std::move(s))); }
    bool binary(json::binary_t&) { return false; }  // JSON text holds none
    bool start_object(std::size_t) { return open(std::make_shared<Object>(), nullptr); }
    bool key(json::string_t& k) {
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) {
        auto a = std::make_shared<Array>();
        Array* items = a.get();
        return open(std::move(a), items);
    }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    Value result() { return std::move(result_); }

private:
    bool put(Value v) {
        if (open_.empty())
            result_ = std::move(v);
        else if (open_.back().array)
            open_.back().array->items.push_back(std::move(v));
        else
            open_.back().object->set(key_, std::move(v));
        return true;
    }
    bool open(ObjectPtr container, Array* array) {
        if (open_.size() >= static_cast<size_t>(Json::kMaxDepth)) return false;
        Object* object = container.get();
        put(Value(std::move(container)));
        open_.push_back({object, array});
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    Value result_;
    std::string key_;
    // The containers still open, innermost last (an array's items are kept apart); each is
    // held by its parent or the result.
    struct Open {
        Object* object;
        Array* array;
    };
    std::vector<Open> open_;
};

}  // namespace

Value Json::parse(std::string_view text) {
    ValueBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) return Value();
    return builder.result();
}

std::string Json::stringify(const Value& v) {
    std::vector<const Object*> path;
    refuseCycles(v, path);
    return v.toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace rt
