#pragma once

#include "engine/Engine.h"

namespace HX {

/// The die of the treasure hunt. Its object is also the button that rolls it.
class DiceManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The object's own image, taken at the start.
    SCENE_OPTIONAL_REF(engine::Image, image)
    SCENE_VALUE(QStringList, sprites)
    /// Whether it spins.
    SCRIPT_FIELD(bool, israndom)
    SCRIPT_FIELD(int, randomtick, 1)
    Q_PROPERTY(int numDice READ numDice WRITE setNumDice)

public:
    /// The number that shows.
    int numDice() const;
    /// Shows a face, counted from 0.
    void setNumDice(int face);

private:
    void start() override;
    void update() override;
};

} // namespace HX
