#pragma once

#include "engine/Engine.h"

namespace HX {

/// Role creation: proposes a name, three starting generals and the lord's two talents, each of which can be drawn anew.
class CreateRoleManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::InputField, playerNmae_txt)
    SCENE_REF(engine::Text, jiangling_1_name_txt)
    SCENE_REF(engine::Text, jiangling_2_name_txt)
    SCENE_REF(engine::Text, jiangling_3_name_txt)
    SCENE_REF(engine::Image, jiangling_1_logo_img)
    SCENE_REF(engine::Image, jiangling_2_logo_img)
    SCENE_REF(engine::Image, jiangling_3_logo_img)
    /// By troop type, from 1.
    SCENE_VALUE(QStringList, logos)
    SCRIPT_FIELD(int, _jiangling_1_index)
    SCRIPT_FIELD(int, _jiangling_2_index)
    SCRIPT_FIELD(int, _jiangling_3_index)
    /// Both talents live in this caption, which the scene must start as "内政:0" and "军事:0".
    SCENE_REF(engine::Text, neizheng_junshi_txt)
    SCENE_REF(engine::Button, pro_btn)
    SCENE_REF(engine::Button, playerNmae_btn)
    SCENE_REF(engine::Button, jiangling_btn)
    SCENE_REF_AS(engine::Button, OK_btn)
    Q_PROPERTY(QString playerName READ playerName WRITE setPlayerName)
    Q_PROPERTY(int jiangling_1_index READ jiangling_1_index WRITE setJiangling_1_index)
    Q_PROPERTY(int jiangling_2_index READ jiangling_2_index WRITE setJiangling_2_index)
    Q_PROPERTY(int jiangling_3_index READ jiangling_3_index WRITE setJiangling_3_index)
    Q_PROPERTY(int neizheng READ neizheng WRITE setNeizheng)
    Q_PROPERTY(int junshi READ junshi WRITE setJunshi)

public:
    QString playerName() const;
    void setPlayerName(const QString& name);

    // The starting generals, of three, four and five stars.
    int jiangling_1_index() const;
    void setJiangling_1_index(int general);
    int jiangling_2_index() const;
    void setJiangling_2_index(int general);
    int jiangling_3_index() const;
    void setJiangling_3_index(int general);

    // The talents for internal affairs and for war.
    int neizheng() const;
    void setNeizheng(int points);
    int junshi() const;
    void setJunshi(int points);

private:
    void start() override;
    void drawName();
    void drawTalents();
    void drawGenerals();
    void create();

    void showGeneral(int general, engine::Text& name, engine::Image& logo) const;
    int talent(const QString& label) const;
    void setTalent(const QString& label, int points);
};

} // namespace HX
