/*
 * Turns the configuration files into flat work lists for the drawing code, parsing them afresh on
 * each call. Pictures from fighters, assists and stages pass through one shared collector, so a
 * path belongs to the first record that names it, across all the files. The cast list bypasses the
 * collector and keeps repeated movies, since records sharing a movie can differ in start frame.
 */
#include "tools/facegen/PictureList.h"

#include <set>
#include <utility>
#include <stdexcept>

#include <pugixml.hpp>

#include "ctrl/AssetManager.h"
#include "data/FighterVO.h"
#include "data/MapVO.h"
#include "rt/File.h"

namespace facegen {

namespace {

pugi::xml_document readConfig(const std::string& path) {
    auto text = rt::File::readText(path);
    if (!text) throw std::runtime_error(path + " cannot be read: " + rt::File::lastError());
    pugi::xml_document doc;
    // load_string parses its own copy, so the document outlives the text.
    if (auto parsed = doc.load_string(text->c_str()); !parsed)
        throw std::runtime_error(path + " is not well-formed: " + parsed.description());
    return doc;
}

class Collector {
public:
    void add(const std::string& url, const std::string& movie, rt::Point size, bool stage, const std::string& id,
             const std::string& kind = {}, int startFrame = 0) {
        // An empty path is skipped before the movie is looked at, so a record without a picture
        // needs no movie. A repeated path keeps the first record's movie, size and kind.
        if (url.empty() || !seen_.insert(url).second) return;
        if (movie.empty()) throw std::runtime_error(id + " names the picture " + url + " but no movie to draw it from");
        pictures_.push_back({url, movie, size, stage, kind, startFrame});
    }
    std::vector<Picture> take() { return std::move(pictures_); }

private:
    std::set<std::string> seen_;
    std::vector<Picture> pictures_;
};

}  // namespace

std::vector<Picture> PictureList::fromCatalogue() {
    using qarn::AssetManager;
    Collector pictures;
    // The start-up load reads the strip faces of fighters only.
    struct Roster {
        const char* path;
        bool strip;
    };
    for (const Roster& roster : {Roster{"assets/config/fighter.xml", true}, Roster{"assets/config/assist.xml", false}}) {
        auto doc = readConfig(roster.path);
        for (auto node : doc.document_element().children("fighter")) {
            qarn::FighterVO fv;
            fv.initByXML(node);
            const int start = fv.startFrame;
            pictures.add(fv.faceUrl, fv.fileUrl, AssetManager::FACE_SIZE, false, fv.id, "face", start);
            pictures.add(fv.faceBigUrl, fv.fileUrl, AssetManager::FACE_BIG_SIZE, false, fv.id, "big", start);
            if (roster.strip)
                pictures.add(fv.faceBarUrl, fv.fileUrl, AssetManager::FACE_BAR_SIZE, false, fv.id, "bar", start);
            pictures.add(fv.faceWinUrl, fv.fileUrl, AssetManager::FACE_WIN_SIZE, false, fv.id, "win", start);
        }
    }
    auto maps = readConfig("assets/config/map.xml");
    for (auto node : maps.document_element().children("map")) {
        qarn::MapVO mv;
        mv.initByXML(node);
        // Kind and start frame stay at their defaults, so the stage is drawn as its root loads.
        pictures.add(mv.picUrl, mv.fileUrl, AssetManager::MAP_PIC_SIZE, true, mv.id);
    }
    return pictures.take();
}

std::vector<Character> PictureList::keyArtCast(size_t count) {
    std::vector<Character> cast;
    for (const char* path : {"assets/config/fighter.xml", "assets/config/assist.xml"}) {
        auto doc = readConfig(path);
        for (auto node : doc.document_element().children("fighter")) {
            qarn::FighterVO fv;
            fv.initByXML(node);
            // With count 5, three fighters and four assists give the fighters and the first two
            // assists. A full cast does not stop the reading, so both files must be readable even
            // then.
            if (cast.size() < count && !fv.fileUrl.empty()) cast.push_back({fv.fileUrl, fv.startFrame});
        }
    }
    return cast;
}

}  // namespace facegen
