#pragma once
// The phone's own UI movie (mob_ui, embedded in the app, 800 × 600): loaded once during
// the start-up into the application's class space, so that the phone's views (the
// touch-layout editor, the LAN screen) create its symbols by class name.
//
//   UIAssetUtil::I()->initalize([] { buildGame(); });
//   auto toolbar = UIAssetUtil::I()->createDisplayObject("screen_pad_set_ui_mc");
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "rt/BitmapData.h"
#include "rt/Class.h"
#include "rt/ClassSpace.h"
#include "rt/DisplayObject.h"
#include "rt/MovieClip.h"
#include "rt/MovieLoader.h"
#include "rt/Object.h"
#include "ui/movies/MobUIMovie.h"

namespace qarn {

class UIAssetUtil : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.mob.utils::UIAssetUtil")

    // The mobile UI movie, by the name it is embedded under.
    static constexpr std::string_view win_ui = uimovies::MobUIMovie::NAME;

    static UIAssetUtil* I();

    // Loads every embedded movie and calls `back` once all are ready; once loaded, calls
    // it at once. Raises ScriptError "正在初始化过程中，不能再次初始化！" while a load is
    // under way, and for a movie that is not embedded in the app.
    void initalize(std::function<void()> back);

    // The class of that name in the mobile UI movie's space. Raises ScriptError
    // "未进行初始化！" before initalize (or before the load has ended), when the movie
    // is missing from the pool, and the lookup's own error for a name the movie lacks.
    rt::ClassPtr getItemClass(std::string_view itemName);
    // A new instance of the symbol; none when it is no display object.
    rt::DisplayObjectPtr createDisplayObject(std::string_view itemName);
    // A new instance of the clip symbol; none when it is no clip.
    rt::MovieClipPtr createMovieClip(std::string_view itemName);
    // A new picture of the bitmap symbol at that size; none when it is no picture.
    std::shared_ptr<rt::BitmapData> createBitmapData(std::string_view itemName, double width, double height);

    bool loaded() const { return started_ && !loading_; }

private:
    struct Loader {
        rt::MovieLoaderPtr loader;
        rt::ClassSpacePtr space;
        bool ready = false;
    };

    void loaderReady(std::string_view name);

    std::map<std::string, Loader, std::less<>> pool_;
    bool started_ = false;
    bool loading_ = false;
    std::function<void()> back_;
};

}  // namespace qarn
