#include "backends/desktop/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "backends/desktop/environment.h"
#include "platform/base/log.h"

namespace featherfield {
namespace {

namespace fs = std::filesystem;

fs::path DefaultPath() {
  // By the XDG convention, a relative path counts as unset.
  const fs::path dataHome = EnvironmentVariable("XDG_DATA_HOME");
  if (dataHome.is_absolute()) return dataHome / "featherfield";
  const fs::path home = EnvironmentVariable("HOME");
  if (home.empty()) throw FatalError("HOME is not set: name a folder for the save with --data DIR");
  return home / ".local/share/featherfield";
}

}  // namespace

DataFolder::DataFolder(const std::optional<fs::path>& path) : path_(path ? *path : DefaultPath()) {
  try {
    path_ = fs::absolute(path_);
    fs::create_directories(path_);
    lock_.emplace(path_ / "lock", O_RDWR | O_CREAT);
    // The kernel drops the lock with the process, so a crash never leaves the folder shut.
    if (access(path_.c_str(), R_OK | W_OK | X_OK) != 0 ||
        flock(lock_->Get(), LOCK_EX | LOCK_NB) != 0) {
      throw std::system_error(errno, std::generic_category());
    }
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::operation_would_block) {
      throw FatalError("Featherfield is already running with the data folder " + path_.string());
    }
    throw FatalError("Cannot use the data folder " + path_.string() + ": " +
                     error.code().message());
  }
}

}  // namespace featherfield
