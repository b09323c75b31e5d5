/*
 * Paints the versus splash from the picks and the map held in GameData: two slanted halves, a lead
 * figure on each, a jagged bolt, the emblem, the stage plate and the select UI in front. Each
 * helper returns one layer and the constructor stacks them back to front. A pick or map that can't
 * be resolved yields an empty sprite, so the layer's named child is there in either case.
 */
#include "ui/movies/LoadingFightMC.h"

#include <cmath>
#include <numbers>
#include <string>

#include "ctrl/AssetManager.h"
#include "data/FighterModel.h"
#include "data/GameData.h"
#include "data/MapModel.h"
#include "rt/GlowFilter.h"
#include "rt/Point.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "ui/movies/LoadingSelectUIMC.h"
#include "ui/movies/UIArt.h"

namespace qarn::uimovies {

namespace {

// The seam between the halves runs from (SEAM_TOP, 0) to (SEAM_BOTTOM, 600).
constexpr double SEAM_TOP = 440, SEAM_BOTTOM = 360;

std::shared_ptr<rt::Sprite> halves() {
    auto art = std::make_shared<rt::Sprite>();
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    // x0 and x1 are the corners at y 0, x2 and x3 those at y 600, in order round the outline: the
    // left half runs (0, 0), (440, 0), (360, 600), (0, 600). The gradient box spans the whole
    // screen, so both halves darken at the same heights.
    const auto half = [&g](uint32_t light, uint32_t dark, double x0, double x1, double x2, double x3) {
        g.beginGradientFill(rt::GradientType::Linear, {light, dark}, {1, 1}, {0, 255},
                            rt::Graphics::gradientBox(800, 600, std::numbers::pi / 2));
        g.moveTo(x0, 0);
        g.lineTo(x1, 0);
        g.lineTo(x2, 600);
        g.lineTo(x3, 600);
        g.lineTo(x0, 0);
        g.endFill();
    };
    half(0x6A1418, 0x1A0406, 0, SEAM_TOP, SEAM_BOTTOM, 0);
    half(0x14306A, 0x040A1E, SEAM_TOP, 800, 800, SEAM_BOTTOM);
    // Speed lines slanting along the seam on each side.
    for (int i = 0; i < 14; ++i) {
        // t runs from 0 to 13/14, so the lines start 60 units from the seam and spread to 450 from
        // it. Top and bottom ends get the same offset, which keeps each line parallel to the seam.
        const double t = i / 14.0;
        g.lineStyle(2 + (i % 3), 0xFFFFFF, 0.06 + 0.04 * (i % 2));
        g.moveTo(SEAM_TOP - 60 - t * 420, 0);
        g.lineTo(SEAM_BOTTOM - 60 - t * 420, 600);
        g.moveTo(SEAM_TOP + 60 + t * 420, 0);
        g.lineTo(SEAM_BOTTOM + 60 + t * 420, 600);
    }
    g.lineStyle();
    art->addChild(shape);
    art->addChild(UIArt::rays(400, 260, 0xFFE0A0, 0.12, 20));
    art->addChild(UIArt::vignette());
    return art;
}

// A bolt of light along the seam.
std::shared_ptr<rt::Shape> seam() {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics;
    // Sideways offsets of the bolt's nine points; the zeros at either end keep its tips on the
    // seam.
    const double kinks[] = {0, 14, -10, 18, -6, 12, -14, 8, 0};
    // Gives point i, i eighths of the way down the seam, shifted by its kink and by `side`. For i
    // = 4 and side -4, x is 440 - 40 - 6 - 4 = 390 and y is 300.
    auto at = [&kinks](int i, double side) {
        return rt::Point{SEAM_TOP + (SEAM_BOTTOM - SEAM_TOP) * i / 8 + kinks[i] + side, 600.0 * i / 8};
    };
    g.beginFill(0xFFF4D0);
    g.moveTo(at(0, -4).x, at(0, -4).y);
    // The outline goes down the left edge and back up the right one, which makes the bolt 8 units
    // wide throughout.
    for (int i = 1; i <= 8; ++i) g.lineTo(at(i, -4).x, at(i, -4).y);
    for (int i = 8; i >= 0; --i) g.lineTo(at(i, 4).x, at(i, 4).y);
    g.endFill();
    shape->filters = {std::make_shared<rt::GlowFilter>(UIArt::GOLD, 0.9, 16, 16, 3)};
    return shape;
}

// The lead pick's whole figure of a side, standing on the line at y 520, centred on x.
rt::DisplayObjectPtr leadFigure(const SelectPtr& picks, double x, bool mirrored) {
    auto holder = std::make_shared<rt::Sprite>();
    // The picks and their first fighter are both tested before the dereference; an unknown fighter
    // or a missing picture also ends in the empty holder.
    const auto fighter = picks && picks->fighter1 ? FighterModel::I()->getFighter(*picks->fighter1) : nullptr;
    auto figure = fighter ? AssetManager::I()->getFighterFaceWin(*fighter) : nullptr;
    if (!figure) return holder;
    constexpr double scale = 1.45;
    // The size is read before the scales are multiplied below, so that 1.45 is counted once.
    // Multiplying also keeps any scale the picture came with.
    const double w = figure->width() * scale;
    figure->y = 520 - figure->height() * scale;
    figure->scaleY *= scale;
    figure->scaleX *= mirrored ? -scale : scale;
    // A mirrored figure extends leftward from its x, so it is placed by its right edge: with w =
    // 200 and x = 610 it starts at 710 and covers 510 to 710.
    figure->x = mirrored ? x + w / 2 : x - w / 2;
    holder->addChild(figure);
    return holder;
}

std::shared_ptr<rt::Sprite> emblem() {
    auto art = std::make_shared<rt::Sprite>();
    auto burst = std::make_shared<rt::Shape>();
    auto& g = burst->graphics;
    g.lineStyle(3, UIArt::INK);
    g.beginGradientFill(rt::GradientType::Radial, {0xFFFFFF, UIArt::GOLD, UIArt::EMBER}, {1, 1, 1}, {0, 110, 255},
                        rt::Graphics::gradientBox(170, 170, 0, -85, -85));
    // The points lie 15 degrees apart and alternate between radius 78 and 52, which makes a star
    // of 12 tips. i = 24 comes back to the first point and closes the outline.
    for (int i = 0; i <= 24; ++i) {
        const double a = std::numbers::pi * i / 12, r = i % 2 ? 52 : 78;
        if (i == 0) g.moveTo(r, 0);
        else g.lineTo(r * std::cos(a), r * std::sin(a));
    }
    g.endFill();
    g.lineStyle();
    art->addChild(burst);
    auto vs = UIArt::heading("VS", 64, 0xFFFFFF);
    vs->y = -vs->height() / 2 - 4;
    vs->filters = {std::make_shared<rt::GlowFilter>(UIArt::INK, 1, 5, 5, 10),
                   std::make_shared<rt::GlowFilter>(UIArt::EMBER, 0.9, 14, 14, 2)};
    art->addChild(vs);
    return art;
}

// The stage fought on, named on a plate at the bottom.
std::shared_ptr<rt::Sprite> stagePlate() {
    auto art = std::make_shared<rt::Sprite>();
    const auto stage = MapModel::I()->getMap(GameData::I()->selectMap);
    if (!stage) return art;
    art->addChild(UIArt::plate(-160, 0, 320, 40, 10, 0x2A2030, 0x0C0810, UIArt::GOLD, 2, 0.9));
    auto label = UIArt::centredCaption("STAGE  " + stage->name, 18, UIArt::WHITE);
    label->y = 8;
    art->addChild(label);
    return art;
}

}  // namespace

LoadingFightMC::LoadingFightMC() : MovieClip(1) {
    const auto* data = GameData::I();
    place(1, 1, "backdrop", halves);
    // The figures are centred at 190 and 610, each 210 units from the screen's middle.
    place(1, 1, "p1_figure", [data] { return leadFigure(data->p1Select, 190, false); });
    place(1, 1, "p2_figure", [data] { return leadFigure(data->p2Select, 610, true); });
    place(1, 1, "seam", seam);
    place(1, 1, "vs", emblem).at(400, 250);
    place(1, 1, "stage", stagePlate).at(400, 540);
    place(1, 1, "sltui", [] { return rt::make<LoadingSelectUIMC>(); });
}

}  // namespace qarn::uimovies
