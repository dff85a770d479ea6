#pragma once

#include <filesystem>
#include <memory>

#include "backends/cloud/cloud_backend.h"
#include "platform/services/settings.h"

namespace featherfield {

// The server that the setting "cloud.url" names or, without one, cloud.db in that folder. A
// relative path in "cloud.authorities" is taken from that folder too.
std::unique_ptr<CloudBackend> OpenCloud(const Settings& settings,
                                        const std::filesystem::path& folder);

}  // namespace featherfield
