#pragma once

#include "army/arena/JingjiRanking_Base.h"

namespace HX {

/// The opponents of the current arena season, whom the player attacks one by one.
class JingjiTargetsPlane : public HX::JingjiRanking_Base {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(engine::Text, rank_txt)
    /// The player's own group and score.
    SCENE_REF(engine::Text, win_txt)
    SCENE_REF(engine::Text, point_txt)
    SCENE_OPTIONAL_REF(engine::Button, refesh_btn)
    /// Whether the server attacks for him.
    SCENE_REF(engine::Toggle, toggle)
    Q_PROPERTY(QVariant rankdata READ rankdataForScripts)

public:
    /// The player's own row.
    std::optional<Veltor::jingjiRanking> rankdata() const;

public Q_SLOTS:
    void onJingjiTargetsChanged();
    void onIsautoJingjiChanged();
    void onUpgdate_ints(const QString& name, const std::vector<int>& list);

private:
    void start() override;
    void refresh();
    QVariant rankdataForScripts() const { return base::toVariant(rankdata()); }
};

} // namespace HX
