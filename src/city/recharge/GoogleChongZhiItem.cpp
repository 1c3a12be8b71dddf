/*
 * Reads a store tile's amounts out of its sprite name and text, and keeps counts of purchases in
 * the device's settings. A completed purchase updates the counts first and then logs in again.
 */
#include "city/recharge/GoogleChongZhiItem.h"

#include "platform/Settings.h"
#include "shell/Screen.h"
#include "shell/SettingsKeys.h"
#include "shell/rw/Util.h"

namespace HX {
namespace {

int figureIn(const QString& text, const QString& pattern) {
    // Text that does not match, or a figure that does not parse as an int, gives 0.
    return base::tryParseInt(RW::Util::get(text, pattern, 1)).value_or(0);
}

void addTo(const QString& counter, int amount) {
    platform::settings::setInteger(counter, platform::settings::integer(counter) + amount);
}

} // namespace

int GoogleChongZhiItem::huangjin() const {
    PATCHABLE_R(int);
    return figureIn(song_huangjin_img->sprite(), R"((\d+)元宝)");
}

int GoogleChongZhiItem::cost() const {
    PATCHABLE_R(int);
    // This pattern also fits the gold, so the price must come first in the name: "6元 60元宝" gives
    // 6.
    return figureIn(song_huangjin_img->sprite(), R"((\d+)元)");
}

int GoogleChongZhiItem::baiyin() const {
    PATCHABLE_R(int);
    return figureIn(song_baiyin_txt->text(), R"(白银(\d+))");
}

void GoogleChongZhiItem::onpurchaseComplete(int costHuangjin) {
    PATCHABLE(costHuangjin);
    base::log::info(base::format("costHuangjin:{0}", costHuangjin));
    // Two counters are kept: the gold bought in all, and the number of purchases of this very
    // amount.
    addTo(keys::goldBought, costHuangjin);
    addTo(keys::purchasesOf(costHuangjin), 1);
    logInAgain();
}

void GoogleChongZhiItem::onpurchaseComplete_yueka(int costyueka) {
    PATCHABLE(costyueka);
    addTo(keys::monthlyCardsBought, costyueka);
    logInAgain();
}

} // namespace HX

#include "moc_GoogleChongZhiItem.cpp"
