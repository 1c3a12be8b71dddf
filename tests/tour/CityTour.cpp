#include "platform/Settings.h"
#include "shell/SettingsKeys.h"
#include "tour/Tour.h"

namespace test {

TEST_F(Tour, City) {
    enterMainScene();
    // Each city panel has its own menu, so each is pictured once, open over its panel.
    const auto goTo = [this](const QString& building) {
        const QString from = HX::currentPanelName();
        const auto panel = engine::findObject(from);
        tap("城建", panel);
        picture("city-menu-over-" + from);
        tap(building, panel);
    };

    tapMenu("城建");
    picture("city-construction");
    tap("立即完成");
    picture("city-paid-finish");
    tap("取消");
    cell<engine::Button>(in<engine::ScrollList>("jianshePlane"), 4);
    tap("锁定");
    tap("增加");
    tap("确定");
    picture("city-training-lock");

    tap("城建", engine::findObject("jianshePlane"));
    picture("city-menu");
    tap("内政", engine::findObject("jianshePlane"));
    picture("city-affairs");
    goTo("兵部");
    picture("city-armament");
    goTo("训练场");
    picture("city-training");

    goTo("驿站");
    picture("city-relay");
    platform::settings::setInteger(HX::keys::relayGeneral(2), 151);
    platform::settings::setInteger(HX::keys::relayGeneral(3), 152);
    tap("一键寻访");
    picture("city-relay-one-click");
    tap("取消");
    tap("立即完成");
    picture("city-relay-finish");
    tap("确定");

    goTo("天坛");
    picture("city-temple");
    goTo("天坛"); // the temple's own building: the menu closes, and the temple stays
    tap("排序：星级");
    picture("city-temple-sort");
}

} // namespace test
