/*
 * Fills a popup with one beast and leaves zb_btn as its sole button. Both ways of showing go
 * through draw, which hides the buttons, copies the beast and clears the handlers of zb_btn, so an
 * action for that button has to be added afterwards.
 */
#include "items/beasts/DetailMythzbitemManage.h"

#include "items/beasts/Beast.h"
#include "items/beasts/MythzbItem.h"
#include "items/detail/DetailBagitemManage.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/AutoScale.h"
#include "tables/Beasts.h"

namespace HX {
namespace {

constexpr char wearer[] = "主公装备";

QString describeLines(const Veltor::mythzb& shown) {
    QStringList texts;
    for (int line = 0; line < beast::lineCount; ++line) {
        const QString property = beast::describe(shown.*beast::lines[line]);
        // A missing property still adds an empty line, so the others keep their rows. The levels
        // run from 30 to 70 in steps of 10.
        texts.append(property.isEmpty() ? property
                                        : base::format("主公{0}级激活:{1}", beast::levelOfLine(line), property));
    }
    return texts.join(u'\n');
}

} // namespace

base::Ref<DetailMythzbitemManage> DetailMythzbitemManage::shared() {
    return hub()->detailBagitemManage->object().get<DetailMythzbitemManage>();
}

void DetailMythzbitemManage::setBtnsFalse() {
    PATCHABLE();
    object().show();
    for (const auto& button :
         {zhuanhua_btn, use_btn, zb_btn, fenjie_btn, jinglian_btn, make_btn, low_btn, hight_btn, enter_btn}) {
        // Optional buttons may be absent from a popup.
        if (button)
            button->hide();
    }
}

DetailMythzbitemManage* DetailMythzbitemManage::show(const Veltor::mythzb& bagitem) {
    PATCHABLE_R(DetailMythzbitemManage*, bagitem);
    draw(bagitem);
    name_txt->setText(Excel::Beasts::row(data.type).name());
    require_txt->setText(wearer);
    zb_btn->onClick.add(this, [this] {
        // Reads the member when tapped, so it sends the beast shown at that moment.
        requests().mythzb_setUpZB(data);
        object().hide();
    });
    return this;
}

void DetailMythzbitemManage::showForRonghe(const Veltor::mythzb& bagitem) {
    PATCHABLE(bagitem);
    draw(bagitem);
    // Has to follow draw, whose init call on the icon binds that tap.
    displaylogo->logo_img->onClick.clear(); // there is nothing to lock yet
    // The closing colour tag relies on green_2 to open one.
    name_txt->setText(base::format("{0}\n{1}<size=18>{2}</size></color>", Excel::Beasts::row(data.type).name(),
                                   RW::AutoScale::green_2, wearer));
}

void DetailMythzbitemManage::draw(const Veltor::mythzb& shown) {
    setBtnsFalse();
    data = shown;
    displaylogo->object().show();
    displaylogo->init(data);
    desc_txt->setText(describeLines(data));
    zb_btn->onClick.clear();
    zb_btn->show();
}

} // namespace HX

#include "moc_DetailMythzbitemManage.cpp"
