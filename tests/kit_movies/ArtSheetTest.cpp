// The art of every shipped character, to look at and to hold to its promises. Every
// assist draws a figure on each frame of its call and nothing at rest (kit_sheets/<id>.png
// lays its call out frame by frame). The roster sheets (kit_sheets/roster-1.png on, twelve
// characters a sheet) show every shipped character: its portraits of every kind, its
// figure at the fight's smallest and largest zoom and a few moments of its timeline; the
// silhouette sheet
// (kit_sheets/silhouettes.png) shows every one standing in black, and no two of them
// share a silhouette; nor do two fighters share a palette.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "ContactSheet.h"
#include "KitRuntime.h"
#include "data/AssisterModel.h"
#include "rt/BitmapData.h"
#include "rt/File.h"
#include "rt/Matrix.h"
#include "rt/MovieLoader.h"
#include "rt/Shape.h"
#include "support/AssistRig.h"

namespace {

class ArtSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        kitRuntime();
        ASSERT_TRUE(testsupport::AssistRig::readCatalogue());
    }
};

TEST_F(ArtSheetTest, EveryAssistIsDrawnOnItsCallFramesAndBlankAtRest) {
    std::filesystem::create_directories("../kit_sheets");
    for (const auto& [id, record] : qarn::AssisterModel::I()->getAllAssisters()) {
        testsupport::AssistRig rig(kitRuntime(), id);
        ASSERT_TRUE(rig.root) << id;
        EXPECT_TRUE(rig.root->graphics.empty()) << id << " draws at rest";
        const int cell = 200, columns = 10;
        int shown = rig.root->totalFrames() - 2;
        int rows = (shown + 2) / 3 / columns + 1;
        // Opaque all the same, and no pass over every pixel at each draw.
        rt::BitmapData sheet(cell * columns, cell * rows, true, 0xFF6A7A8A);
        rig.root->gotoAndStop(2);
        for (int f = 2; f < rig.root->totalFrames(); ++f) {
            if (f > 2) rig.root->nextFrame();
            if (rig.ctrler->endedOn) break;  // the movie ended its call itself
            auto bounds = rig.root->getBounds(rig.root.get());
            EXPECT_GT(bounds.width * bounds.height, 400) << id << " frame " << f << " shows nothing";
            EXPECT_LT(bounds.width, 800) << id << " frame " << f;
            int n = (f - 2) / 3;
            if ((f - 2) % 3 == 0)
                sheet.draw(*rig.root, rt::Matrix::translation(n % columns * cell + cell * 0.35, n / columns * cell + cell * 0.8));
        }
        sheet.writePng("../kit_sheets/" + id + ".png");
    }
}

// A shipped character: its root, and the clip that draws its figure (the assist root
// itself, a fighter's character clip "mc") with the frames that show it standing and a
// few moments to look at.
struct Character {
    std::string id;
    // The movie file (its path without the query) and the record's start frame: two
    // records alike in both are one character listed twice (variants by load parameter).
    std::string file;
    int startFrame = 1;
    rt::MovieLoaderPtr loader;
    rt::MovieClipPtr root, clip;
    int standFrame = 2;
    std::vector<int> moments;
};

bool sameCharacter(const Character& a, const Character& b) { return a.file == b.file && a.startFrame == b.startFrame; }

std::vector<Character> shippedCharacters() {
    std::vector<Character> out;
    for (const char* config : {"fighter.xml", "assist.xml"}) {
        auto text = rt::File::readText(std::string("assets/config/") + config);
        pugi::xml_document doc;
        if (!text || !doc.load_string(text->c_str())) {
            ADD_FAILURE() << config << " does not read";
            continue;
        }
        for (auto entry : doc.document_element().children("fighter")) {
            const std::string url = entry.child("file").attribute("url").value();
            Character c{entry.attribute("id").value(), url.substr(0, url.find('?')),
                        entry.child("file").attribute("startFrame").as_int(1), rt::make<rt::MovieLoader>()};
            bool ended = false;
            for (const char* type : {rt::Event::COMPLETE, rt::Event::IO_ERROR})
                c.loader->addEventListener(type, [&ended] { ended = true; });
            c.loader->load(entry.child("file").attribute("url").value());
            for (int i = 0; i < 5 && !ended; ++i) kitRuntime().step();
            c.root = std::dynamic_pointer_cast<rt::MovieClip>(c.loader->content());
            if (!c.root) {
                ADD_FAILURE() << c.id << " does not load: " << c.loader->error();
                continue;
            }
            // A fighter's character clip stands on its root from the set-up frame on: the
            // frame after its entry's start frame (one movie may hold several fighters).
            const int setUp = entry.child("file").attribute("startFrame").as_int(1) + 1;
            if (c.root->totalFrames() >= setUp && !c.root->hasMethod("setAssistCtrler")) c.root->gotoAndStop(setUp);
            // Its child "mc", or the child clip that carries the standing label (a root
            // that names its character clip otherwise).
            auto mc = std::dynamic_pointer_cast<rt::MovieClip>(c.root->getChildByName("mc"));
            for (int i = 0; !mc && !c.root->hasMethod("setAssistCtrler") && i < c.root->numChildren(); ++i)
                if (auto child = std::dynamic_pointer_cast<rt::MovieClip>(c.root->getChildAt(i));
                    child && std::ranges::any_of(child->labels(), [](const auto& l) { return l.name == "站立"; }))
                    mc = child;
            if (mc) {
                // A fighter: the character clip's labels of the engine.
                c.clip = mc;
                c.standFrame = 1;
                for (const char* label : {"走", "防御", "被打", "击飞_倒", "开场", "胜利", "失败"})
                    for (const auto& l : mc->labels())
                        if (l.name == label) c.moments.push_back(l.frame + 3);
            } else {
                c.clip = c.root;
                const int last = c.root->totalFrames() - 1;
                for (int i = 1; i <= 7; ++i) c.moments.push_back(2 + (last - 2) * i / 8);
            }
            out.push_back(std::move(c));
        }
    }
    return out;
}

// Draws the clip on frame f at (x, y) of cell n.
void drawFrame(testsupport::ContactSheet& sheet, int n, const rt::MovieClipPtr& clip, int f, double x, double y, double scale) {
    clip->gotoAndStop(f);
    sheet.object(n, *clip, x, y, scale);
}

TEST_F(ArtSheetTest, TheRosterSheetShowsEveryCharactersPortraitsAndFigure) {
    auto characters = shippedCharacters();
    ASSERT_GE(characters.size(), 24u) << "the dodge fighter and 23 assists at least";
    // A row a character: six portraits, the figure at zoom 1 and 2.5, seven moments; a
    // page of twelve rows a sheet, so that a roster of any size fits.
    const size_t perPage = 12;
    for (size_t first = 0; first < characters.size(); first += perPage) {
        const size_t rows = std::min(perPage, characters.size() - first);
        testsupport::ContactSheet sheet(1, int(rows), 2300, 300, 0xFF56646E);
        for (size_t i = 0; i < rows; ++i) {
            auto& c = characters[first + i];
            SCOPED_TRACE(c.id);
            double x = 10;
            for (const char* kind : {"face", "big", "bar", "win", "super", "lose"}) {
                const bool large = std::string(kind) == "win" || std::string(kind) == "super" || std::string(kind) == "lose";
                const double w = large ? 200 : std::string(kind) == "big" ? 245 : std::string(kind) == "bar" ? 102 : 50;
                const double h = large ? 170 : std::string(kind) == "big" ? 62 : std::string(kind) == "bar" ? 64 : 50;
                auto face = c.root->call("facePicture", {w, h, kind}).as<rt::BitmapData>();
                ASSERT_TRUE(face) << kind;
                EXPECT_EQ(face->width(), int(w));
                rt::Shape frame;
                frame.graphics.beginBitmapFill(face, {}, false);
                frame.graphics.drawRect(0, 0, w, h);
                frame.graphics.endFill();
                sheet.object(int(i), frame, x, 10, 1);
                x += w + 10;
            }
            drawFrame(sheet, int(i), c.clip, c.standFrame, x + 60, 250, 1);
            drawFrame(sheet, int(i), c.clip, c.standFrame, x + 250, 295, 2.5);
            x += 430;
            for (int f : c.moments) {
                drawFrame(sheet, int(i), c.clip, f, x + 80, 250, 1);
                x += 160;
            }
        }
        sheet.write("roster-" + std::to_string(first / perPage + 1) + ".png");
    }
    for (auto& c : characters) c.loader->unloadAndStop();
}

TEST_F(ArtSheetTest, NoTwoCharactersShareASilhouette) {
    auto characters = shippedCharacters();
    const int w = 240, h = 260;
    std::vector<std::vector<bool>> masks;
    testsupport::ContactSheet sheet(8, int(characters.size() + 7) / 8, w, h, 0xFFF4F0E8);
    for (size_t i = 0; i < characters.size(); ++i) {
        auto& c = characters[i];
        c.clip->gotoAndStop(c.standFrame);
        rt::BitmapData pixels(w, h, true, 0);
        pixels.draw(*c.clip, rt::Matrix::translation(w / 2.0, h - 20));
        std::vector<bool> mask(w * h);
        auto black = std::make_shared<rt::BitmapData>(w, h, true, 0xFFF4F0E8);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                mask[y * w + x] = (pixels.getPixel32(x, y) >> 24) > 0x80;
                if (mask[y * w + x]) black->setPixel32(x, y, 0xFF101010);
            }
        rt::Shape shape;
        shape.graphics.beginBitmapFill(black, {}, false);
        shape.graphics.drawRect(0, 0, w, h);
        shape.graphics.endFill();
        sheet.object(int(i), shape, 0, 0);
        masks.push_back(std::move(mask));
    }
    sheet.write("silhouettes.png");
    // Two silhouettes differ where one covers and the other does not, against what both
    // cover together.
    for (size_t a = 0; a < masks.size(); ++a)
        for (size_t b = a + 1; b < masks.size(); ++b) {
            if (sameCharacter(characters[a], characters[b])) continue;
            int differ = 0, either = 0;
            for (size_t p = 0; p < masks[a].size(); ++p) {
                differ += masks[a][p] != masks[b][p];
                either += masks[a][p] || masks[b][p];
            }
            EXPECT_GT(double(differ) / either, 0.25) << characters[a].id << " and " << characters[b].id << " stand alike";
        }
    for (auto& c : characters) c.loader->unloadAndStop();
}

// A colour in CIELAB (D65), where a distance of about 2 is just seen and 25 is another
// colour.
struct Lab {
    double L, a, b;
    explicit Lab(uint32_t rgb) {
        auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        const double r = linear(((rgb >> 16) & 255) / 255.0), g = linear(((rgb >> 8) & 255) / 255.0),
                     bl = linear((rgb & 255) / 255.0);
        const double X = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047, Y = 0.2126 * r + 0.7152 * g + 0.0722 * bl,
                     Z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883;
        auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
        L = 116 * f(Y) - 16;
        a = 500 * (f(X) - f(Y));
        b = 200 * (f(Y) - f(Z));
    }
    double to(const Lab& o) const { return std::sqrt((L - o.L) * (L - o.L) + (a - o.a) * (a - o.a) + (b - o.b) * (b - o.b)); }
};

// Two fighters of the roster read apart in their colours too: they may not wear close
// colours in main cloth, second cloth and hair all at once (the same masked, white-haired
// figure in two purples is one fighter twice, whatever the pose). Each fighter's palette
// is the one its portraits are drawn in (the root's `lookPalette`, on its record's frame).
TEST_F(ArtSheetTest, NoTwoFightersShareAPalette) {
    auto characters = shippedCharacters();
    struct Fighter {
        std::string id;
        Lab main, second, hair;
        const Character* character;
    };
    std::vector<Fighter> fighters;
    for (const auto& c : characters) {
        if (c.root->hasMethod("setAssistCtrler")) continue;
        auto palette = c.root->call("lookPalette", {}).as<rt::Object>();
        if (!palette) {
            ADD_FAILURE() << c.id << " offers no palette";
            continue;
        }
        auto colour = [&](const char* part) { return Lab(uint32_t(palette->get(part).toNumber())); };
        fighters.push_back({c.id, colour("main"), colour("second"), colour("hair"), &c});
    }
    ASSERT_GE(fighters.size(), 20u);
    for (size_t a = 0; a < fighters.size(); ++a)
        for (size_t b = a + 1; b < fighters.size(); ++b) {
            const Fighter &x = fighters[a], &y = fighters[b];
            if (sameCharacter(*x.character, *y.character)) continue;
            const double main = x.main.to(y.main), second = x.second.to(y.second), hair = x.hair.to(y.hair);
            EXPECT_FALSE(main < 28 && second < 15 && hair < 15)
                << x.id << " and " << y.id << " wear alike: main " << main << ", second " << second << ", hair " << hair;
        }
    for (auto& c : characters) c.loader->unloadAndStop();
}

}  // namespace
