#pragma once

#include "army/arena/JingjiRanking_Base.h"

namespace HX {

/// The ranking of the last arena season.
class JingjiRankingPlane : public HX::JingjiRanking_Base {
    Q_OBJECT
    QML_ELEMENT
    /// The player's own group and score.
    SCENE_REF(engine::Text, rank_txt)
    SCENE_REF(engine::Text, win_txt)
    Q_PROPERTY(QVariant rankdata READ rankdataForScripts)

public:
    /// The player's own row.
    std::optional<Veltor::jingjiRanking> rankdata() const;

public Q_SLOTS:
    void onJingjiTargetsChanged();

private:
    void start() override;
    void refresh();
    QVariant rankdataForScripts() const { return base::toVariant(rankdata()); }
};

} // namespace HX
