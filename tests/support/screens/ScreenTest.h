#pragma once

#include "support/LogGuard.h"
#include "support/screens/Session.h"

#include <gmock/gmock.h>

namespace test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A test that starts the game itself.
class GameTest : public testing::Test, public Session {};

/// A test that begins in the main scene, as the stand-in's veteran.
class ScreenTest : public GameTest {
protected:
    void SetUp() override {
        enterMainScene();
        requests();
    }
};

} // namespace test
