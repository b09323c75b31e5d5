#pragma once
// A callable member or closure held as a Value. Wrapping a C++ callable records how many
// arguments it takes, so that a call with too many or too few raises ScriptError just as a
// call of a missing member does. Parameters convert from Values by their type (bool, int,
// double, std::string, std::shared_ptr<T>, Value); std::optional<T> parameters at the end
// may be left out.
//
//   auto f = rt::Function::wrap([](int a, std::optional<int> b) { return a + b.value_or(1); });
//   f->invoke({2});         // 3
//   f->invoke({2, 5});      // 7
//   f->invoke({});          // throws: too few arguments
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "rt/Object.h"
#include "rt/ScriptError.h"
#include "rt/Value.h"

namespace rt {

class Movie;

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
T fromValue(const Value& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, Value>) return v;
    else if constexpr (std::is_same_v<D, bool>) return v.toBool();
    else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) return static_cast<D>(v.toInt());
    else if constexpr (std::is_integral_v<D>) return static_cast<D>(v.toUint());
    else if constexpr (std::is_floating_point_v<D>) return static_cast<D>(v.toNumber());
    else if constexpr (std::is_same_v<D, std::string>) return v.toString();
    else if constexpr (IsSharedPtr<D>::value) {
        using E = typename D::element_type;
        if (v.isNone()) return nullptr;
        auto p = v.template as<E>();
        if (!p) throw ScriptError("type coercion failed: " + v.toString());
        return p;
    } else if constexpr (IsOptional<D>::value) {
        return fromValue<typename D::value_type>(v);
    } else {
        static_assert(sizeof(D) == 0, "unsupported parameter type");
    }
}

template <class T>
struct Signature : Signature<decltype(&T::operator())> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const> {
    using Ret = R;
    using ArgsTuple = std::tuple<A...>;
};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...)> {
    using Ret = R;
    using ArgsTuple = std::tuple<A...>;
};
template <class R, class... A>
struct Signature<R (*)(A...)> {
    using Ret = R;
    using ArgsTuple = std::tuple<A...>;
};

template <class Tuple, size_t... I>
constexpr int requiredCount(std::index_sequence<I...>) {
    int n = 0;
    ((IsOptional<std::decay_t<std::tuple_element_t<I, Tuple>>>::value ? 0 : n = static_cast<int>(I) + 1), ...);
    return n;
}

}  // namespace detail

class Function : public Object {
public:
    RT_CLASS("rt::Function")
    using Body = std::function<Value(const Args&)>;

    // A raw body taking from minArgs to maxArgs arguments (maxArgs -1: any number). A
    // function made while a movie's code runs belongs to that movie: it runs with that
    // movie current, wherever it is called from (the engine's per-frame dispatcher, a
    // hook the engine calls), so that what it starts is the movie's and stops at unload.
    Function(Body body, int minArgs, int maxArgs);

    template <class F>
    static std::shared_ptr<Function> wrap(F&& f);

    // Checks the argument count, then runs the body. `name` only labels the error.
    Value invoke(const Args& args, const std::string& name = "function") const;
    int minArgs() const { return min_; }
    int maxArgs() const { return max_; }

private:
    Body body_;
    int min_;
    int max_;
    std::weak_ptr<Movie> movie_;
};

template <class F>
std::shared_ptr<Function> Function::wrap(F&& f) {
    using Sig = detail::Signature<std::decay_t<F>>;
    using Tuple = typename Sig::ArgsTuple;
    using Ret = typename Sig::Ret;
    constexpr size_t N = std::tuple_size_v<Tuple>;
    constexpr int required = detail::requiredCount<Tuple>(std::make_index_sequence<N>{});
    auto body = [fn = std::forward<F>(f)](const Args& args) mutable -> Value {
        auto call = [&]<size_t... I>(std::index_sequence<I...>) -> Value {
            auto arg = [&](size_t i) -> const Value& {
                static const Value none;
                return i < args.size() ? args[i] : none;
            };
            auto convert = [&]<size_t K>() {
                using P = std::decay_t<std::tuple_element_t<K, Tuple>>;
                if constexpr (detail::IsOptional<P>::value) {
                    if (K >= args.size()) return P{};
                    return P{detail::fromValue<typename P::value_type>(arg(K))};
                } else {
                    return detail::fromValue<P>(arg(K));
                }
            };
            if constexpr (std::is_void_v<Ret>) {
                fn(convert.template operator()<I>()...);
                return Value();
            } else {
                return Value(fn(convert.template operator()<I>()...));
            }
        };
        return call(std::make_index_sequence<N>{});
    };
    return std::make_shared<Function>(std::move(body), required, static_cast<int>(N));
}

template <class F>
void Object::method(std::string_view name, F&& f) {
    method(name, Function::wrap(std::forward<F>(f)));
}

}  // namespace rt
