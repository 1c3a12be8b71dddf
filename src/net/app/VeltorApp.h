#pragma once

#include "base/Reflection.h"
#include "net/app/MovementForms.h"
#include "net/app/VeltorArgs.h"
#include "net/stream/MemoryStream.h"

#include <chrono>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Veltor {

class BlowfishFilter;
class Entity;
class NetworkInterfaceBase;
class ServerErrorDescrs;

/// The client application: the one object through which the game talks to its servers (docs/protocol.md).
///
/// Its owner needs three things: `create`, `update` at every physics step, and the destructor, which logs out.
class VeltorApp : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("net/entity/Entity.h")
    Q_MOC_INCLUDE("net/transport/NetworkInterfaceBase.h")

public:
    using CLIENT_TYPE = VeltorArgs::CLIENT_TYPE;
    using NETWORK_ENCRYPT_TYPE = VeltorArgs::NETWORK_ENCRYPT_TYPE;
    using enum VeltorArgs::CLIENT_TYPE;
    using enum VeltorArgs::NETWORK_ENCRYPT_TYPE;
    /// A reading of `base::clock::steady`.
    using Moment = std::chrono::microseconds;

    static constexpr const char* component = "client";
    /// Date-time ticks of 100 ns in one millisecond.
    static constexpr qint64 _1MS_TO_100NS = 10000;
    /// The values of `currserver`, besides "" before the first connect.
    static constexpr const char* loginServer = "loginapp";
    static constexpr const char* baseServer = "baseapp";

    /// The one client application, from its creation until `destroy`; else null.
    static inline VeltorApp* app = nullptr;

    /// Builds and initialises the client application, threaded if `args` says so. Throws when there is one already.
    static std::unique_ptr<VeltorApp> create(const VeltorArgs& args);
    /// The first half of `create`. The second is `initialize`, whose override a constructor could not reach.
    explicit VeltorApp(const VeltorArgs& args);
    /// Runs `destroy`, unless that has been done.
    ~VeltorApp() override;

    /// One physics step on the main thread: a processing pass (unless a thread makes them), then the queued out-events.
    void update();

    const VeltorArgs& getInitArgs() const;
    /// Never null, and so without a patch slot. It is replaced at every reset and at every change of server.
    Q_INVOKABLE std::shared_ptr<Veltor::NetworkInterfaceBase> networkInterface() const;

    // Connection.
    SCRIPT_FIELD(Veltor::VeltorArgs, _args)
    std::shared_ptr<NetworkInterfaceBase> _networkInterface;
    /// The filter made for the last hello, until that is answered.
    std::shared_ptr<BlowfishFilter> _filter;
    SCRIPT_FIELD(QString, currserver)
    SCRIPT_FIELD(QString, currstate)
    std::unique_ptr<ServerErrorDescrs> _serverErrs;
    Moment _lastTickTime;
    Moment _lastTickCBTime;

    // Login.
    SCRIPT_FIELD(QString, username, "veltor")
    QString password;
    SCRIPT_FIELD(QByteArray, _clientdatas)
    SCRIPT_FIELD(QByteArray, _serverdatas)
    SCRIPT_FIELD(QString, baseappIP)
    SCRIPT_FIELD(quint16, baseappTcpPort)
    SCRIPT_FIELD(quint16, baseappUdpPort)
    SCRIPT_FIELD(QByteArray, _encryptedKey)
    SCRIPT_FIELD(QString, serverVersion)
    SCRIPT_FIELD(QString, clientVersion, "2.5.8")
    SCRIPT_FIELD(QString, serverScriptVersion)
    SCRIPT_FIELD(QString, clientScriptVersion, "0.1.0")
    SCRIPT_FIELD(QString, serverProtocolMD5)
    SCRIPT_FIELD(QString, serverEntitydefMD5)

    // Entities.
    SCRIPT_FIELD(quint64, entity_uuid)
    SCRIPT_FIELD(qint32, entity_id)
    SCRIPT_FIELD(QString, entity_type)
    std::map<qint32, std::shared_ptr<Entity>> entities;
    std::vector<std::shared_ptr<Entity>> _controlledEntities;
    /// An entity's one-byte alias is its index here.
    SCRIPT_FIELD(std::vector<qint32>, _entityIDAliasIDList)
    /// The first property update of each entity that does not exist yet, led by the entity's id in full.
    std::map<qint32, QByteArray> _bufferedCreateEntityMessages;

    // Space and movement.
    SCRIPT_FIELD(Veltor::Vector3, _entityServerPos)
    std::map<QString, QString> _spacedatas;
    SCRIPT_FIELD(quint32, spaceID)
    SCRIPT_FIELD(QString, spaceResPath)
    SCRIPT_FIELD(bool, isLoadedGeometry)
    Moment _lastUpdateToServerTime;
    /// In milliseconds.
    SCRIPT_FIELD(float, _updatePlayerToServerPeroid, 100)

public Q_SLOTS:
    // Life (VeltorApp.cpp).
    /// Throws when there is no client application.
    static Veltor::VeltorApp* getSingleton();
    virtual bool initialize(const Veltor::VeltorArgs& args);
    virtual void destroy();
    virtual void reset();
    virtual void process();
    void initNetwork();
    void installEvents();
    void resetMessages();
    void _closeNetwork(const std::shared_ptr<Veltor::NetworkInterfaceBase>& networkInterface);
    QByteArray serverdatas() const;
    QString serverErr(quint16 id) const;

    // Login and heartbeat (VeltorAppLogin.cpp). With `noconnect` a step connects first; without, it sends.
    void login(const QString& username, const QString& password, const QByteArray& datas);
    void logout();
    void reloginBaseapp();
    void login_loginapp(bool noconnect);
    void login_baseapp(bool noconnect);
    void hello();
    void onServerDigest();
    void onLogin_loginapp();
    void onLogin_baseapp();
    void onConnectTo_loginapp_callback(const QString& ip, int port, bool success, const QVariant& userData);
    void onConnectTo_baseapp_callback(const QString& ip, int port, bool success, const QVariant& userData);
    void onReConnectTo_baseapp_callback(const QString& ip, int port, bool success, const QVariant& userData);
    void sendTick();

    // Account requests (VeltorAppAccount.cpp).
    static bool validEmail(const QString& strEmail);
    void createAccount(const QString& username, const QString& password, const QByteArray& datas);
    void createAccount_loginapp(bool noconnect);
    void onOpenLoginapp_createAccount();
    void onConnectTo_createAccount_callback(const QString& ip, int port, bool success, const QVariant& userData);
    void resetPassword(const QString& username);
    void resetpassword_loginapp(bool noconnect);
    void onOpenLoginapp_resetpassword();
    void onConnectTo_resetpassword_callback(const QString& ip, int port, bool success, const QVariant& userData);
    void bindAccountEmail(const QString& emailAddress);
    void newPassword(const QString& old_password, const QString& new_password);

    // Entities (VeltorAppEntities.cpp).
    /// Null from the start of every login until the server has announced the player.
    Veltor::Entity* player() const;
    Veltor::Entity* findEntity(qint32 entityID) const;
    void clearEntities(bool isall);

    // Movement (VeltorAppMovement.cpp).
    void entityServerPos(const Veltor::Vector3& pos);
    void updatePlayerToServer();
    /// Components of `VLTMath::VLT_FLT_MAX`, and a negative `isOnGround`, are not part of the update.
    void _updateVolatileData(qint32 entityID, float x, float y, float z, float yaw, float pitch, float roll,
                             qint8 isOnGround, bool isOptimized);

    // Spaces (VeltorAppSpaces.cpp).
    void clearSpace(bool isall);
    void addSpaceGeometryMapping(quint32 uspaceID, const QString& respath);
    QString getSpaceData(const QString& key) const;

    // The handlers of the servers' messages that have fixed arguments.
    void Client_onAppActiveTickCB();
    void Client_onKicked(quint16 failedcode);
    void Client_onLoginBaseappFailed(quint16 failedcode);
    void Client_onReloginBaseappFailed(quint16 failedcode);
    void Client_onReqAccountResetPasswordCB(quint16 failcode);
    void Client_onReqAccountBindEmailCB(quint16 failcode);
    void Client_onReqAccountNewPasswordCB(quint16 failcode);
    void Client_onCreatedProxies(quint64 rndUUID, qint32 eid, const QString& entityType);
    void Client_onEntityLeaveWorld(qint32 eid);
    void Client_onEntityLeaveSpace(qint32 eid);
    void Client_onControlEntity(qint32 eid, qint8 isControlled);
    void Client_onEntityDestroyed(qint32 eid);
    void Client_onUpdateBasePos(float x, float y, float z);
    void Client_onUpdateBasePosXZ(float x, float z);
    void Client_setSpaceData(quint32 spaceID, const QString& key, const QString& value);
    void Client_delSpaceData(quint32 spaceID, const QString& key);
    void Client_onStreamDataStarted(qint16 id, quint32 datasize, const QString& descr);
    void Client_onStreamDataCompleted(qint16 id);

    // The handlers that read the message body themselves.
    void Client_onHelloCB(Veltor::MemoryStream& stream);
    void Client_onVersionNotMatch(Veltor::MemoryStream& stream);
    void Client_onScriptVersionNotMatch(Veltor::MemoryStream& stream);
    void Client_onLoginSuccessfully(Veltor::MemoryStream& stream);
    void Client_onLoginFailed(Veltor::MemoryStream& stream);
    void Client_onReloginBaseappSuccessfully(Veltor::MemoryStream& stream);
    void Client_onImportServerErrorsDescr(Veltor::MemoryStream& stream);
    void Client_onImportClientMessages(Veltor::MemoryStream& stream);
    void Client_onImportClientEntityDef(Veltor::MemoryStream& stream);
    void Client_onImportClientSDK(Veltor::MemoryStream& stream);
    void Client_onCreateAccountResult(Veltor::MemoryStream& stream);
    void Client_onUpdatePropertys(Veltor::MemoryStream& stream);
    void Client_onUpdatePropertysOptimized(Veltor::MemoryStream& stream);
    void Client_onRemoteMethodCall(Veltor::MemoryStream& stream);
    void Client_onRemoteMethodCallOptimized(Veltor::MemoryStream& stream);
    void Client_onEntityEnterWorld(Veltor::MemoryStream& stream);
    void Client_onEntityLeaveWorldOptimized(Veltor::MemoryStream& stream);
    void Client_onEntityEnterSpace(Veltor::MemoryStream& stream);
    void Client_onSetEntityPosAndDir(Veltor::MemoryStream& stream);
    void Client_onUpdateBaseDir(Veltor::MemoryStream& stream);
    void Client_onUpdateData(Veltor::MemoryStream& stream);
    void Client_initSpaceData(Veltor::MemoryStream& stream);
    void Client_onStreamDataRecv(Veltor::MemoryStream& stream);
#define VELTOR_DECLARE_FORM(form)                                                                                      \
    void Client_onUpdateData_##form(Veltor::MemoryStream& stream);                                                     \
    void Client_onUpdateData_##form##_optimized(Veltor::MemoryStream& stream);
    VELTOR_MOVEMENT_FORMS(VELTOR_DECLARE_FORM)
#undef VELTOR_DECLARE_FORM

    /// Reads an entity id, or its alias while aliases are in use. An alias that names nobody gives 0.
    qint32 getViewEntityIDFromStream(Veltor::MemoryStream& stream);
    void onUpdatePropertys_(qint32 eid, Veltor::MemoryStream& stream);
    void onRemoteMethodCall_(qint32 eid, Veltor::MemoryStream& stream);

private:
    using ConnectHandler = void (VeltorApp::*)(const QString& ip, int port, bool success, const QVariant& userData);

    /// Resets the current interface, without an "onDisconnected", and puts `next` in its place.
    void replaceInterface(std::shared_ptr<NetworkInterfaceBase> next);
    void connectTo(const QString& ip, int port, ConnectHandler handler);
    void connectToLoginServer(ConnectHandler handler);
    void connectToBaseServer(ConnectHandler handler);
    /// Notes a connect's result as a sign of life and logs it under the name of `operation`. Returns `success`.
    bool noteConnect(const char* operation, const QString& ip, int port, bool success);
    /// "4(SERVER_ERR_NAME_PASSWORD[...])".
    QString describeError(quint16 code) const;
    void logAccountResult(const char* handler, quint16 failcode) const;

    /// The entity of that id, held for the caller, or null after an error logged under the name of `handler`.
    std::shared_ptr<Entity> entityFor(const char* handler, qint32 eid) const;
    /// An entity's events run the screens' handlers, and any of those may log in again, which drops every entity.
    /// So whoever goes on after an event asks this first.
    bool holds(const Entity& entity) const;
    void replayBufferedUpdate(qint32 eid);
    /// Initialises a new entity. False when it was dropped meanwhile.
    bool initEntity(Entity& entity);
    void runPropertyHooks(Entity& entity);
    void bringIntoWorld(Entity& entity, bool isOnGround);
    void createInWorld(qint32 eid, const QString& entityType, bool isOnGround);
    void dropEntity(const std::shared_ptr<Entity>& entity);
    /// Drops every entity but those two, which may be null.
    void dropEntitiesExcept(const Entity* first, const Entity* second = nullptr);

    void readMovement(MemoryStream& stream, std::string_view form, bool isOptimized);
    /// The player, while the server steers it; else null.
    std::shared_ptr<Entity> steeredPlayer() const;

    /// Lets an operation notice that one of its events led to a reset.
    int m_resetCount = 0;
};

} // namespace Veltor
