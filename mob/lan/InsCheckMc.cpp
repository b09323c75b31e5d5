#include "mob/lan/InsCheckMc.h"

#include "rt/Sprite.h"
#include "rt/TextField.h"
#include "ui/movies/Ckmc.h"

namespace qarn {

InsCheckMc::InsCheckMc(Option option) : ui(rt::make<uimovies::Ckmc>()), data(std::move(option)) {
    if (auto holder = ui->child<rt::Sprite>("txtmc"))
        if (auto txt = holder->child<rt::TextField>("txt")) txt->setText(data.cn);
}

void InsCheckMc::selected(bool v) { ui->gotoAndStop(v ? 2 : 1); }

}  // namespace qarn
