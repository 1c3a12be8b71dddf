#pragma once

#include "defs/AccountProperties.h"
#include "defs/AccountServerCalls.h"
#include "defs/EntityCallAccountBase.h"
#include "net/entity/Entity.h"

namespace Veltor {

struct Property;

/// What the entity model makes of the player: a field and a hook for each row of ACCOUNT_PROPERTIES, a callback for
/// each row of ACCOUNT_SERVER_CALLS, and the decoders that drive them.
class AccountBase : public Entity {
    Q_OBJECT
    Q_PROPERTY(Veltor::EntityCall* baseEntityCall READ getBaseEntityCall)
    Q_PROPERTY(Veltor::EntityCall* cellEntityCall READ getCellEntityCall)

public:
    static constexpr char moduleName[] = "Account";

    /// There from the entity's creation to its end.
    std::unique_ptr<EntityBaseEntityCall_AccountBase> baseEntityCall;
    std::unique_ptr<EntityCellEntityCall_AccountBase> cellEntityCall;

#define DECLARE_PROPERTY(alias, utype, Wire, name, first, hook, ...)                                                   \
    Q_PROPERTY(Veltor::Wire::Value name MEMBER name)                                                                   \
public:                                                                                                                \
    Wire::Value name = first;                                                                                          \
    Q_INVOKABLE virtual void hook(const Veltor::Wire::Value& oldValue);
    ACCOUNT_PROPERTIES(DECLARE_PROPERTY, DECLARE_PROPERTY)
#undef DECLARE_PROPERTY

#define DECLARE_CALLBACK(alias, utype, name, ...) Q_INVOKABLE virtual void name(__VA_ARGS__) = 0;
    ACCOUNT_SERVER_CALLS(DECLARE_CALLBACK, WIRE_OWNED_PARAMETER)
#undef DECLARE_CALLBACK

    /// Both throw on an unknown id or a message cut short. What was applied before that stays.
    void onRemoteMethodCall(MemoryStream& stream) override;
    void onUpdatePropertys(MemoryStream& stream) override;
    /// Runs the hooks once with the current values.
    void callPropertysSetMethods() override;

    void onGetBase() override;
    void onGetCell() override;
    void onLoseCell() override;
    EntityCall* getBaseEntityCall() override;
    EntityCall* getCellEntityCall() override;

    void attachComponents() override;
    void detachComponents() override;
    void onComponentsEnterworld() override;
    void onComponentsLeaveworld() override;

private:
    void updateProperty(const Property& property, MemoryStream& stream);
    void replayProperty(quint16 alias);
};

} // namespace Veltor
