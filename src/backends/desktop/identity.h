#pragma once

#include <filesystem>
#include <string>

namespace featherfield {

// The 32 hexadecimal digits in the data folder's `identity` file, made at random when the file is
// missing or holds anything else. Throws FatalError if it cannot be read or written.
std::string LoadIdentity(const std::filesystem::path& dataFolder);

}  // namespace featherfield
