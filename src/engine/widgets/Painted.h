#pragma once

#include "engine/SceneObject.h"

#include <QImage>

namespace engine {

/// A widget that shows one picture of its own making. The picture is made when the widget is drawn, at the window's
/// resolution, and let go when it is hidden: the many widgets of the panels that are out of view cost next to nothing.
class Painted : public engine::SceneObject {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    struct Picture {
        QImage image;
        /// Where it goes, in the widget's coordinates.
        QRectF place;
    };

    /// A null image draws nothing.
    virtual Picture paint(qreal pixelRatio) = 0;

    void repaint();
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    QMetaObject::Connection m_ratioWatch;
};

} // namespace engine
