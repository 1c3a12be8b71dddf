/*
 * Keeps the configuration in one function-local object, which holds the defaults until setConfig
 * replaces it whole.
 */
#include "platform/Config.h"

namespace platform {
namespace {

Config& current() {
    static Config config;
    return config;
}

} // namespace

const Config& config() {
    return current();
}

void setConfig(Config config) {
    current() = std::move(config);
}

} // namespace platform
