/*
 * Builds one rule row from its clip and keeps the English line in step with the option group by
 * listening for its change event. The listener lasts until destruction; dispose only ends the
 * option taps.
 */
#include "mob/lan/HostDialogItem.h"

#include "mob/utils/UIAssetUtil.h"

namespace qarn {

namespace {

constexpr double TEXT_PAD = 50;

void fitWidth(rt::TextField& field) {
    field.setAutoSize(rt::TextField::AutoSize::None);
    field.setWidth(field.textWidth() + TEXT_PAD);
}

}  // namespace

HostDialogItem::HostDialogItem(Rule data) : ui(UIAssetUtil::I()->createMovieClip("check_line_mc")), rule(std::move(data)) {
    txt = ui->child<rt::TextField>("txt");
    txtEn = ui->child<rt::TextField>("txt_en");
    txt->setText(rule.cn);
    fitWidth(*txt);
    group = rt::make<InsCheckGroup>(rule.key, rule.options);
    group->build();
    group->x = txt->width();
    ui->addChild(group);
    onChange_ = [this](rt::Event&) { showEnglish(); };
    group->addEventListener(InsCheckGroup::CHANGE, onChange_);
    // build selects the first option without raising a change, so the first English line is
    // written here.
    showEnglish();
}

// The listener captures a bare `this`, so it must go before the row does, even if the group lives
// on.
HostDialogItem::~HostDialogItem() { group->removeEventListener(InsCheckGroup::CHANGE, onChange_); }

void HostDialogItem::showEnglish() {
    txtEn->setText(rule.en + " : " + group->selectData.en);
    fitWidth(*txtEn);
}

HostDialogItem::Choice HostDialogItem::getSelectData() const { return {rule.key, group->selectData.value}; }

void HostDialogItem::dispose() { group->dispose(); }

}  // namespace qarn
