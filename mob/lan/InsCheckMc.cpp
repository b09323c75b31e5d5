#include "mob/lan/InsCheckMc.h"

#include "mob/utils/UIAssetUtil.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"

namespace qarn {

// The Chinese name, and the English one under it where they differ ("小队" over "Team vs",
// "60" alone): the Chinese moves up to leave the English its line.
InsCheckMc::InsCheckMc(Option option) : ui(UIAssetUtil::I()->createMovieClip("ckmc")), data(std::move(option)) {
    auto holder = ui->child<rt::Sprite>("txtmc");
    if (!holder) return;
    auto txt = holder->child<rt::TextField>("txt");
    if (txt) txt->setText(data.cn);
    auto en = holder->child<rt::TextField>("txt_en");
    if (!en || data.en == data.cn) return;
    en->setText(data.en);
    if (txt) txt->y -= 6;
}

void InsCheckMc::selected(bool v) { ui->gotoAndStop(v ? 2 : 1); }

}  // namespace qarn
