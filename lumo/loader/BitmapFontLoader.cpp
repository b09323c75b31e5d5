/*
 * Keeps bitmap fonts by face name and fills the store through a chain of asynchronous loads.
 * loadFonts sets up the queue, loadNext fetches one font file and loadFont its page picture, and
 * success and failure both lead back to loadNext. The run number ties a chain to the loadFonts
 * call that started it, so a superseded chain cannot advance the new queue.
 */
#include "lumo/loader/BitmapFontLoader.h"

#include "lumo/loader/BitmapLoader.h"
#include "lumo/loader/LumoURLoader.h"
#include "lumo/utils/WebUtils.h"
#include "rt/Log.h"

namespace lumo {

BitmapFontPtr BitmapFontLoader::addFont(const pugi::xml_node& xml, std::shared_ptr<rt::BitmapData> bitmap) {
    auto font = std::make_shared<BitmapFont>(xml, std::move(bitmap));
    fonts_[BitmapFont::fontElement(xml).child("info").attribute("face").value()] = font;
    return font;
}

BitmapFontPtr BitmapFontLoader::getFont(std::string_view id) const {
    auto it = fonts_.find(id);
    return it == fonts_.end() ? nullptr : it->second;
}

void BitmapFontLoader::loadFont(std::string_view url, std::shared_ptr<const pugi::xml_document> fontXML, Back back,
                                Fail fail) {
    // Only the first `page` element is read, so a font gets a single picture.
    const std::string picture = WebUtils::getUrlFloder(url) +
                                BitmapFont::fontElement(*fontXML).child("pages").child("page").attribute("file").value();
    auto self = std::static_pointer_cast<BitmapFontLoader>(shared_from_this());
    auto loader = std::make_shared<BitmapLoader>();
    loader->load(
        picture,
        [self, fontXML, back = std::move(back)](const rt::BitmapPtr& bitmap) {
            // The captured document pointer keeps the parsed XML alive until the picture has
            // arrived.
            self->addFont(*fontXML, bitmap->bitmapData);
            if (back) back();
        },
        [picture, fail = std::move(fail)] {
            rt::Log::trace("BitmapFontLoader.loadBpFail::" + picture);
            if (fail) fail();
        });
}

void BitmapFontLoader::loadFonts(std::vector<std::string> urls, Back back, Process process) {
    queue_.assign(urls.begin(), urls.end());
    total_ = urls.size();
    back_ = std::move(back);
    process_ = std::move(process);
    loadNext(++run_);
}

void BitmapFontLoader::loadNext(unsigned run) {
    if (run != run_) return;
    if (queue_.empty()) {
        if (process_) process_(1);
        // Both callbacks leave the members before back() runs, so back() may itself call loadFonts
        // without its new callbacks being wiped. An empty list comes straight here.
        auto back = std::move(back_);
        process_ = nullptr;
        if (back) back();
        return;
    }
    // With four files and two still queued, this reports (4 - 2) / 4 = 0.5 before the third
    // starts.
    if (process_) process_(double(total_ - queue_.size()) / double(total_));
    std::string url = std::move(queue_.front());
    queue_.pop_front();
    auto self = std::static_pointer_cast<BitmapFontLoader>(shared_from_this());
    auto next = [self, run] { self->loadNext(run); };
    auto xmlFail = [next, url] {
        rt::Log::trace("BitmapFontLoader.loadXMLFail::" + url);
        next();
    };
    LumoURLoader::load(
        url,
        [self, url, next, xmlFail](const rt::Value& data) {
            auto doc = std::make_shared<pugi::xml_document>();
            if (!doc->load_string(data.toString().c_str())) return xmlFail();
            self->loadFont(url, std::move(doc), next, next);
        },
        xmlFail);
}

}  // namespace lumo
