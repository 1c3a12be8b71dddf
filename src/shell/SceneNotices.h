#pragma once

#include "defs/PlayerNotices.h"

namespace shell {

/// Shows the server's texts in the main scene. In any other scene they have no place, and are dropped.
class SceneNotices : public PlayerNotices {
public:
    void addBattleText(const QString& text) override;
    void broadcast(const QString& text) override;
    void showToast(const QString& text) override;
    void showSecondToast(const QString& text) override;
};

} // namespace shell
