/*
 * Builds the settings from two files of the same name, flattened to dotted names so that they
 * merge value by value: a data folder that sets only "cloud.url" leaves the other shipped "cloud"
 * values in force.
 */
#include "backends/desktop/settings_file.h"

#include <system_error>

#include "backends/desktop/files.h"
#include "backends/desktop/json_files.h"
#include "platform/base/log.h"

namespace featherfield {
namespace {

constexpr char kFileName[] = "settings.json";

StringMap<std::string> ReadOverrides(const std::filesystem::path& path) try {
  return ParseNestedValues(ReadFile(path), path);
} catch (const std::system_error& error) {
  // Only a missing file means no overrides; one that exists but cannot be read stops the start.
  if (error.code() == std::errc::no_such_file_or_directory) return {};
  throw FatalError(std::string("Cannot read ") + error.what());
}

}  // namespace

Settings LoadSettings(const Resources& resources, const std::filesystem::path& dataFolder) {
  StringMap<std::string> values = ReadOverrides(dataFolder / kFileName);
  // Merging keeps the values that are there already.
  values.merge(
      ParseNestedValues(resources.ReadText(kFileName), std::string("resources/") + kFileName));
  return Settings(std::move(values));
}

}  // namespace featherfield
