#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

/// One mail in the mail box. The server decides what its button does.
class MailItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, title_txt)
    SCENE_REF(engine::Text, content_txt)
    SCENE_REF(engine::Text, valibtime_txt)
    SCENE_REF(engine::Button, select_btn)
    SCRIPT_FIELD(Veltor::mail, mail)

public Q_SLOTS:
    void ScrollCellIndex(int row);
};

} // namespace HX
