#include "mob/lan/InsCheckMc.h"

#include "mob/utils/UIAssetUtil.h"
#include "rt/Sprite.h"
#include "rt/TextField.h"

namespace qarn {

InsCheckMc::InsCheckMc(Option option) : ui(UIAssetUtil::I()->createMovieClip("ckmc")), data(std::move(option)) {
    if (auto holder = ui->child<rt::Sprite>("txtmc"))
        if (auto txt = holder->child<rt::TextField>("txt")) txt->setText(data.cn);
}

void InsCheckMc::selected(bool v) { ui->gotoAndStop(v ? 2 : 1); }

}  // namespace qarn
