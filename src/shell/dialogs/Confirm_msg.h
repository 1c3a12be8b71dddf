#pragma once

#include "engine/Engine.h"

namespace RW {

/// The dialog with three buttons: back, free (for a video) and pay.
class Confirm_msg : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, content_txt)
    SCENE_REF(engine::Button, btn_1)
    SCENE_REF(engine::Button, btn_2)
    SCENE_REF(engine::Button, btn_3)
    /// The pictures of the three captions: back, free, confirm.
    SCENE_VALUE(QStringList, sprites_)

public Q_SLOTS:
    /// Shows the question with all buttons hidden. Whether they are interactable stays as the last caller left it.
    void init(const QString& value);
    /// Makes button `i` (0 to 2) a back button, which hides the dialog and then calls back.
    void setBtnFalse(int i, std::function<void()> callback);
    /// Gives button `i` one of the three captions. It calls back and then hides the dialog.
    void setBtncallback(int i, const QString& content, std::function<void()> callback);

private:
    std::array<base::Ref<engine::Button>, 3> buttons() const { return {btn_1, btn_2, btn_3}; }
    engine::Listeners& showButton(int i, const QString& caption);

    std::map<QString, engine::Sprite> sprites;
};

} // namespace RW
