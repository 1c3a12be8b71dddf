#pragma once

#include "engine/Component.h"

#include <QQmlComponent>

namespace HX {

/// The pursuit panel. The server sends no pursuits, so it stays empty unless a patch fills it.
class ZhuijiManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, rowTemplate)
    /// Where the rows go.
    SCENE_REF(engine::SceneObject, content)

public Q_SLOTS:
    void refesh();

private:
    void start() override;
};

} // namespace HX
