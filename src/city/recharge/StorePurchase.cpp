#include "city/recharge/StorePurchase.h"

#include "city/recharge/GoogleChongZhiItem.h"
#include "platform/Store.h"
#include "shell/Screen.h"

namespace HX {

void StorePurchase::begin() {
    using Result = platform::Store::Result;
    // A second tap, before the store's own window is up, must not be charged too.
    if (std::exchange(m_isUnderWay, true))
        return;
    platform::store().purchase(product, this, [this](Result result) {
        m_isUnderWay = false;
        if (result == Result::Completed)
            complete();
        else if (result == Result::NotAvailable)
            toast("商店暂不可用");
    });
}

void StorePurchase::complete() {
    if (isMonthlyCard)
        tile->onpurchaseComplete_yueka(tile->cost());
    else
        tile->onpurchaseComplete(tile->huangjin());
}

} // namespace HX

#include "moc_StorePurchase.cpp"
