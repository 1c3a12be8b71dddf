#include "shell/startup/PlatformSet.h"

#include "engine/Stage.h"
#include "items/icons/ItemSprites.h"
#include "shell/main/MainUIData.h"
#include "shell/startup/VLTMain.h"

namespace RW {
namespace {

void fillItemSprites(PlatformSet& set) {
    set.sprites_315_378 = HX::composeItemSprites({{315, 378}});
    set.sprites_379 = HX::composeItemSprite(ItemId::TreasureMap);
    set.sprites_380_395 = HX::composeItemSprites({{380, 395}});
    set.sprites_396_411 = HX::composeItemSprites({{396, 411}});
    set.sprites_412_443 = HX::composeItemSprites({{412, 443}});
    set.sprites_444 = HX::composeItemSprite(ItemId::RestockCard);
    set.sprites_445_477 = HX::composeItemSprites({{445, 477}});
    set.sprites_478_493 = HX::composeItemSprites({{478, 493}});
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
