#pragma once

#include "engine/Engine.h"

namespace HX {

/// The star badge of the generals of one base star.
class StarLogo : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Image, logo)
    /// By level, from 1. The last one also stands for all higher levels.
    SCENE_VALUE(QStringList, sprites)
    Q_PROPERTY(int level READ level WRITE setLevel)

public:
    int level() const { return m_level; }
    /// Level 0 hides the badge.
    void setLevel(int level);

private:
    int m_level = 0;
};

} // namespace HX
