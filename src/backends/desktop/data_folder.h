#pragma once

#include <filesystem>
#include <optional>

#include "backends/desktop/files.h"

namespace featherfield {

// The folder that holds the player's files, created if need be and kept from every other
// DataFolder, in this process or another, for as long as this one lives.
class DataFolder {
 public:
  // Without a path: $XDG_DATA_HOME/featherfield, else ~/.local/share/featherfield. Throws
  // FatalError if the folder is unusable or in use.
  explicit DataFolder(const std::optional<std::filesystem::path>& path);

  // Absolute.
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::optional<FileDescriptor> lock_;
};

}  // namespace featherfield
