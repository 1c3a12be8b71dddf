/*
 * Derives the mode, the group line and the version label by comparing the network driver's address
 * with the configured ones. The static functions read those addresses through platformSet, so
 * awake() must have run first.
 */
#include "shell/startup/PlatformSet.h"

#include "engine/Stage.h"
#include "shell/main/MainUIData.h"
#include "shell/startup/VLTMain.h"

namespace RW {

void PlatformSet::awake() {
    PATCHABLE();
    if (!platformSet)
        platformSet = this;
    engine::stage().keep(object());
}

QString PlatformSet::ip() {
    PATCHABLE_STATIC_R(QString);
    return engine::find<VLTMain>()->ip;
}

playformType PlatformSet::type() {
    PATCHABLE_STATIC_R(playformType);
    // Every address other than GOOGLE_IP counts as apple, whether or not it is APPLE_IP.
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
    // With version 5.3 the label is "v5.3" for GOOGLE_IP, "V5.3" for APPLE_IP and ".V5.3"
    // elsewhere.
    const QString prefix = type() == playformType::google ? "v" : ip() == platformSet->APPLE_IP ? "V" : ".V";
    return prefix + HX::MainUIData::version;
}

bool PlatformSet::isOnTestServer() {
    PATCHABLE_STATIC_R(bool);
    return ip() == platformSet->TEST_IP;
}

} // namespace RW

#include "moc_PlatformSet.cpp"
