#pragma once

#include <filesystem>

#include "platform/services/resources.h"

namespace featherfield {

class FileResources final : public Resources {
 public:
  // The `resources` folder beside the running program. Both throw FatalError if it is missing.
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
