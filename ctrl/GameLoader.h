#pragma once
// Loads the fight-time movies by catalogue id: a fighter, an assist or a stage movie is
// loaded through the asset manager, its root wrapped into the engine object that drives it
// (FighterMain, Assister, MapMain) whose `data` is the catalogue's own record, and the
// movie's handle kept until `dispose` unloads every kept movie.
//
// Callbacks: back(wrapper, customBackParam), where the parameter is undefined when none
// (or null) was given; fail(message) with "角色ID错误" or "场景ID错误" for an unknown id
// (before the call returns), "加载场景文件错误" for a file that cannot be loaded, or the
// wrapper's own error when the movie cannot be wrapped; process(fraction of the file).
//
//   GameLoader::loadMap("map0", [](const MapMainPtr& map, const rt::Value&) { fight->map = map; },
//                       [](const std::string& why) { showError(why); });
//   ...
//   GameLoader::dispose();                        // the fight is torn down
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fighter/FighterMain.h"
#include "map/MapMain.h"
#include "rt/MovieLoader.h"
#include "rt/Object.h"

namespace qarn {

class Assister;

class GameLoader : public rt::Object {
public:
    RT_CLASS("net.korrin.game.qarn.ctrl::GameLoader")
    template <class Wrapper>
    using Back = std::function<void(const std::shared_ptr<Wrapper>& wrapper, const rt::Value& customBackParam)>;
    using Fail = std::function<void(const std::string& message)>;
    using Process = std::function<void(double fraction)>;

    static void loadFighter(const std::string& fighterId, Back<FighterMain> back, Fail fail = {},
                            Process process = {}, const rt::Value& customBackParam = {});
    static void loadAssister(const std::string& fighterId, Back<Assister> back, Fail fail = {},
                             Process process = {}, const rt::Value& customBackParam = {});
    static void loadMap(const std::string& mapId, Back<MapMain> back, Fail fail = {}, Process process = {},
                        const rt::Value& customBackParam = {});

    // Unloads every kept movie, oldest first, stopping its timelines, sounds and timers.
    static void dispose();
    // The kept handles, in the order their loads were handed over.
    static const std::vector<rt::MovieLoaderPtr>& loaded() { return kept(); }

private:
    template <class Wrapper>
    using Build = std::function<std::shared_ptr<Wrapper>(const rt::DisplayObjectPtr& root)>;

    static std::vector<rt::MovieLoaderPtr>& kept();
    template <class Wrapper>
    static void loadMovie(const std::string& url, Build<Wrapper> build, Back<Wrapper> back, Fail fail,
                          Process process, rt::Value customBackParam);
    // The movie of a catalogue record, its root (a Root) wrapped in a Wrapper that carries
    // the record; without a record (an unknown id) it traces under `who` and fails with
    // idError.
    template <class Wrapper, class Root, class Record>
    static void loadRecord(const char* who, const std::string& id, const std::shared_ptr<Record>& record,
                           const char* idError, Back<Wrapper> back, Fail fail, Process process,
                           const rt::Value& customBackParam);
};

}  // namespace qarn
