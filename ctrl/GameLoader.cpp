/*
 * Turns a fighter, assist or map id into a loaded movie wrapped in its game object. The id is
 * looked up in its model, the record's file is loaded through AssetManager, and the wrapper built
 * around the movie's root goes to the caller's callback. Errors end in the optional fail callback
 * with a message. Handles of delivered movies gather in one list shared by all loads, which
 * dispose() empties.
 */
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
            // Only the build step is guarded: an exception thrown by the caller's own callback is
            // not turned into a fail call.
            std::shared_ptr<Wrapper> wrapper;
            try {
                wrapper = build(handle->content());
            } catch (const std::exception& e) {
                // A movie that cannot be wrapped is given up at once: nothing keeps it.
                rt::Log::trace(std::string("GameLoader :: ") + e.what());
                // Unloading comes first, so the fail callback runs when the movie has already been
                // told to stop.
                handle->unloadAndStop();
                if (fail) fail(e.what());
                return;
            }
            // Moved to a local and cleared, so the callback runs at most once and what it captured
            // is released when this handler ends, even if the loader holds on to the handler.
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

// Wrapper and Root are named by the caller, Record is deduced. With a null record, fail runs
// before this call returns and no load starts.
template <class Wrapper, class Root, class Record>
void GameLoader::loadRecord(const char* who, const std::string& id, const std::shared_ptr<Record>& record,
                            const char* idError, Back<Wrapper> back, Fail fail, Process process,
                            const rt::Value& customBackParam) {
    if (!record) {
        rt::Log::trace(std::string("GameLoader.") + who + " :: ID不存在:" + id);
        if (fail) fail(idError);
        return;
    }
    loadMovie<Wrapper>(
        record->fileUrl,
        [record](const rt::DisplayObjectPtr& root) {
            // A root of another type casts to null, and the constructor gets that null. The record
            // is set after construction, so the constructor cannot read it from `data`.
            auto wrapper = rt::make<Wrapper>(std::dynamic_pointer_cast<Root>(root));
            wrapper->data = record;
            return wrapper;
        },
        std::move(back), std::move(fail), std::move(process), customBackParam);
}

void GameLoader::loadFighter(const std::string& fighterId, Back<FighterMain> back, Fail fail, Process process,
                             const rt::Value& customBackParam) {
    loadRecord<FighterMain, rt::MovieClip>("loadFighter", fighterId, FighterModel::I()->getFighter(fighterId),
                                           "角色ID错误", std::move(back), std::move(fail), std::move(process),
                                           customBackParam);
}

// Wrapping calls the movie's setAssistCtrler hook; a movie without it fails there.
void GameLoader::loadAssister(const std::string& fighterId, Back<Assister> back, Fail fail, Process process,
                              const rt::Value& customBackParam) {
    loadRecord<Assister, rt::MovieClip>("loadAssister", fighterId, AssisterModel::I()->getAssister(fighterId),
                                        "角色ID错误", std::move(back), std::move(fail), std::move(process),
                                        customBackParam);
}

void GameLoader::loadMap(const std::string& mapId, Back<MapMain> back, Fail fail, Process process,
                         const rt::Value& customBackParam) {
    loadRecord<MapMain, rt::DisplayObjectContainer>("loadMap", mapId, MapModel::I()->getMap(mapId), "场景ID错误",
                                                    std::move(back), std::move(fail), std::move(process),
                                                    customBackParam);
}

void GameLoader::dispose() {
    auto& handles = kept();
    while (!handles.empty()) {
        auto handle = handles.front();
        // Taken off the list before unloading, so an exception cannot bring the same handle round
        // again. With A, B and a throw on A, A gets the plain unload() and the loop goes on to B.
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
