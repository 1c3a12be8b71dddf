#pragma once

#include "engine/Engine.h"

namespace RW {
class TextControl;
}

namespace HX {

class _Chongzhiitem;

/// The operator console: looks players up, credits and bans them. The server checks the rights for every command.
class ChongZhiServer : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The target: an account id, a role id or a part of a name, as the toggles say.
    SCENE_REF(engine::InputField, roleid_txt)
    SCENE_REF(engine::Toggle, idtoggle)
    SCENE_REF(engine::Toggle, accounttoggle)
    SCENE_REF(RW::TextControl, consol)
    SCENE_REF(engine::Button, chongzhi_btn)
    SCENE_REF(engine::Button, fenhao_btn)

    // The amounts to credit.
    SCENE_REF(engine::SceneObject, chongzhiPlane)
    SCENE_REF(HX::_Chongzhiitem, baiyi)
    SCENE_REF(HX::_Chongzhiitem, huangjing)
    SCENE_REF(HX::_Chongzhiitem, jifen)
    SCENE_REF(HX::_Chongzhiitem, onlinepoint)
    SCENE_REF(HX::_Chongzhiitem, jingongdian)
    SCENE_REF(HX::_Chongzhiitem, weiwang)
    SCENE_REF(HX::_Chongzhiitem, yueka)
    SCENE_REF(HX::_Chongzhiitem, star6)
    SCENE_REF(HX::_Chongzhiitem, star5)
    SCENE_REF(HX::_Chongzhiitem, star7)
    SCENE_REF(HX::_Chongzhiitem, star6_custom)
    SCENE_REF(HX::_Chongzhiitem, star5_custom)
    SCENE_REF(HX::_Chongzhiitem, star7_custom)
    SCENE_REF(HX::_Chongzhiitem, nzb)
    SCENE_REF(HX::_Chongzhiitem, nzb_custom)
    SCENE_REF(HX::_Chongzhiitem, sheet2_index)
    SCENE_REF(HX::_Chongzhiitem, jinqian)
    SCENE_REF(HX::_Chongzhiitem, tiekuang)
    SCENE_REF(HX::_Chongzhiitem, liangshi)

    // The recharges that wait to be confirmed.
    SCENE_REF(engine::Button, check2_btn)
    SCENE_REF(engine::SceneObject, check2_plane)
    SCENE_REF(engine::ScrollList, check2_plane_scrollPlane)
    SCENE_OPTIONAL_REF(QQuickItem, check2_plane_scrollPlane_rectGroupRect)

    // The account panel.
    SCENE_REF(engine::Button, pwd_btn)
    SCENE_REF(engine::SceneObject, pwd_plane)

public:
    /// Whether the target is a role id. Only this mode unlocks the commands.
    bool isIdMode() const;
    /// The role that a command is to act on. There is none when the input is no id, or outside ID mode, which is then
    /// said in the log.
    std::optional<quint64> commandTarget();
    /// The role whose look-up the log answers, if any.
    std::optional<quint64> lookedUpRole() const { return m_lookedUpRole; }

public Q_SLOTS:
    void toggle();
    void onCheck();
    void onIdToggle();
    void onAccountToggle();
    /// Empties the target and every amount.
    void afterChongzhi();
    void on_hall_mailsChanged();

private:
    void start() override;
    void credit();
    void ban();
    void slidePendingList();
    void toggleAccountPanel();
    void restrictInput();

    std::optional<quint64> m_lookedUpRole;
};

} // namespace HX
