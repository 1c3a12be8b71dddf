#pragma once

#include "engine/Engine.h"

namespace HX {

/// The broadcast line: the server's notices. A line is cleared five seconds after each notice that it shows, and hidden
/// when it is tapped.
class HallShow : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The pool of lines; a hidden one is free.
    SCENE_LIST(engine::SceneObject, content_objects)
    SCENE_REF(engine::Scrollbar, scrollbar)
    SCENE_REF_AS(engine::VerticalLayout, LayoutGroupRect)
    SCRIPT_FIELD(int, numOfRound, 1)
    SCENE_VALUE(bool, isPrint)
    /// The text of the line filled last.
    SCENE_OPTIONAL_REF(engine::Text, currentText)

public Q_SLOTS:
    void addContent(const QString& value);
    void clear();
    void init();

private:
    void start() override;
    void wipeAll();
};

} // namespace HX
