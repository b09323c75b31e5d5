#pragma once
// A child clip that a step launches (an attack clip, a bullet), given with the step that
// launches it: the frame table places it on exactly the frames whose rows launch it, so
// a launched child always stands on its launching frame.
//
//   const kit::Child bone = kit::child<BoneClip>("gtgt1");
//   at(108, machine.addAttacker(bone.at(60, 0), {.gravity = false}));
//   kit::Child burst{"rvps", [](int frame) { return std::make_shared<Burst>(frame < 750 ? "cbs1" : "cbs2"); }};
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "rt/DisplayObject.h"

namespace kit {

struct Child {
    std::string name{};
    // Makes a new instance for a frame it is placed on (given the frame number).
    std::function<rt::DisplayObjectPtr(int frame)> build{};
    double x = 0;
    double y = 0;

    // The same child standing at (x, y) of the clip.
    Child at(double px, double py) const {
        Child c = *this;
        c.x = px;
        c.y = py;
        return c;
    }
};

// A child of class T, built with `args` on every frame it stands on.
template <class T, class... A>
Child child(std::string name, A... args) {
    return {std::move(name), [args...](int) { return rt::DisplayObjectPtr(std::make_shared<T>(args...)); }};
}

}  // namespace kit
