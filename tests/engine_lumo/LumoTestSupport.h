#pragma once
// Shared pieces of the utility-library tests: one runtime for loads, a trace-log capture
// and the game's generated bitmap font.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "lumo/display/BitmapFont.h"
#include "rt/BitmapData.h"
#include "rt/File.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "support/TraceCapture.h"

// Paths of the tests are those of the built game ("assets/font/font1.xml").
inline const bool kAppFolderSet = (rt::File::setAppFolder(QARN_APP_DIR), true);

inline rt::Runtime& lumoRuntime() {
    static rt::Runtime runtime({.width = 800, .height = 600, .frameRate = 30});
    return runtime;
}

using LogCapture = testsupport::TraceCapture;

// "font1" as the basic load sets it up: gap -8, space 10, drawn 5 pixels higher.
inline std::shared_ptr<lumo::BitmapFont> gameFont(bool withGameSettings = true) {
    pugi::xml_document doc;
    doc.load_file("assets/font/font1.xml");
    auto font = std::make_shared<lumo::BitmapFont>(doc, rt::BitmapData::loadPng("assets/font/font1.png"));
    if (withGameSettings) {
        font->charGap = -8;
        font->spaceGap = 10;
        font->offsetY = -5;
    }
    return font;
}
