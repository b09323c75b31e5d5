#pragma once
// The roster of the shipped catalogue, read when the tests are registered, so that every
// fighter and assist the lists name is a test case of its own (and a test process of its
// own under ctest): a movie joins the roster suites by being listed.
#include <filesystem>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace roster {

// The ids of a shipped list ("fighter.xml", "assist.xml"), in list order.
inline std::vector<std::string> idsOf(const char* list) {
    pugi::xml_document doc;
    std::vector<std::string> out;
    if (!doc.load_file((std::string(QARN_APP_DIR) + "/assets/config/" + list).c_str())) return out;
    for (auto entry : doc.document_element().children("fighter")) out.emplace_back(entry.attribute("id").value());
    return out;
}

// The movie folder (movies/<name>) a record of the shipped lists loads, by the file its
// entry names: several records may load one movie. The id itself for an id no list holds.
inline std::string movieOf(const std::string& id) {
    for (const char* list : {"fighter.xml", "assist.xml"}) {
        pugi::xml_document doc;
        if (!doc.load_file((std::string(QARN_APP_DIR) + "/assets/config/" + list).c_str())) continue;
        for (auto entry : doc.document_element().children("fighter"))
            if (entry.attribute("id").value() == id)
                if (const std::string url = entry.child("file").attribute("url").value(); !url.empty())
                    return std::filesystem::path(url).stem().string();
    }
    return id;
}

// The fighter every roster fight is fought against, and its entry with the endless stock
// of bones, which no run of moves empties.
constexpr const char* OPPONENT = "dodgeFighter";
constexpr const char* ENDLESS_OPPONENT = "rosterOpponent";
constexpr const char* OPPONENT_MOVIE = "assets/fighter/dodgeFighter.movie";
// The opponent the move checks hit: a fighter of no tricks, which, played by no one,
// stands and takes every hit.
constexpr const char* PLAIN_OPPONENT = "plainFighter";

}  // namespace roster
