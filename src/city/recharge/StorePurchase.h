#pragma once

#include "engine/Engine.h"

namespace HX {

class GoogleChongZhiItem;

/// Buys a tile's offer in the device's store, and tells the tile when the purchase has completed.
class StorePurchase : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(HX::GoogleChongZhiItem, tile)
    /// The offer's name in the store.
    SCENE_VALUE(QString, product)
    /// Of a monthly card the tile is told the price, and of any other offer the gold.
    SCENE_VALUE(bool, isMonthlyCard)

public Q_SLOTS:
    void begin();

private:
    void complete();

    bool m_isUnderWay = false;
};

} // namespace HX
