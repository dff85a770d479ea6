#pragma once

#include <filesystem>
#include <memory>
#include <thread>

#include "backends/cloud/cloud_backend.h"
#include "backends/sqlite/database.h"

namespace featherfield {

// The cloud database in a local SQLite file, which several games may share. A new file lets every
// version of the game in. A file that cannot be used fails the requests and is left as it is.
class EmbeddedCloud final : public CloudBackend {
 public:
  explicit EmbeddedCloud(std::filesystem::path file);

  bool NeedsNetwork() const override { return false; }

 private:
  CloudAnswer Serve(const Request& request);

  const std::filesystem::path file_;
  std::unique_ptr<sqlite::Database> database_;  // Opened by the first request.
  std::jthread thread_;
};

}  // namespace featherfield
