#pragma once
// The screens' graphics: eight UI movies linked into the application, loaded once at
// start-up into the application's own class space, so that any of their symbols can be
// created by its class name (and their scripts see the engine's classes).
//
//   ResUtils::I()->initalize([] { startScreens(); });
//   auto curtain = ResUtils::I()->createDisplayObject(ResUtils::common_ui, "trans_mc");
#include <array>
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
#include "ui/movies/CommonUIMovie.h"
#include "ui/movies/FightUIMovie.h"
#include "ui/movies/GameOverUIMovie.h"
#include "ui/movies/HowToPlayUIMovie.h"
#include "ui/movies/LoadingUIMovie.h"
#include "ui/movies/SelectUIMovie.h"
#include "ui/movies/SettingUIMovie.h"
#include "ui/movies/TitleUIMovie.h"

namespace qarn {

class ResUtils : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.utils::ResUtils")

    // The embedded movies, by the names they are linked under.
    static constexpr std::string_view common_ui = uimovies::CommonUIMovie::NAME;
    static constexpr std::string_view fight = uimovies::FightUIMovie::NAME;
    static constexpr std::string_view gameover = uimovies::GameOverUIMovie::NAME;
    static constexpr std::string_view howtoplay = uimovies::HowToPlayUIMovie::NAME;
    static constexpr std::string_view loading = uimovies::LoadingUIMovie::NAME;
    static constexpr std::string_view select = uimovies::SelectUIMovie::NAME;
    static constexpr std::string_view setting = uimovies::SettingUIMovie::NAME;
    static constexpr std::string_view title = uimovies::TitleUIMovie::NAME;
    // All eight, in the order above.
    static constexpr std::array<std::string_view, 8> MOVIES{common_ui, fight,  gameover, howtoplay,
                                                            loading,   select, setting,  title};

    // Symbol names of the screens, read when they build.
    static inline std::string SETTING = "stg_set_ui";
    static inline std::string CONGRATULATIONS = "mc_congratulations";
    static inline std::string WINNER = "winner_stg_mc";
    static inline std::string TITLE = "stg_title";
    static inline std::string GAME_OVER = "stg_gameover_mc";
    static inline std::string SELECT = "stg_select";

    static ResUtils* I();

    // Loads every movie; `back` runs once when all are ready (at once when they were
    // loaded before). A movie that fails to load calls `error` instead. Raises
    // ScriptError while a loading is under way, or for a movie that is not linked in.
    void initalize(std::function<void()> back = nullptr, std::function<void()> error = nullptr);

    // A new instance of the symbol; none when the symbol is not a display object. A
    // container is given the settings' sound volume.
    rt::DisplayObjectPtr createDisplayObject(std::string_view embedSwf, std::string_view itemName);
    // A new instance of a clip symbol for the screen or widget `user`; raises ScriptError
    // "<user>: <itemName> is not a clip" when the symbol is no clip (a missing symbol
    // raises the class lookup's error).
    rt::MovieClipPtr createMovieClip(std::string_view embedSwf, std::string_view itemName, std::string_view user);
    // A new instance of the picture symbol in a buffer of the given size; none when the
    // symbol is not a picture.
    std::shared_ptr<rt::BitmapData> createBitmapData(std::string_view embedSwf, std::string_view itemName,
                                                     double width, double height);
    // A new instance of the picture class in a buffer of the given size; none when the
    // class makes no picture.
    static std::shared_ptr<rt::BitmapData> newPicture(const rt::ClassPtr& cls, double width, double height);
    // The symbol class; ScriptError before loading, for an unknown movie, or (from the
    // class lookup) for a name the movie lacks.
    rt::ClassPtr getItemClass(std::string_view embedSwf, std::string_view itemName);

private:
    struct Record {
        rt::MovieLoaderPtr loader;
        rt::ClassSpacePtr space;
        bool ready = false;
    };

    void loaded(std::string_view name);
    void failed();

    std::map<std::string, Record, std::less<>> pool_;
    bool started_ = false;
    bool loading_ = false;
    std::function<void()> back_;
    std::function<void()> error_;
};

}  // namespace qarn
