/*
 * Runs the start-up load as a chain of callbacks, then answers lookups from the caches that chain
 * filled. loadBasic stores its callbacks and calls advance, which starts one step; a step that
 * finishes calls advance again, so the steps run one after another and can share step_, kind_ and
 * sounds_. A step that can do without its file logs the failure and moves on, while the others end
 * the chain through failBasic. Files come in through loader_, their contents go to the class,
 * sound, font and bitmap loaders, and the getters read from those.
 */
#include "ctrl/AssetManager.h"

#include <vector>

#include "ctrl/AssetLoader.h"
#include "data/AssisterModel.h"
#include "data/FighterModel.h"
#include "data/MapModel.h"
#include "lumo/utils/LumoUtils.h"
#include "lumo/utils/WebUtils.h"
#include "rt/ClassSpace.h"
#include "rt/Log.h"

namespace qarn {

RT_REGISTER_CLASS(AssetManager);

// Built on the first call and kept by the static pointer until the program ends, which is why the
// load callbacks below can capture a bare this.
AssetManager* AssetManager::I() {
    static const std::shared_ptr<AssetManager> instance = rt::make<AssetManager>();
    return instance.get();
}

AssetManager::AssetManager()
    : classLoader_(rt::make<lumo::LumoClassLoader>()),
      soundLoader_(rt::make<lumo::LumoSoundLoader>()),
      bitmapLoader_(rt::make<BitmapAssetLoader>()),
      fontLoader_(rt::make<lumo::BitmapFontLoader>()),
      loader_(rt::make<AssetLoader>()) {}

void AssetManager::loadBasic(Back back, Process process, Fail fail) {
    // The counter goes back to the first step, so a load that stopped in failBasic can be started
    // again from the beginning.
    step_ = 0;
    kind_.clear();
    back_ = std::move(back);
    process_ = std::move(process);
    fail_ = std::move(fail);
    advance();
}

// The counter moves on before a step starts, so a load that completes inside its own start
// advances to the next step, and only once; the step's opening report still carries the
// step's own number, its progress reports the next one.
void AssetManager::advance() {
    const int step = step_++;
    switch (step) {
        case 0:
            kind_ = "声音";
            report(0, step);
            loadPreloadSounds();
            break;
        case 1:
            kind_ = "特效";
            report(0, step);
            loadEffectLibrary();
            break;
        case 2:
            kind_ = "字体";
            report(0, step);
            loadBasicFont();
            break;
        case 3:
            kind_ = "图片";
            report(0, step);
            loadPictures();
            break;
        // The finish, reached once the pictures are done; it loads nothing and makes no report of
        // its own. Without font1 only the spacing is skipped.
        case 4: {
            if (auto font = getFont("font1")) {
                font->charGap = -8;
                font->spaceGap = 10;
                font->offsetY = -5;
            }
            // The callbacks are let go before back runs. If back starts another loadBasic, the new
            // callbacks are then not wiped afterwards.
            auto back = std::move(back_);
            process_ = nullptr;
            fail_ = nullptr;
            if (back) back();
            break;
        }
        default:
            break;
    }
}

void AssetManager::report(double fraction, int step) const {
    if (process_) process_(fraction, kind_, step, STEPS);
}

// Ends the chain by not calling advance. The path goes to the log only, the caller gets the bare
// message. As at the finish, the members are emptied first, so fail may start a new load.
void AssetManager::failBasic(const std::string& message, const std::string& path) {
    rt::Log::trace(message + path);
    auto fail = std::move(fail_);
    back_ = nullptr;
    process_ = nullptr;
    if (fail) fail(message);
}

void AssetManager::loadPreloadSounds() {
    loader_->loadXML(
        PRELOAD_PATH,
        [this](const IAssetLoader::XmlPtr& xml) {
            sounds_.clear();
            auto root = xml->document_element();
            // Everything in bgm is queued before sound. A path is the group's path attribute, a
            // slash and the item's text: "a/bgm" and "x.mp3" give "a/bgm/x.mp3". A missing group
            // adds nothing, since a null pugixml node has no children.
            for (const char* group : {"bgm", "sound"}) {
                auto folder = root.child(group);
                for (auto item : folder.children("item"))
                    sounds_.push_back(std::string(folder.attribute("path").value()) + "/" + item.text().get());
            }
            soundTotal_ = static_cast<int>(sounds_.size());
            loadNextSound();
        },
        [this] { failBasic(PRELOAD_FAIL, PRELOAD_PATH); });
}

// Takes one sound off the queue and calls itself again from both callbacks, so a sound that fails
// costs a log line and no more. An empty list goes straight to the next step, before soundTotal_
// is ever used as a divisor.
void AssetManager::loadNextSound() {
    if (sounds_.empty()) return advance();
    std::string path = sounds_.front();
    sounds_.pop_front();
    // The sounds dealt with before this one. The third of 10 leaves 7 in the queue, so done is 10
    // - 7 - 1 = 2, and half of its load reports (2 + 0.5) / 10 = 0.25.
    const double done = soundTotal_ - static_cast<int>(sounds_.size()) - 1;
    loader_->loadSound(
        path,
        [this, path](const rt::SoundPtr& sound) {
            soundLoader_->addSound(path, sound);
            loader_->dispose(path);
            loadNextSound();
        },
        [this, path] {
            rt::Log::trace("加载声音失败 : " + path);
            loadNextSound();
        },
        [this, done](double p) { report((done + p) / soundTotal_, step_); });
}

void AssetManager::loadEffectLibrary() {
    loader_->loadSwf(
        EFFECT_PATH,
        [this](const rt::MovieLoaderPtr& handle) {
            // The library is filed under EFFECT_PATH, the same key getEffect passes when it looks
            // up a class; the two must stay equal.
            classLoader_->addSwf(EFFECT_PATH, handle);
            loader_->dispose(EFFECT_PATH);
            advance();
        },
        [this] {
            rt::Log::trace(std::string("Error :: ") + EFFECT_PATH + " load fail!");
            advance();
        },
        [this](double p) { report(p, step_); });
}

// Two loads in a row: the XML names the picture, and the font is added only when both are there.
void AssetManager::loadBasicFont() {
    loader_->loadXML(
        FONT_PATH,
        [this](const IAssetLoader::XmlPtr& xml) {
            // The file name is taken relative to the font's folder. Only the first page element is
            // read, so the whole font has to fit on one picture.
            const std::string picture =
                lumo::WebUtils::getUrlFloder(FONT_PATH) +
                lumo::BitmapFont::fontElement(*xml).child("pages").child("page").attribute("file").value();
            loader_->loadBitmap(
                picture,
                [this, xml, picture](const rt::DisplayObjectPtr& content) {
                    auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(content);
                    if (!bitmap || !bitmap->bitmapData) return failBasic(FONT_PICTURE_FAIL, FONT_PATH);
                    fontLoader_->addFont(*xml, bitmap->bitmapData);
                    loader_->dispose(picture);
                    advance();
                },
                [this] { failBasic(FONT_PICTURE_FAIL, FONT_PATH); }, nullptr);
        },
        [this] { failBasic(FONT_XML_FAIL, FONT_PATH); });
}

void AssetManager::loadPictures() {
    std::vector<std::string> urls;
    auto add = [&urls](const std::string& url) {
        if (!url.empty()) urls.push_back(url);
    };
    for (const auto& [id, fv] : FighterModel::I()->getAllFighters()) {
        add(fv->faceUrl);
        add(fv->faceBigUrl);
        add(fv->faceBarUrl);
        add(fv->faceWinUrl);
    }
    for (const auto& [id, av] : AssisterModel::I()->getAllAssisters()) {
        add(av->faceUrl);
        add(av->faceBigUrl);
        // The whole figure the select screen's preview shows large, as a fighter's.
        add(av->faceWinUrl);
    }
    // A record without a picture has nothing to load: it is left out rather than asked for by an empty path.
    for (const auto& mv : MapModel::I()->getAllMaps()) add(mv->picUrl);
    lumo::LumoUtils::array_deleteSames(urls);
    // With no pictures to load the queue calls back at once and the step passes straight through.
    bitmapLoader_->loadQueue(
        urls, [this] { advance(); }, [this](double p) { report(p, step_); });
}

rt::ObjectPtr AssetManager::getEffect(const std::string& className) const {
    return classLoader_->getClass(className, EFFECT_PATH)->newInstance();
}

// The size is set on the new display object and not on the cached pixels, so one picture can be
// shown at several sizes at the same time.
rt::BitmapPtr AssetManager::picture(const std::string& path, std::optional<rt::Point> size,
                                    rt::Point defaultSize) const {
    auto bitmap = bitmapLoader_->getBitmap(path);
    if (!bitmap) return nullptr;
    const rt::Point s = size.value_or(defaultSize);
    bitmap->setWidth(s.x);
    bitmap->setHeight(s.y);
    return bitmap;
}

rt::BitmapPtr AssetManager::getFighterFace(const FighterVO& fv, std::optional<rt::Point> size) const {
    return picture(fv.faceUrl, size, FACE_SIZE);
}

rt::BitmapPtr AssetManager::getFighterFaceBig(const FighterVO& fv, std::optional<rt::Point> size) const {
    return picture(fv.faceBigUrl, size, FACE_BIG_SIZE);
}

rt::BitmapPtr AssetManager::getFighterFaceBar(const FighterVO& fv, std::optional<rt::Point> size) const {
    return picture(fv.faceBarUrl, size, FACE_BAR_SIZE);
}

rt::BitmapPtr AssetManager::getFighterFaceWin(const FighterVO& fv, std::optional<rt::Point> size) const {
    if (fv.faceWinUrl.empty()) return nullptr;
    return picture(fv.faceWinUrl, size, FACE_WIN_SIZE);
}

rt::BitmapPtr AssetManager::getMapPic(const MapVO& mv, std::optional<rt::Point> size) const {
    return picture(mv.picUrl, size, MAP_PIC_SIZE);
}

void AssetManager::loadXML(std::string_view url, IAssetLoader::XmlBack back, IAssetLoader::Fail fail) {
    loader_->loadXML(url, std::move(back), std::move(fail));
}

void AssetManager::loadSWF(std::string_view url, IAssetLoader::SwfBack back, IAssetLoader::Fail fail,
                           IAssetLoader::Process process) {
    loader_->loadSwf(url, std::move(back), std::move(fail), std::move(process));
}

void AssetManager::loadSound(std::string_view url, IAssetLoader::SoundBack back, IAssetLoader::Fail fail,
                             IAssetLoader::Process process) {
    loader_->loadSound(url, std::move(back), std::move(fail), std::move(process));
}

// BitmapAssetLoader loads its queue through this call, so a loader given to setAssetLoader serves
// the picture step too.
void AssetManager::loadBitmap(std::string_view url, IAssetLoader::BitmapBack back, IAssetLoader::Fail fail,
                              IAssetLoader::Process process) {
    loader_->loadBitmap(url, std::move(back), std::move(fail), std::move(process));
}

void AssetManager::disposeAsset(std::string_view url) { loader_->dispose(url); }

bool AssetManager::needPreLoad() { return loader_->needPreLoad(); }

void AssetManager::loadPreLoad(IAssetLoader::Back back, IAssetLoader::Fail fail, IAssetLoader::Process process) {
    loader_->loadPreLoad(std::move(back), std::move(fail), std::move(process));
}

}  // namespace qarn
