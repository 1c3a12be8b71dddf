#pragma once

#include "engine/Component.h"
#include "platform/Config.h"

namespace RW {

/// The platform mode. The server's address never yields `test`.
enum class playformType { google, apple, test };

/// The deployment's server roles and player groups, and the pictures that items and shops share. It outlives the login
/// scene.
class PlatformSet : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

    // The icons of the items in each range of indexes, from the first of the range.
    SCENE_VALUE(QStringList, sprites_315_378)
    SCENE_VALUE(QString, sprites_379)
    SCENE_VALUE(QStringList, sprites_380_395)
    SCENE_VALUE(QStringList, sprites_396_411)
    SCENE_VALUE(QStringList, sprites_412_443)
    SCENE_VALUE(QString, sprites_444)
    SCENE_VALUE(QStringList, sprites_445_477)
    SCENE_VALUE(QStringList, sprites_478_493)
    /// The logos of the VIP gift packs, by pack index.
    SCENE_VALUE(QStringList, vip_gift)
    /// The logos of the prestige shop's generals, from five stars up.
    SCENE_VALUE(QStringList, Weiwanggifts)
    Q_PROPERTY(QStringList scene_Weiwanggifts MEMBER Weiwanggifts)

    SCRIPT_FIELD(QString, GOOGLE_IP, platform::config().roles.google)
    SCRIPT_FIELD(QString, APPLE_IP, platform::config().roles.apple)
    SCRIPT_FIELD(QString, TEST_IP, platform::config().roles.test)
    SCRIPT_FIELD(QString, GOOGLE_QQ, platform::config().contacts.googleGroup)
    SCRIPT_FIELD(QString, APPLE_QQ, platform::config().contacts.appleGroup)

    /// The first one on the stage.
    SCRIPT_STATIC_FIELD(base::Ref<RW::PlatformSet>, platformSet)

public Q_SLOTS:
    /// The server address that the network driver is set to.
    static QString ip();
    /// Addresses are compared as texts; no name is resolved.
    static RW::playformType type();
    /// The line that names the official player group.
    static QString QQ();

    /// The player group of the current mode.
    static QString groupNumber();
    /// The client's version behind a prefix that tells the kind of server: "v5.3".
    static QString versionLabel();
    static bool isOnTestServer();

private:
    void awake() override;
};

} // namespace RW
