#pragma once

#include "platform/Config.h"

#include <QTemporaryDir>

#include <functional>

namespace platform {

/// A newly installed device for one test: an empty data folder, the default configuration, no credentials and no
/// keychain, unused simulated services and a fixed seed. One exists at a time.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Q_DISABLE_COPY_MOVE(Sandbox)

    /// Changes the configuration in force: `sandbox.configure([](auto& config) { config.simulate.videos = true; })`.
    void configure(const std::function<void(Config&)>& change);

private:
    QTemporaryDir m_folder;
};

} // namespace platform
