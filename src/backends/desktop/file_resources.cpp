/*
 * Finds the folder of shipped resources and reads files from it. The default constructor goes from
 * the running program's own path to a folder, then hands it to the other constructor, which checks
 * it. Reads go through ReadFile, and its system errors leave here as FatalError.
 */
#include "backends/desktop/file_resources.h"

#include <system_error>
#include <utility>

#include "backends/desktop/files.h"
#include "backends/desktop/json_files.h"
#include "platform/base/log.h"

namespace featherfield {
namespace {

namespace fs = std::filesystem;

fs::path ProgramFolder() {
  std::error_code error;
  // The link leads to the program's own file, so the result depends neither on the working
  // directory nor on how the game was started.
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) throw FatalError("Cannot tell where the game is installed: " + error.message());
  return program.parent_path();
}

}  // namespace

fs::path ResourcesFolderOf(const fs::path& programFolder) {
  fs::path beside = programFolder / "resources";
  // Folds any ".." by text alone, without touching the disk, which also keeps the path in the
  // error message short.
  fs::path installed = (programFolder / FEATHERFIELD_INSTALLED_RESOURCES).lexically_normal();
  // With an error code to fill, is_directory answers false for a folder it cannot examine instead
  // of throwing, so the search goes on.
  std::error_code error;
  if (fs::is_directory(beside, error)) return beside;
  if (fs::is_directory(installed, error)) return installed;
  throw FatalError("The game's resources are missing: neither " + beside.string() + " nor " +
                   installed.string() + " is a folder");
}

FileResources::FileResources() : FileResources(ResourcesFolderOf(ProgramFolder())) {}

FileResources::FileResources(fs::path folder) : folder_(std::move(folder)) {
  if (std::error_code error; !fs::is_directory(folder_, error)) {
    throw FatalError("The resources folder " + folder_.string() + " is missing");
  }
}

bool FileResources::Exists(std::string_view path) const {
  std::error_code error;
  return fs::is_regular_file(folder_ / path, error);
}

std::string FileResources::ReadText(std::string_view path) const try {
  return ReadFile(folder_ / path);
} catch (const std::system_error& error) {
  // The error's text already names the file, because Checked puts the path into it.
  throw FatalError(std::string("Cannot read the resource ") + error.what());
}

StringMap<std::string> FileResources::ReadTerms(std::string_view path) const {
  return ParseTerms(ReadText(path), folder_ / path);
}

}  // namespace featherfield
