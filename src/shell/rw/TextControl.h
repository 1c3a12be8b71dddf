#pragma once

#include "engine/Engine.h"

namespace RW {

/// A small on-screen log. It never scrolls: it fills downwards, and starts again at the top when it is full.
class TextControl : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The pool of lines, in their order on the screen; a hidden one is free.
    SCENE_LIST(engine::Text, content_texts)
    SCENE_REF(engine::Scrollbar, scrollbar)
    SCENE_REF_AS(engine::VerticalLayout, LayoutGroupRect)
    SCENE_VALUE(bool, isPrint)
    Q_PROPERTY(engine::Text* currentText READ currentText)

public:
    /// The line written last.
    engine::Text* currentText() const;

public Q_SLOTS:
    void addContent(const QString& value);
    void clear();
    void init();

private:
    void start() override;
    void place(const QString& value, engine::Text& line);

    base::Ref<engine::Text> _currentText;
};

} // namespace RW
