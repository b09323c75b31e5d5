#include "ctrl/GameLoader.h"

#include <exception>

#include "ctrl/AssetManager.h"
#include "data/AssisterModel.h"
#include "data/FighterModel.h"
#include "data/MapModel.h"
#include "fighter/Assister.h"
#include "rt/Log.h"

namespace qarn {

std::vector<rt::MovieLoaderPtr>& GameLoader::kept() {
    static std::vector<rt::MovieLoaderPtr> handles;
    return handles;
}

template <class Wrapper>
void GameLoader::loadMovie(const std::string& url, Build<Wrapper> build, Back<Wrapper> back, Fail fail,
                           Process process, rt::Value customBackParam) {
    AssetManager::I()->loadSWF(
        url,
        [build = std::move(build), back = std::move(back), fail, param = std::move(customBackParam)](
            const rt::MovieLoaderPtr& handle) mutable {
            std::shared_ptr<Wrapper> wrapper;
            try {
                wrapper = build(handle->content());
            } catch (const std::exception& e) {
                // A movie that cannot be wrapped is given up at once: nothing keeps it.
                rt::Log::trace(std::string("GameLoader :: ") + e.what());
                handle->unloadAndStop();
                if (fail) fail(e.what());
                return;
            }
            auto once = std::move(back);
            back = nullptr;
            if (once) once(wrapper, param.isNone() ? rt::Value() : param);
            kept().push_back(handle);
        },
        [url, fail] {
            rt::Log::trace("GameLoader.loadSWF :: 找不到文件:" + url);
            if (fail) fail("加载场景文件错误");
        },
        std::move(process));
}

void GameLoader::loadFighter(const std::string& fighterId, Back<FighterMain> back, Fail fail, Process process,
                             const rt::Value& customBackParam) {
    auto fv = FighterModel::I()->getFighter(fighterId);
    if (!fv) {
        rt::Log::trace("GameLoader.loadFighter :: ID不存在:" + fighterId);
        if (fail) fail("角色ID错误");
        return;
    }
    loadMovie<FighterMain>(
        fv->fileUrl,
        [fv](const rt::DisplayObjectPtr& root) {
            auto fighter = rt::make<FighterMain>(std::dynamic_pointer_cast<rt::MovieClip>(root));
            fighter->data = fv;
            return fighter;
        },
        std::move(back), std::move(fail), std::move(process), customBackParam);
}

void GameLoader::loadAssister(const std::string& fighterId, Back<Assister> back, Fail fail, Process process,
                              const rt::Value& customBackParam) {
    auto fv = AssisterModel::I()->getAssister(fighterId);
    if (!fv) {
        rt::Log::trace("GameLoader.loadAssister :: ID不存在:" + fighterId);
        if (fail) fail("角色ID错误");
        return;
    }
    loadMovie<Assister>(
        fv->fileUrl,
        [fv](const rt::DisplayObjectPtr& root) {
            // Wrapping calls the movie's setAssistCtrler hook; a movie without it fails here.
            auto assist = rt::make<Assister>(std::dynamic_pointer_cast<rt::MovieClip>(root));
            assist->data = fv;
            return assist;
        },
        std::move(back), std::move(fail), std::move(process), customBackParam);
}

void GameLoader::loadMap(const std::string& mapId, Back<MapMain> back, Fail fail, Process process,
                         const rt::Value& customBackParam) {
    auto mv = MapModel::I()->getMap(mapId);
    if (!mv) {
        rt::Log::trace("GameLoader.loadMap :: ID不存在:" + mapId);
        if (fail) fail("场景ID错误");
        return;
    }
    loadMovie<MapMain>(
        mv->fileUrl,
        [mv](const rt::DisplayObjectPtr& root) {
            auto map = rt::make<MapMain>(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(root));
            map->data = mv;
            return map;
        },
        std::move(back), std::move(fail), std::move(process), customBackParam);
}

void GameLoader::dispose() {
    auto& handles = kept();
    while (!handles.empty()) {
        auto handle = handles.front();
        handles.erase(handles.begin());
        try {
            handle->unloadAndStop();
        } catch (const std::exception& e) {
            rt::Log::trace(std::string("GameLoader ::") + e.what());
            handle->unload();
        }
    }
}

}  // namespace qarn
