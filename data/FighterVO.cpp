/*
 * Turns one configuration element into a record by converting its text values, and offers a random
 * quote and a field-by-field copy. pugixml gives a null node for a missing child and an empty
 * string for a missing attribute, so absent parts need no checks here.
 */
#include "data/FighterVO.h"

#include <cmath>

#include "data/XmlText.h"
#include "lumo/utils/LumoRandom.h"
#include "rt/Log.h"
#include "rt/Value.h"

namespace qarn {

namespace {

// Cuts at each comma without trimming: "a,,b" gives "a", an empty id and "b". Empty text gives one
// empty id, so the result always has at least one entry.
std::vector<std::string> splitIds(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        out.push_back(text.substr(start, comma - start));
    out.push_back(text.substr(start));
    return out;
}

}  // namespace

void FighterVO::initByXML(const pugi::xml_node& xml) {
    id = xml.attribute("id").value();
    name = xml.attribute("name").value();
    comicType = rt::Value(xml.attribute("comic_type").value()).toInt();
    auto file = xml.child("file");
    fileUrl = file.attribute("url").value();
    startFrame = rt::Value(file.attribute("startFrame").value()).toInt();
    auto face = xml.child("face");
    faceUrl = face.attribute("url").value();
    faceBigUrl = face.attribute("big_url").value();
    faceBarUrl = face.attribute("bar_url").value();
    faceWinUrl = face.attribute("win_url").value();
    auto contact = xml.child("contact");
    contactFriends = splitIds(XmlText::of(contact.child("friend")));
    contactEnemys = splitIds(XmlText::of(contact.child("enemy")));
    // Quotes are appended one by one, so a second read of the same record would pile up without
    // this.
    says.clear();
    for (auto item : xml.child("says").children("say_item")) says.push_back(XmlText::of(item));
    auto music = xml.child("bgm");
    bgm = music.attribute("url").value();
    // A missing rate reads as 0; one that is no number as well, with a trace.
    const char* rate = music.attribute("rate").value();
    // The file gives the rate in percent: "50" is kept as 0.5. Nothing clamps it, so "150" is kept
    // as 1.5.
    bgmRate = rt::Value(rate).toNumber() / 100;
    if (std::isnan(bgmRate)) {
        rt::Log::trace(id + " : bgm rate \"" + rate + "\" is no number, taken as 0");
        bgmRate = 0;
    }
    // Missing music is reported only for a record with a nonzero start frame, and the record stays
    // usable.
    if (startFrame != 0 && bgm.empty()) rt::Log::trace(id + "没有定义bgm!");
}

std::optional<std::string> FighterVO::getRandSay() const { return lumo::LumoRandom::getRandomInArray(says); }

// The vectors are copied by value, so editing the copy's lists leaves the shared record alone.
std::shared_ptr<FighterVO> FighterVO::clone() const {
    auto c = rt::make<FighterVO>();
    c->id = id;
    c->name = name;
    c->comicType = comicType;
    c->fileUrl = fileUrl;
    c->startFrame = startFrame;
    c->faceUrl = faceUrl;
    c->contactFriends = contactFriends;
    c->contactEnemys = contactEnemys;
    c->says = says;
    c->faceBigUrl = faceBigUrl;
    c->faceBarUrl = faceBarUrl;
    c->bgm = bgm;
    c->bgmRate = bgmRate;
    return c;
}

}  // namespace qarn
