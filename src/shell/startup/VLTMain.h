#pragma once

#include "engine/Component.h"
#include "net/Dbg.h"
#include "net/app/VeltorApp.h"

/// Drives the network client for the life of the process. Its settings start as those of the configuration file.
class VLTMain : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_ENUM(Veltor::DEBUGLEVEL, debugLevel)
    SCENE_VALUE(bool, isMultiThreads)
    SCENE_VALUE(QString, ip)
    SCENE_VALUE(int, port)
    SCENE_ENUM(Veltor::VeltorArgs::CLIENT_TYPE, clientType, Veltor::VeltorArgs::CLIENT_TYPE_MINI)
    SCENE_ENUM(Veltor::VeltorArgs::NETWORK_ENCRYPT_TYPE, networkEncryptType)
    SCENE_VALUE(int, syncPlayerMS, 100)
    SCENE_VALUE(int, threadUpdateHZ, 20)
    /// The server's interval in seconds; the client beats twice as often.
    SCENE_VALUE(int, serverHeartbeatTick)
    SCENE_VALUE(int, TCP_SEND_BUFFER_MAX, 1460)
    SCENE_VALUE(int, TCP_RECV_BUFFER_MAX, 1460)
    SCENE_VALUE(int, UDP_SEND_BUFFER_MAX, 1472)
    SCENE_VALUE(int, UDP_RECV_BUFFER_MAX, 1472)
    SCENE_VALUE(bool, useAliasEntityID, true)
    SCENE_VALUE(bool, isOnInitCallPropertysSetMethods, true)
    SCENE_VALUE(bool, forceDisableUDP)
    Q_PROPERTY(int scene_TCP_SEND_BUFFER_MAX MEMBER TCP_SEND_BUFFER_MAX)
    Q_PROPERTY(int scene_TCP_RECV_BUFFER_MAX MEMBER TCP_RECV_BUFFER_MAX)
    Q_PROPERTY(int scene_UDP_SEND_BUFFER_MAX MEMBER UDP_SEND_BUFFER_MAX)
    Q_PROPERTY(int scene_UDP_RECV_BUFFER_MAX MEMBER UDP_RECV_BUFFER_MAX)

public:
    VLTMain();

    std::unique_ptr<Veltor::VeltorApp> gameapp;

public Q_SLOTS:
    void installEvents();
    void initVeltor();
    void VLTUpdate();

    /// Places for patches; the login form tells the player.
    void onVersionNotMatch(const QString& verInfo, const QString& serVerInfo);
    void onScriptVersionNotMatch(const QString& verInfo, const QString& serVerInfo);

private:
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;
};
