/*
 * Puts the process-wide platform state back to that of a fresh device, both when a sandbox is made
 * and when it goes, so that a test neither inherits another's state nor leaves its own behind.
 */
#include "platform/Sandbox.h"

#include "platform/Credentials.h"
#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/SimulatedAds.h"
#include "platform/SimulatedStore.h"

namespace platform {
namespace {

constexpr quint32 fixedSeed = 1;

void startAfreshIn(const QString& folder) {
    http::closeAll(); // of the last device, whose servers may be gone
    setDataFolder(folder);
    setConfig({});
    settings::reload();
    credentials::reset();
    device::pretendToBe(std::nullopt);
    random::seed(fixedSeed);
    SimulatedAds::reset();
    SimulatedStore::reset();
}

} // namespace

Sandbox::Sandbox() {
    startAfreshIn(m_folder.path());
}

Sandbox::~Sandbox() {
    // The temporary folder is still there now, since members are destroyed after this body, so the
    // data folder moves away before its files are deleted.
    startAfreshIn({});
}

void Sandbox::configure(const std::function<void(Config&)>& change) {
    // The change is made to a copy, so a `change` that throws leaves the configuration in force
    // untouched.
    Config changed = config();
    change(changed);
    setConfig(std::move(changed));
}

} // namespace platform
