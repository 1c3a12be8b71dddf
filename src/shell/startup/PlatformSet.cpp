#include "shell/startup/PlatformSet.h"

#include "engine/Stage.h"
#include "items/icons/ItemSprites.h"
#include "shell/main/MainUIData.h"
#include "shell/startup/VLTMain.h"

namespace RW {
namespace {

/// The composed icons, for each range that the scene leaves empty.
void fillItemSprites(PlatformSet& set) {
    const auto fill = [](auto& field, const auto& compose) {
        if (field.isEmpty())
            field = compose();
    };
    const auto range = [](int first, int last) { return [=] { return HX::composeItemSprites({{first, last}}); }; };
    const auto single = [](int item) { return [=] { return HX::composeItemSprite(item); }; };
    fill(set.sprites_315_378, range(315, 378));
    fill(set.sprites_379, single(ItemId::TreasureMap));
    fill(set.sprites_380_395, range(380, 395));
    fill(set.sprites_396_411, range(396, 411));
    fill(set.sprites_412_443, range(412, 443));
    fill(set.sprites_444, single(ItemId::RestockCard));
    fill(set.sprites_445_477, range(445, 477));
    fill(set.sprites_478_493, range(478, 493));
}

} // namespace

void PlatformSet::awake() {
    PATCHABLE();
    if (!platformSet)
        platformSet = this;
    fillItemSprites(*this);
    engine::stage().keep(object());
}

QString PlatformSet::ip() {
    PATCHABLE_STATIC_R(QString);
    return engine::find<VLTMain>()->ip;
}

playformType PlatformSet::type() {
    PATCHABLE_STATIC_R(playformType);
    return ip() == platformSet->GOOGLE_IP ? playformType::google : playformType::apple;
}

QString PlatformSet::QQ() {
    PATCHABLE_STATIC_R(QString);
    return "官方Q群：" + groupNumber();
}

QString PlatformSet::groupNumber() {
    PATCHABLE_STATIC_R(QString);
    return type() == playformType::google ? platformSet->GOOGLE_QQ : platformSet->APPLE_QQ;
}

QString PlatformSet::versionLabel() {
    PATCHABLE_STATIC_R(QString);
    const QString prefix = type() == playformType::google ? "v" : ip() == platformSet->APPLE_IP ? "V" : ".V";
    return prefix + HX::MainUIData::version;
}

bool PlatformSet::isOnTestServer() {
    PATCHABLE_STATIC_R(bool);
    return ip() == platformSet->TEST_IP;
}

} // namespace RW

#include "moc_PlatformSet.cpp"
