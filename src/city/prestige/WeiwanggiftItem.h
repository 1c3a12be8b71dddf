#pragma once

#include "engine/Engine.h"
#include "tables/Cell.h"

namespace HX {

class BagItem;
class WeiwangManage;

/// One offer of a prestige shop. One that the tables give no price for is shown, but cannot be bought.
class WeiwanggiftItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, name_txt)
    SCENE_REF(engine::Text, num_txt)
    SCENE_REF(engine::Text, cost_txt)
    SCENE_REF(engine::Button, btn)
    SCENE_REF(engine::Image, logo_img)
    SCENE_REF(HX::BagItem, bagItem)

public Q_SLOTS:
    void ScrollCellIndex(int idx);
    void init_bag(int idx);

private:
    using Purchase = std::function<void(int count)>;

    base::Ref<WeiwangManage> shop() const;
    void showGeneral(int offer);
    void showTerms(int stock, std::optional<Excel::PrestigePrice> price, Purchase purchase);
    void askHowMany(int stock, int price, Purchase purchase);
};

} // namespace HX
