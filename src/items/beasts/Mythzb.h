#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

/// A slot of the player panel that holds one beast: to wear, to fuse or to give up for a rebirth.
class Mythzb : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Image, logo_img)
    SCENE_REF(engine::Button, logo_btn)
    SCENE_REF(engine::Text, needlevel_txt)
    SCENE_REF(engine::Text, pro_txt_1)
    SCENE_REF(engine::Text, pro_txt_2)
    SCENE_REF(engine::Text, pro_txt_3)
    SCENE_REF(engine::Text, pro_txt_4)
    SCENE_REF(engine::Text, pro_txt_5)
    SCRIPT_FIELD(Veltor::mythzb, data)
    /// The other slot of a fusion, and the two others of a rebirth.
    SCENE_OPTIONAL_REF(HX::Mythzb, relativeMythzb)
    SCENE_OPTIONAL_REF(HX::Mythzb, relativeMythzb1)
    SCENE_OPTIONAL_REF(HX::Mythzb, relativeMythzb2)

public:
    bool isFilled() const { return data.type > 0; }
    /// The text of a property line, counted from 0.
    engine::Text& lineText(int line) const;

public Q_SLOTS:
    /// Whether both are the same beast, locked or not. An empty record is the same as none.
    static bool isSame(const Veltor::mythzb& mythzb1, const Veltor::mythzb& mythzb2);

    void init(int needlevel, const Veltor::mythzb& worn);
    void initForRonghe(const Veltor::mythzb& held, HX::Mythzb* other);
    void initForZhongsheng(const Veltor::mythzb& held, HX::Mythzb* other1, HX::Mythzb* other2);

private:
    using Filter = std::function<bool(const Veltor::mythzb&)>;
    using Redraw = std::function<void(const Veltor::mythzb&)>;

    void draw(const Veltor::mythzb& shown);
    void drawOffering(const Veltor::mythzb& held, Filter accepts, Redraw redraw);
};

} // namespace HX
