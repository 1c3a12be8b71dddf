#pragma once

#include "engine/Engine.h"

namespace HX {

/// One offer of the store. The server credits a purchase by itself; the client counts it and logs in again to see it.
class GoogleChongZhiItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Its sprite's name holds the price and the gold: "6元 60元宝".
    SCENE_REF(engine::Image, song_huangjin_img)
    SCENE_REF(engine::Text, song_baiyin_txt)
    SCENE_REF(engine::Button, cost_btn)
    SCENE_REF(engine::Image, cost_btn_img)
    Q_PROPERTY(int huangjin READ huangjin)
    Q_PROPERTY(int cost READ cost)
    Q_PROPERTY(int baiyin READ baiyin)

public:
    /// The gold, the price and the silver that comes on top. Each is 0 where the tile does not name it.
    int huangjin() const;
    int cost() const;
    int baiyin() const;

public Q_SLOTS:
    void onpurchaseComplete(int costHuangjin);
    void onpurchaseComplete_yueka(int costyueka);
};

} // namespace HX
