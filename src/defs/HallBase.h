#pragma once

#include "defs/EntityCallHallBase.h"
#include "net/entity/Entity.h"

namespace Veltor {

/// What the entity model makes of the hall, the server's keeper of rankings and convoys. It has only the properties
/// that every entity has, and no server calls. The client's definitions hold no module for it.
class HallBase : public Entity {
    Q_OBJECT
    Q_PROPERTY(Veltor::EntityCall* baseEntityCall READ getBaseEntityCall)
    Q_PROPERTY(Veltor::EntityCall* cellEntityCall READ getCellEntityCall)

public:
    static constexpr char moduleName[] = "Hall";

    std::unique_ptr<EntityBaseEntityCall_HallBase> baseEntityCall;
    std::unique_ptr<EntityCellEntityCall_HallBase> cellEntityCall;

    void onRemoteMethodCall(MemoryStream& stream) override;
    void onUpdatePropertys(MemoryStream& stream) override;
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

protected:
    HallBase() = default;
};

} // namespace Veltor
