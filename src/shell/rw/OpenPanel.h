#pragma once

#include "engine/Action.h"

namespace RW {

/// The scene action that switches panels: `actions: OpenPanel { panel: "MailManage" }`. An empty name does nothing.
class OpenPanel : public engine::Action {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString panel MEMBER m_panel NOTIFY panelChanged)

public:
    void run() override;

Q_SIGNALS:
    void panelChanged();

private:
    void componentComplete() override {}

    QString m_panel;
};

} // namespace RW
