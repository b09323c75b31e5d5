#pragma once
// A contact sheet of pictures of the stage: each `shot` writes the stage as it is now to
// <folder>/<nn>_<name>.png (nn its place on the sheet), and `write` lays them all out, four
// a row at half size with their names under them, in <folder>/contact_sheet.png.
//
//   testsupport::ContactSheet sheet(app, "screens");
//   sheet.shot("title");
//   sheet.write();
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "rt/BitmapData.h"
#include "rt/HeadlessBackend.h"
#include "rt/Matrix.h"
#include "rt/Stage.h"
#include "rt/TextField.h"

namespace testsupport {

class ContactSheet {
public:
    // The sheet's folder beside the app folder.
    ContactSheet(rt::HeadlessBackend& app, const std::string& folder)
        : app_(app), folder_(std::filesystem::path(QARN_APP_DIR).parent_path() / folder) {
        std::filesystem::create_directories(folder_);
        // Shots of an earlier run, numbered otherwise, would lie beside this run's.
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            if (entry.path().extension() == ".png") std::filesystem::remove(entry.path());
    }

    void shot(const std::string& name) {
        char number[8];
        std::snprintf(number, sizeof number, "%02zu_", shots_.size() + 1);
        const auto file = folder_ / (number + name + ".png");
        EXPECT_TRUE(app_.renderPng(file.string())) << file;
        auto thumbnail = rt::BitmapData::make(kWidth, kHeight, false, 0xFF000000);
        thumbnail->draw(*app_.stage(), {0.5, 0, 0, 0.5, 0, 0}, std::nullopt, rt::BlendMode::Normal, std::nullopt, true);
        shots_.push_back({file.stem().string(), thumbnail});
    }

    // The sheet; false when it cannot be written.
    bool write() const {
        const int rows = int(shots_.size() + kColumns - 1) / kColumns;
        rt::BitmapData sheet(kColumns * kWidth, rows * (kHeight + kCaption), false, 0xFF202028);
        for (size_t i = 0; i < shots_.size(); ++i) {
            const double x = double(i % kColumns) * kWidth, y = double(i / kColumns) * (kHeight + kCaption);
            sheet.draw(*shots_[i].thumbnail, rt::Matrix::translation(x, y));
            rt::TextField caption;
            caption.setDefaultTextFormat(rt::TextFormat{.size = 14, .color = 0xFFFFFF});
            caption.setWidth(kWidth);
            caption.setHeight(kCaption);
            caption.setText(shots_[i].name);
            sheet.draw(caption, rt::Matrix::translation(x + 6, y + kHeight + 2));
        }
        return sheet.writePng((folder_ / "contact_sheet.png").string());
    }

    const std::filesystem::path& folder() const { return folder_; }

private:
    static constexpr int kColumns = 4, kWidth = 400, kHeight = 300, kCaption = 26;
    struct Shot {
        std::string name;
        rt::BitmapDataPtr thumbnail;
    };

    rt::HeadlessBackend& app_;
    std::filesystem::path folder_;
    std::vector<Shot> shots_;
};

}  // namespace testsupport
