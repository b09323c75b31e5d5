#pragma once
// The engine's one access point to assets. At start-up `loadBasic` loads, in four steps,
// the preloaded music and sounds of "assets/config/preload.xml", the effect library, the
// bitmap font "font1" and every face and stage picture of the content catalogue; afterwards
// it hands them out: sounds by path or stem, new instances of effect-library symbols by
// class name, the font by face name, and pictures at their display sizes. Every single
// load of the engine (XML, movies, sounds, pictures) goes through it to the current asset
// loader.
//
//   AssetManager::I()->loadBasic([] { EffectModel::I()->initlize(...); },
//                                [](double f, const std::string& kind, int step, int steps) { show(...); });
//   SoundCtrl::I()->BGM(rt::Value(AssetManager::I()->getSound("op")));
//   auto face = AssetManager::I()->getFighterFace(*fighter);        // 50 × 50
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ctrl/BitmapAssetLoader.h"
#include "data/FighterVO.h"
#include "data/MapVO.h"
#include "interfaces/IAssetLoader.h"
#include "lumo/display/BitmapFont.h"
#include "lumo/loader/BitmapFontLoader.h"
#include "lumo/loader/LumoClassLoader.h"
#include "lumo/loader/LumoSoundLoader.h"
#include "rt/Bitmap.h"
#include "rt/Object.h"
#include "rt/Point.h"

namespace qarn {

class AssetManager : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl::AssetManager")
    using Back = std::function<void()>;
    // (fraction of the current step's load, kind text, step number, number of steps).
    using Process = std::function<void(double fraction, const std::string& kind, int step, int steps)>;
    using Fail = std::function<void(const std::string& message)>;

    static constexpr const char* EFFECT_PATH = "assets/effect.movie";
    static constexpr const char* PRELOAD_PATH = "assets/config/preload.xml";
    static constexpr const char* FONT_PATH = "assets/font/font1.xml";
    static constexpr int STEPS = 4;
    // The pictures' display sizes when no size is asked: the small face (select grid), the
    // big face (previews, loading), the HP strip's face, the win picture, the stage picture.
    static constexpr rt::Point FACE_SIZE{50, 50};
    static constexpr rt::Point FACE_BIG_SIZE{245, 62};
    static constexpr rt::Point FACE_BAR_SIZE{102, 64};
    static constexpr rt::Point FACE_WIN_SIZE{300, 250};
    static constexpr rt::Point MAP_PIC_SIZE{450, 240};
    // Messages of the basic load when a file it cannot go on without is unreadable.
    static constexpr const char* PRELOAD_FAIL = "预加载列表加载失败";
    static constexpr const char* FONT_XML_FAIL = "字体XML加载失败";
    static constexpr const char* FONT_PICTURE_FAIL = "字体图片加载失败";

    static AssetManager* I();
    AssetManager();

    // The four steps, then back(). Sounds, pictures and the effect library that fail are
    // logged and skipped; when the preload list, the font file or the font picture cannot
    // be read the load stops there and fail(message) is called instead.
    void loadBasic(Back back, Process process = {}, Fail fail = {});

    lumo::BitmapFontPtr getFont(std::string_view id) const { return fontLoader_->getFont(id); }
    // A new instance of the effect library's class of that name; raises the class loader's
    // lookup errors when the library was not loaded or lacks the class.
    rt::ObjectPtr getEffect(const std::string& className) const;
    // A preloaded sound by full path, else by stem; none otherwise.
    rt::SoundPtr getSound(std::string_view name) const { return soundLoader_->getSound(name); }

    // New bitmaps over the cached pictures of a record, at `size` (x the width, y the
    // height) or the default size; none when the picture is not cached.
    rt::BitmapPtr getFighterFace(const FighterVO& fv, std::optional<rt::Point> size = {}) const;
    rt::BitmapPtr getFighterFaceBig(const FighterVO& fv, std::optional<rt::Point> size = {}) const;
    rt::BitmapPtr getFighterFaceBar(const FighterVO& fv, std::optional<rt::Point> size = {}) const;
    // None at once for a record without a win picture.
    rt::BitmapPtr getFighterFaceWin(const FighterVO& fv, std::optional<rt::Point> size = {}) const;
    rt::BitmapPtr getMapPic(const MapVO& mv, std::optional<rt::Point> size = {}) const;

    // Forwarded unchanged to the current loader.
    void loadXML(std::string_view url, IAssetLoader::XmlBack back, IAssetLoader::Fail fail);
    void loadSWF(std::string_view url, IAssetLoader::SwfBack back, IAssetLoader::Fail fail = {},
                 IAssetLoader::Process process = {});
    void loadSound(std::string_view url, IAssetLoader::SoundBack back, IAssetLoader::Fail fail,
                   IAssetLoader::Process process);
    void loadBitmap(std::string_view url, IAssetLoader::BitmapBack back, IAssetLoader::Fail fail,
                    IAssetLoader::Process process);
    void disposeAsset(std::string_view url);
    bool needPreLoad();
    void loadPreLoad(IAssetLoader::Back back, IAssetLoader::Fail fail, IAssetLoader::Process process);

    void setAssetLoader(AssetLoaderPtr loader) { loader_ = std::move(loader); }
    const AssetLoaderPtr& assetLoader() const { return loader_; }

private:
    void advance();
    void report(double fraction, int step) const;
    void failBasic(const std::string& message, const std::string& path);
    void loadPreloadSounds();
    void loadNextSound();
    void loadEffectLibrary();
    void loadBasicFont();
    void loadPictures();
    rt::BitmapPtr picture(const std::string& path, std::optional<rt::Point> size, rt::Point defaultSize) const;

    lumo::LumoClassLoaderPtr classLoader_;
    lumo::LumoSoundLoaderPtr soundLoader_;
    BitmapAssetLoaderPtr bitmapLoader_;
    lumo::BitmapFontLoaderPtr fontLoader_;
    AssetLoaderPtr loader_;

    // The basic load under way.
    int step_ = 0;
    std::string kind_;
    Back back_;
    Process process_;
    Fail fail_;
    std::deque<std::string> sounds_;
    int soundTotal_ = 0;
};

}  // namespace qarn
