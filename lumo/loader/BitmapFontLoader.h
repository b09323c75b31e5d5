#pragma once
// The store of bitmap fonts by face name, and a sequential loader of font files with
// their page pictures. Made with std::make_shared: a load keeps the store alive until it
// has called back.
//
//   fonts->addFont(doc, pagePixels);               // stored under info/face, e.g. "font1"
//   auto font = fonts->getFont("font1");
//   fonts->loadFonts({"assets/font/font1.xml"}, [] { ready(); }, [](double f) { bar(f); });
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "lumo/display/BitmapFont.h"
#include "rt/BitmapData.h"
#include "rt/Object.h"

namespace lumo {

class BitmapFontLoader : public rt::Object {
public:
    RT_CLASS("net.korrin.lumo.loader::BitmapFontLoader")
    using Back = std::function<void()>;
    using Fail = std::function<void()>;
    using Process = std::function<void(double fraction)>;

    // Builds a font from a parsed font file and its page picture and stores it under the
    // file's info/face, replacing a font of that name.
    BitmapFontPtr addFont(const pugi::xml_node& xml, std::shared_ptr<rt::BitmapData> bitmap);
    // The font of that face name, none when there is none.
    BitmapFontPtr getFont(std::string_view id) const;
    void clear() { fonts_.clear(); }

    // Loads the font files in turn, each with its page picture (named by pages/page's
    // `file`, next to the font file). process(fonts done / fonts in total) before each
    // and 1 after the last, then back() once. A file or picture that fails is logged and
    // skipped. A new call drops the paths of one still under way.
    void loadFonts(std::vector<std::string> urls, Back back, Process process = {});
    // Loads only the page picture of a font file already parsed from `url`, stores the
    // font, then back(); fail() when the picture cannot be read.
    void loadFont(std::string_view url, std::shared_ptr<const pugi::xml_document> fontXML, Back back, Fail fail = {});

private:
    void loadNext(unsigned run);

    std::map<std::string, BitmapFontPtr, std::less<>> fonts_;
    std::deque<std::string> queue_;
    size_t total_ = 0;
    Back back_;
    Process process_;
    unsigned run_ = 0;
};

using BitmapFontLoaderPtr = std::shared_ptr<BitmapFontLoader>;

}  // namespace lumo
