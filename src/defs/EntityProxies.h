#pragma once

#include "base/Patch.h"

/// Defines, for an entity class with the fields `baseEntityCall` and `cellEntityCall`, the methods that keep its two
/// proxies, and the component hooks, which have nothing to do: the entity model has no components. It is a macro
/// rather than a base class so that each method has a patch slot under the entity's own name.
// clang-format off
#define DEFINE_PROXY_METHODS(Class)                                                                                    \
    void Class::onGetBase() {                                                                                          \
        PATCHABLE();                                                                                                   \
        baseEntityCall = std::make_unique<EntityBaseEntityCall_##Class>(id, className);                                \
    }                                                                                                                  \
    void Class::onGetCell() {                                                                                          \
        PATCHABLE();                                                                                                   \
        cellEntityCall = std::make_unique<EntityCellEntityCall_##Class>(id, className);                                \
    }                                                                                                                  \
    void Class::onLoseCell() { PATCHABLE(); cellEntityCall.reset(); }                                                  \
    EntityCall* Class::getBaseEntityCall() { PATCHABLE_R(EntityCall*); return baseEntityCall.get(); }                  \
    EntityCall* Class::getCellEntityCall() { PATCHABLE_R(EntityCall*); return cellEntityCall.get(); }                  \
    void Class::attachComponents() { PATCHABLE(); }                                                                    \
    void Class::detachComponents() { PATCHABLE(); }                                                                    \
    void Class::onComponentsEnterworld() { PATCHABLE(); }                                                              \
    void Class::onComponentsLeaveworld() { PATCHABLE(); }
// clang-format on
