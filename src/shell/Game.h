#pragma once

#include "engine/Stage.h"

namespace shell {

/// The whole client: a themed stage with the login scene on it. Whoever makes one shows its window and drives its loop.
class Game {
public:
    /// The scenes' build indexes.
    enum Scene { LoginScene = 0, MainScene = 2 };

    /// Throws when the login scene cannot be loaded.
    Game();

    engine::Stage& stage() { return m_stage; }

private:
    engine::Stage m_stage;
};

} // namespace shell
