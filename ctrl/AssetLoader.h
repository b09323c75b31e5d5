#pragma once
// The default asset loader: XML through LumoURLoader, movies through the platform's movie
// loader (each in a class space of its own whose parent is the application's), sounds
// decoded whole, pictures as bitmaps. It keeps nothing of what it loads, needs no
// preparation step and reports only input/output failures.
#include "interfaces/IAssetLoader.h"
#include "rt/Object.h"

namespace qarn {

class AssetLoader : public rt::Object, public IAssetLoader {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl::AssetLoader")

    // A file that is read but is no well-formed XML fails like a missing one.
    void loadXML(std::string_view url, XmlBack back, Fail fail) override;
    void loadSwf(std::string_view url, SwfBack back, Fail fail, Process process) override;
    void loadSound(std::string_view url, SoundBack back, Fail fail, Process process) override;
    // Reports one fraction, 1, just before back.
    void loadBitmap(std::string_view url, BitmapBack back, Fail fail, Process process) override;
    void dispose(std::string_view) override {}
    bool needPreLoad() override { return false; }
    // Nothing to prepare: never calls back.
    void loadPreLoad(Back, Fail, Process) override {}
};

}  // namespace qarn
