#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "backends/cloud/cloud_backend.h"
#include "platform/services/settings.h"

namespace featherfield {

// The server that the setting "cloud.url" names or, without one, cloud.db in that folder. A
// relative path in "cloud.authorities" is taken from that folder too. A server's requests give up
// after the timeout, or after the game's usual time without one.
std::unique_ptr<CloudBackend> OpenCloud(
    const Settings& settings, const std::filesystem::path& folder,
    std::optional<std::chrono::milliseconds> timeout = std::nullopt);

}  // namespace featherfield
