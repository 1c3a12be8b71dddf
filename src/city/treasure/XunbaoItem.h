#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

/// A square of the treasure hunt's board, with the reward that the server lists for it.
class XunbaoItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Image, logo_image)
    SCENE_REF(engine::Text, content)
    /// From which VIP level the reward is doubled.
    SCENE_REF(engine::Text, cotent_2)
    /// The marker.
    SCENE_REF(engine::Image, select_image)
    SCENE_VALUE(QString, huangjing_logo)
    SCENE_VALUE(QString, baiyi_logo)
    SCENE_VALUE(QString, jianqing_logo)
    SCENE_VALUE(QString, star3_logo)
    SCENE_VALUE(QString, star4_logo)
    SCENE_VALUE(QString, star5_logo)
    Q_PROPERTY(bool isSelect READ isSelect WRITE setSelect)

public:
    bool isSelect() const;
    void setSelect(bool hasMarker);

public Q_SLOTS:
    void init_2(const Veltor::mail& reward);
    /// The fill for a board without items or VIP bonuses.
    void init(const Veltor::mail& reward);

private:
    void fill(const QString& text, const engine::Sprite& sprite);
};

} // namespace HX
