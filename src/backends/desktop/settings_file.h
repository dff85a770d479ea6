#pragma once

#include <filesystem>

#include "platform/services/resources.h"
#include "platform/services/settings.h"

namespace featherfield {

// The shipped settings.json with the data folder's, if there is one, laid over it value by value.
// Throws FatalError if either is malformed.
Settings LoadSettings(const Resources& resources, const std::filesystem::path& dataFolder);

}  // namespace featherfield
