#include "BeamArt.h"

#include <algorithm>
#include <cmath>

#include "Brush.h"
#include "Palette.h"

namespace beamFighter {

void BeamArt::paint(rt::Graphics& g, const Ray& ray, int frame) {
    if (frame < ray.from || frame > ray.to) return;
    const double in = std::min(1.0, (frame - ray.from + 1) / double(ray.growFrames));
    const double out = std::min(1.0, (ray.to - frame + 1) / double(ray.growFrames));
    const double strength = std::min(in, out);
    const double half = ray.width * 0.5 * strength;
    const double reach = ray.length * in;
    // A flicker of the edge so the beam seems to boil.
    const double wobble = 1 + 0.08 * std::sin(frame * 1.7);

    g.beginFill(ray.body, 0.22 * strength);
    g.drawRoundRect(-half * 0.5, -half * 1.5 * wobble, reach + half, half * 3 * wobble, half * 2, half * 2);
    g.endFill();

    kit::Brush pen(g, {}, kit::Palette::shade(ray.body, 0.45));
    using P = rt::Point;
    const double h = half * wobble;
    pen.shape({P{0, -h * 0.7}, P{reach * 0.08, -h}, P{reach, -h * 0.85}, P{reach + h * 0.6, 0}, P{reach, h * 0.85},
               P{reach * 0.08, h}, P{0, h * 0.7}},
              ray.body, P{0, 1}, h * 2);

    g.beginFill(ray.core, 0.9 * strength);
    g.drawRoundRect(0, -h * 0.32, reach, h * 0.64, h * 0.6, h * 0.6);
    g.endFill();
    g.beginFill(0xFFFFFF, 0.8 * strength);
    g.drawRect(0, -h * 0.1, reach * 0.96, h * 0.2);
    g.endFill();

    pen.dot(P{0, 0}, h * 1.1, h * 1.1, ray.core, 0.55 * strength);
    pen.dot(P{0, 0}, h * 0.55, h * 0.55, 0xFFFFFF, 0.9 * strength);
}

}  // namespace beamFighter
