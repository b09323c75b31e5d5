#pragma once
// The contract through which the engine fetches every file it uses by its path relative to
// the application folder ("assets/..."): XML files, movies, sounds and pictures. The asset
// manager holds the current loader and forwards every single load to it. Callbacks may be
// empty; failure callbacks take no argument; process(fraction) is the fraction of the one
// file loaded so far.
//
//   loader->loadXML("assets/config/map.xml", [](const auto& doc) { read(*doc); }, [] { failed(); });
#include <functional>
#include <memory>
#include <string_view>

#include <pugixml.hpp>

#include "rt/DisplayObject.h"
#include "rt/MovieLoader.h"
#include "rt/Sound.h"

namespace qarn {

class IAssetLoader {
public:
    static constexpr std::string_view QualifiedName = "net.korrin.game.qarn.interfaces::IAssetLoader";
    using XmlPtr = std::shared_ptr<const pugi::xml_document>;
    using XmlBack = std::function<void(const XmlPtr& xml)>;
    using SwfBack = std::function<void(const rt::MovieLoaderPtr& handle)>;
    using SoundBack = std::function<void(const rt::SoundPtr& sound)>;
    using BitmapBack = std::function<void(const rt::DisplayObjectPtr& content)>;
    using Back = std::function<void()>;
    using Fail = std::function<void()>;
    using Process = std::function<void(double fraction)>;

    virtual ~IAssetLoader() = default;

    // back(the parsed document).
    virtual void loadXML(std::string_view url, XmlBack back, Fail fail) = 0;
    // back(the movie loader handle), whose content, movie and class space are set.
    virtual void loadSwf(std::string_view url, SwfBack back, Fail fail, Process process) = 0;
    // back(the sound), once it is wholly in memory.
    virtual void loadSound(std::string_view url, SoundBack back, Fail fail, Process process) = 0;
    // back(the loaded display object); a picture file gives an rt::Bitmap.
    virtual void loadBitmap(std::string_view url, BitmapBack back, Fail fail, Process process) = 0;
    // The caller has taken what it needs of that path.
    virtual void dispose(std::string_view url) = 0;
    // Whether a preparation step must run before anything else is loaded.
    virtual bool needPreLoad() = 0;
    virtual void loadPreLoad(Back back, Fail fail, Process process) = 0;
};

using AssetLoaderPtr = std::shared_ptr<IAssetLoader>;

}  // namespace qarn
