#pragma once

#include <filesystem>

#include "platform/services/resources.h"

namespace featherfield {

// Where the resources of a program in `programFolder` are: the `resources` folder beside it, as in
// the build folder, or else the game's folder in the share folder next to it, as when installed.
// Throws FatalError, naming both, when neither is there.
std::filesystem::path ResourcesFolderOf(const std::filesystem::path& programFolder);

class FileResources final : public Resources {
 public:
  // The resources of the running program, wherever it runs from. Both throw FatalError if the
  // folder is missing.
  FileResources();
  explicit FileResources(std::filesystem::path folder);

  const std::filesystem::path& Folder() const { return folder_; }

  bool Exists(std::string_view path) const override;
  // The file's bytes as they are, so it serves for pictures and sounds too.
  std::string ReadText(std::string_view path) const override;
  StringMap<std::string> ReadTerms(std::string_view path) const override;

 private:
  std::filesystem::path folder_;
};

}  // namespace featherfield
