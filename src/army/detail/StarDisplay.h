#pragma once

#include "defs/Records.h"
#include "engine/Component.h"

namespace HX {

class StarLogo;

/// A general's star badge (StarBadge.qml): how far he has risen above his base star.
class StarDisplay : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// For base stars 3, 4 and 5; each is named after the highest star that such a general reaches.
    SCENE_REF_AS(HX::StarLogo, StarLogo_6)
    SCENE_REF_AS(HX::StarLogo, StarLogo_7)
    SCENE_REF_AS(HX::StarLogo, StarLogo_8)
    Q_PROPERTY(std::vector<HX::StarLogo*> starLogos READ starLogos)

public:
    std::vector<StarLogo*> starLogos() const;

public Q_SLOTS:
    /// A general of any other base star gets no badge.
    void init(const Veltor::bd& general);
};

} // namespace HX
