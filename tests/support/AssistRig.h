#pragma once
// An assist movie on a bench: loaded by its catalogue id from the shipped assist list
// through the movie loader, handed a recording controller through its own hook, and
// called as the engine calls an assist (frame 2, then one frame per animation tick, the
// call ending on the second-to-last frame unless the movie ends it first). It reports what
// the movie did: the controller calls by frame, the attack table, and the hit boxes of
// every frame it showed.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "data/AssisterModel.h"
#include "rt/File.h"
#include "rt/MovieClip.h"
#include "rt/MovieLoader.h"
#include "rt/Runtime.h"
#include "support/BenchMovie.h"
#include "support/RecordingAssistCtrler.h"

namespace testsupport {

class AssistRig {
public:
    // Reads the shipped assist list into the catalogue.
    static bool readCatalogue() {
        auto text = rt::File::readText("assets/config/assist.xml");
        pugi::xml_document doc;
        if (!text || !doc.load_string(text->c_str())) return false;
        qarn::AssisterModel::I()->initByXML(doc.document_element());
        return true;
    }

    // Loads the movie of catalogue id `id`; `root` stays none (with a test failure) when
    // it does not load.
    AssistRig(rt::Runtime& runtime, const std::string& id) {
        auto record = qarn::AssisterModel::I()->getAssister(id);
        if (!record) {
            ADD_FAILURE() << id << " is not in the assist list";
            return;
        }
        BenchMovie movie(runtime, id, record->fileUrl);
        loader = movie.loader;
        root = movie.root;
        if (!root) return;
        ctrler = rt::make<RecordingAssistCtrler>(root);
        root->call("setAssistCtrler", {ctrler});
    }
    ~AssistRig() {
        if (loader) loader->unloadAndStop();
    }

    // One call: frame 2, then animation ticks until the call ends (or `limit` ticks pass).
    void callAssist(int limit = 2000) {
        ctrler->inFight = true;
        ctrler->stepping = true;
        ctrler->endedOn.reset();
        root->gotoAndStop(2);
        noteBoxes();
        for (int tick = 0; tick < limit && ctrler->inFight; ++tick) animationTick();
    }
    void animationTick() {
        if (ctrler->stepping) {
            root->nextFrame();
            noteBoxes();
        }
        if (ctrler->inFight && root->currentFrame() == root->totalFrames() - 1) ctrler->end();
    }

    // The frames on which a child named `id` stood, over every frame shown.
    std::set<int> framesOf(const std::string& id) const {
        auto it = boxes.find(id);
        return it == boxes.end() ? std::set<int>{} : it->second;
    }

    rt::MovieLoaderPtr loader;
    rt::MovieClipPtr root;
    std::shared_ptr<RecordingAssistCtrler> ctrler;
    std::map<std::string, std::set<int>> boxes;

private:
    void noteBoxes() {
        if (root->currentFrame() == 1) return;
        for (const auto& d : ctrler->definitions)
            if (root->getChildByName(d.id)) boxes[d.id].insert(root->currentFrame());
    }
};

}  // namespace testsupport
